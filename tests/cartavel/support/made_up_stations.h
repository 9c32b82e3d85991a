#pragma once

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/stations/price_file.h"
#include "cartavel/mapdata/stations/truck_stop_database.h"

#include <QFile>

namespace cartavel {

struct MadeUpStation {
    TruckStopHead head;
    FuelPrice price;
};

/// Gives a data folder these truck stops and their prices, under the ids 1, 2, 3 ... and not yet linked to the roads.
inline void writeMadeUpStations(const QString& folder, const std::vector<MadeUpStation>& stations) {
    std::vector<TruckStopRecord> records;
    std::map<int, FuelPrice> prices;
    for (const MadeUpStation& station : stations) {
        TruckStopRecord& record = records.emplace_back(TruckStopRecord{station.head});
        record.TSID = int(records.size());
        record.Name = QString("Stop %1").arg(record.TSID);
        prices[record.TSID] = station.price;
    }
    for (const auto& [name, content] :
         {std::pair<QString, QByteArray>(CTruckStopDatabase::fileName, encodeTruckStopFile(records)),
          {PriceFile::fileName, encodePriceFile(prices)}}) {
        if (QFile file(dataFilePath(folder, name)); file.open(QIODevice::WriteOnly))
            file.write(content);
    }
}

} // namespace cartavel

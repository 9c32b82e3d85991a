/*
 * Encodes the truck stops and their prices, and in a separate step links each truck stop to the
 * roads by its position. The linking reads back what the folder holds, so the map and truck-stop
 * files must be in place before it runs.
 */
#include "cartavel/mapc/output/station_files.h"

#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/stations/station_link_file.h"
#include "cartavel/mapdata/stations/truck_stop_database.h"

namespace cartavel::mapc {

Files encodeStationFiles(const StationList& stations) try {
    return {{CTruckStopDatabase::fileName, encodeTruckStopFile(stations.truckStops)},
            {PriceFile::fileName, encodePriceFile(stations.prices)}};
} catch (const std::logic_error& error) {
    throw CompileError(QString("The stations do not fit the data files: %1.").arg(error.what()));
}

int linkTruckStops(const QString& folder) {
    CTruckStopDatabase truckStops;
    if (!truckStops.Open(folder))
        return 0;
    MapDataSet data;
    CStationLinkFile links(data);
    const QString path = dataFilePath(folder, CStationLinkFile::fileName);
    const std::vector<int> ids = truckStops.GetOrder(TruckStopOrder::Location);
    const auto link = [&](int tsid) { return links.AddStation(tsid, truckStops.ReadTruckStopHead(tsid)->position); };
    // The order matters: the map data is loaded before the link file is opened and created, and
    // the first step to fail ends the chain.
    if (!data.load(folder) || !links.Open(path) || !links.Create() || !std::ranges::all_of(ids, link))
        throw CompileError(QString("Cannot write %1.").arg(path));
    return int(ids.size());
}

} // namespace cartavel::mapc

#pragma once

#include "cartavel/mapdata/stations/price_file.h"
#include "cartavel/mapdata/stations/truck_stop_record.h"

namespace cartavel::mapc {

struct StationList {
    std::vector<TruckStopRecord> truckStops;
    std::map<int, FuelPrice> prices;
};

/// A CSV file in UTF-8 whose first row names its columns; docs/fuel-planning.md lists them. Throws `CompileError`.
StationList readStationList(const QString& path);

} // namespace cartavel::mapc

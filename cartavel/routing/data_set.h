#pragma once

#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/stations/truck_stop_database.h"
#include "cartavel/routing/fuel/fuel_optimizer.h"
#include "cartavel/routing/fuel/fuel_stop_sorter.h"
#include "cartavel/routing/graph/router.h"
#include "cartavel/routing/route_options.h"

#include <memory>

namespace cartavel {

/// All that the controls of a process have in common: the map data, the router, the fuel stations and the defaults of
/// new trips.
struct DataSet : MapDataSet {
    /// The process's own, made on first use.
    static std::shared_ptr<DataSet> shared();
    /// Gives the process an empty one. Engines that exist keep the one they have.
    static void resetShared();

    CRouter router{*this};
    CTruckStopDatabase truckStops;
    CFuelOptimizer fuel{*this};
    CFuelStopSorter fuelStopSorter{*this};
    RouteOptions DefaultRouteOptions;
    /// The data folder of the first engine that started. Stations are linked to its road ids, so they come from there.
    QString routedFolder;
    /// The data folder that any engine was last given.
    QString DataPathSetting;
    bool CanadaStreetsSetting = false;
    /// What the container asked for, whether or not the Canadian file opened.
    bool CanadianPostalCodeSetting = false;
    /// Fuel prices are compared without tax.
    bool ExcludeTaxSetting = false;
    /// The tool that the mouse draws with.
    short UserDrawModeSetting = 0;
};

} // namespace cartavel

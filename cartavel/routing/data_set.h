#pragma once

#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/routing/graph/router.h"
#include "cartavel/routing/route_options.h"

#include <memory>

namespace cartavel {

/// All that the controls of a process have in common: the map data, the router and the defaults of new trips.
struct DataSet : MapDataSet {
    /// The process's own, made on first use.
    static std::shared_ptr<DataSet> shared();
    /// Gives the process an empty one. Engines that exist keep the one they have.
    static void resetShared();

    CRouter router{*this};
    RouteOptions DefaultRouteOptions;
    /// The data folder that any engine was last given.
    QString DataPathSetting;
    /// The folders of the street data, as containers give them.
    QString StreetPathSetting;
    QString StreetDataPath1Setting;
    QString StreetDataPath2Setting;
    bool CanadaStreetsSetting = false;
    /// What the container asked for, whether or not the Canadian file opened.
    bool CanadianPostalCodeSetting = false;
    /// Fuel prices are compared without tax.
    bool ExcludeTaxSetting = false;
};

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/location_database.h"
#include "cartavel/mapdata/places/location_search.h"
#include "cartavel/mapdata/roads/road_table.h"
#include "cartavel/mapdata/roads/toll_table.h"
#include "cartavel/mapdata/tiles/map_data.h"

namespace cartavel {

/// Everything that is read from one data folder. The controls of a process share one; a test makes its own.
///
/// It starts empty, and every lookup then finds nothing. `load` fills it; whoever must know which step failed calls
/// `locations.Load`, `map.Initialize`, `roads.Open` and `tolls.Load` in that order. Not for use by several threads.
struct MapDataSet {
    MapDataSet() = default;
    Q_DISABLE_COPY_MOVE(MapDataSet)

    /// True when the locations, the tiles and the roads are all there.
    bool load(const QString& folder, bool canadianPostalCodes = false);

    /// The generation of the folder's layouts, 0 to 4. Set by `locations.Load`.
    int MapDataType = legacyDataType;
    /// The folders of the street data, as containers give them.
    QString StreetPathSetting;
    QString StreetDataPath1Setting;
    QString StreetDataPath2Setting;
    CJurisdictionTable jurisdictions;
    CLocationDatabase locations{*this};
    LocationSearch search{locations};
    CMapData map{*this};
    CRoadTable roads{*this};
    TollTable tolls;
};

} // namespace cartavel

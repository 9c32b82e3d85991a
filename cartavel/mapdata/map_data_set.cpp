/*
 * Fills a data set from one folder; failed locations stop it, missing tiles or roads make it
 * false, tolls never do.
 */
#include "cartavel/mapdata/map_data_set.h"

namespace cartavel {

bool MapDataSet::load(const QString& folder, bool canadianPostalCodes) {
    if (!locations.Load(folder, canadianPostalCodes))
        return false;
    const bool hasTiles = map.Initialize(folder);
    const bool hasRoads = roads.Open(folder);
    tolls.Load(folder);
    return hasTiles && hasRoads;
}

} // namespace cartavel

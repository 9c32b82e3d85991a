#pragma once

#include "cartavel/mapdata/long_search.h"

#include <vector>

namespace cartavel {

struct MapDataSet;

/// The ids, ascending, of the roads that have the text in one of their names; hyphens and case do not matter. A
/// jurisdiction's code at the end, after a blank or a comma, keeps the search there: "I-35, TX".
std::vector<int> GetListOfRoads(const MapDataSet& data, const QString& description);

/// The ids of the roads whose centre lies inside the polygon, which need not be closed.
std::vector<int> RoadsInPolygon(MapDataSet& data, std::vector<MapPoint> polygon, const ProgressSink& progress);

} // namespace cartavel

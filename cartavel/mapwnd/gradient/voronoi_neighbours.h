#pragma once

#include "cartavel/mapdata/map_point.h"

#include <vector>

namespace cartavel {

/// For each site, the indexes of those whose Voronoi cells touch its own, found by Fortune's sweep from south to north.
/// The sites must be distinct and sorted by y, then x.
std::vector<std::vector<int>> voronoiNeighbours(std::span<const MapPoint> sites);

} // namespace cartavel

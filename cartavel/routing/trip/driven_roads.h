#pragma once

#include "cartavel/mapdata/map_point.h"

#include <vector>

// A leg drives most of its roads from end to end, but only a part of those on which its stops lie.

namespace cartavel {

class CMapData;
struct CLeg;

/// By segment: the part of its road that the leg drives, in the direction of travel. Empty for a road without a shape,
/// and for the first and the last segment, which lead from and to the stops.
std::vector<std::vector<MapPoint>> drivenShapes(const CLeg& leg, const CMapData& map);

/// Where a segment begins and ends on its road, in tenths of a mile from the node behind the truck.
struct DrivenStretch {
    double begin = 0;
    double end = 0;
};

DrivenStretch drivenStretch(const CLeg& leg, int index, int roadLength);

/// On the straight line between the two, truncated.
MapPoint partWay(MapPoint from, MapPoint to, double fraction);

} // namespace cartavel

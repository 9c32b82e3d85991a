#pragma once

#include "cartavel/mapdata/geometry/plane.h"

#include <vector>

namespace cartavel {

class CMapData;

/// A road's shape as one tile holds it, and its point nearest to some position.
struct NearbyRoad {
    int roadId = 0;
    std::vector<MapPoint> shape;
    PolylineHit hit;
};

/// The shapes that pass within `metres` of the point, tile by tile from the north-west. Only the tiles that begin
/// within `tileReach` metres are searched, nine at most; a road is listed once for each that holds it.
std::vector<NearbyRoad> roadsNear(const CMapData& map, MapPoint point, int metres, int tileReach);

/// The nearest road of the tiles within 5 km.
std::optional<NearbyRoad> closestRoad(const CMapData& map, MapPoint point);

/// Tenths of a mile from a road's low node to a point of it: the road's own length is shared out between its nodes in
/// the proportions of its drawn shape.
double distanceFromLowNode(int roadLength, Polyline shape, const PolylineHit& hit);

} // namespace cartavel

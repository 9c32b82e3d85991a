#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QPoint>

#include <vector>

namespace cartavel {

class CMapData;
class MapView;

/// What lies nearest to a pixel among the things that the view's tiles show at its display level.
struct MapHit {
    static constexpr int noHitDistance = 3'000'000;

    int id = 0; ///< 0 when there is nothing.
    int distance = noHitDistance;
    MapPoint nearest;
    std::vector<MapPoint> shape; ///< Of a road.
};

/// Answers a location id.
MapHit HitTestCity(const CMapData& map, const MapView& view, QPoint pixel);
/// Answers a node id.
MapHit HitTestJunction(const CMapData& map, const MapView& view, QPoint pixel);
MapHit HitTestRoad(const CMapData& map, const MapView& view, QPoint pixel);

} // namespace cartavel

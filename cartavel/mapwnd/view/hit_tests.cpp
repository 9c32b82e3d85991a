/*
 * Finds the place, junction or road nearest to a pixel by scanning the tiles that the view shows
 * at its current display level. The pixel is first converted to a map point, so distances are in
 * metres. Each scan of a layer stops at the first record below the level's least rank, which
 * relies on layers being stored with the highest ranks first.
 */
#include "cartavel/mapwnd/view/hit_tests.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/tiles/map_data.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/mapwnd/view/map_view.h"

namespace cartavel {
namespace {

// The two member pointers select the layer to read and the field that becomes the hit's id.
template <class Record>
MapHit nearestPoint(const CMapData& map, const MapView& view, QPoint pixel, TileLayer (Tile::*layerOf)() const,
                    int Record::*id) {
    const MapPoint point = view.transform().ClientToMap(pixel);
    const int leastRank = minimumRank(view.DisplayLevel());
    MapHit best;
    Record record;
    for (const int tile : view.visibleTiles()) {
        for (TileLayer layer = (map.SelectTile(tile).*layerOf)(); layer.next(record) && record.kind >= leastRank;) {
            const double distance = std::trunc(distanceBetween(point, record.position));
            // Distances are cut to whole metres and compared strictly, so of two equally near
            // records the first one found wins.
            if (distance < best.distance)
                best = {record.*id, int(distance), record.position};
        }
    }
    return best;
}

} // namespace

MapHit HitTestCity(const CMapData& map, const MapView& view, QPoint pixel) {
    return nearestPoint(map, view, pixel, &Tile::placeLayer, &CityRecord::cityId);
}

MapHit HitTestJunction(const CMapData& map, const MapView& view, QPoint pixel) {
    return nearestPoint(map, view, pixel, &Tile::junctionLayer, &PointIdRecord::pointId);
}

MapHit HitTestRoad(const CMapData& map, const MapView& view, QPoint pixel) {
    const MapPoint point = view.transform().ClientToMap(pixel);
    const int leastRank = minimumRank(view.DisplayLevel());
    MapHit best;
    RoadShapeRecord road;
    for (const int tile : view.visibleTiles()) {
        for (TileLayer layer : map.SelectTile(tile).roadLayers()) {
            while (layer.next(road) && road.level >= leastRank) {
                const PolylineHit hit = DistanceToPolyline(point, road.points);
                // A road without a positive id is passed over, but does not end the scan of its
                // layer. The points are kept with the hit because `road` is refilled by the next
                // read.
                if (road.roadId > 0 && hit.distance < best.distance)
                    best = {road.roadId, hit.distance, hit.nearest, road.points};
            }
        }
    }
    return best;
}

} // namespace cartavel

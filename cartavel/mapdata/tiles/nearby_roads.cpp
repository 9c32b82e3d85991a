/*
 * Finds roads around a point by measuring the shapes in the surrounding tiles. The tile reach
 * picks the tiles and the distance in metres then filters their roads, so the two limits work
 * independently. The hit kept with each shape can be passed on to turn a place on the drawn line
 * into a distance along the road.
 */
#include "cartavel/mapdata/tiles/nearby_roads.h"

#include "cartavel/mapdata/tiles/map_data.h"

namespace cartavel {
namespace {

std::vector<int> tilesAround(MapPoint point, double reach) {
    constexpr std::size_t mostTiles = 9;
    const MapPoint northWest = PlanePoint{point.x - reach, point.y + reach}.truncated();
    const MapPoint southEast = PlanePoint{point.x + reach, point.y - reach}.truncated();
    std::vector<int> tiles;
    for (int row = TileRowOfY(northWest.y); row <= TileRowOfY(southEast.y); ++row)
        for (int column = TileColumnOfX(northWest.x); column <= TileColumnOfX(southEast.x); ++column)
            tiles.push_back(tileNumber(row, column));
    // Tiles are listed row by row, so the southern ones are dropped first: of three rows of four,
    // two full rows and one tile of the third remain.
    tiles.resize(std::min(tiles.size(), mostTiles));
    return tiles;
}

} // namespace

std::vector<NearbyRoad> roadsNear(const CMapData& map, MapPoint point, int metres, int tileReach) {
    std::vector<NearbyRoad> roads;
    RoadShapeRecord piece;
    for (const int tile : tilesAround(point, tileReach)) {
        for (TileLayer layer : map.SelectTile(tile).roadLayers()) {
            while (layer.next(piece)) {
                const PolylineHit hit = DistanceToPolyline(point, piece.points);
                if (!piece.points.empty() && hit.distance <= metres)
                    roads.push_back({piece.roadId, piece.points, hit});
            }
        }
    }
    return roads;
}

std::optional<NearbyRoad> closestRoad(const CMapData& map, MapPoint point) {
    constexpr int tileReachMetres = 5000;
    // No distance is refused here; the choice of tiles is the only limit.
    const std::vector<NearbyRoad> roads = roadsNear(map, point, INT32_MAX, tileReachMetres);
    const auto nearest = std::ranges::min_element(roads, {}, [](const NearbyRoad& road) { return road.hit.distance; });
    // With no roads, `nearest` is the end iterator and must not be dereferenced.
    return roads.empty() ? std::nullopt : std::optional(*nearest);
}

double distanceFromLowNode(int roadLength, Polyline shape, const PolylineHit& hit) {
    // 1 / 160.9 again, but in single precision. Positions on a road have always mixed the two.
    constexpr double tenthsOfMilePerMetreAlong = 0.006215040633521427;
    const double along = metresAlong(shape, hit) * tenthsOfMilePerMetreAlong;
    const double total = polylineLength(shape) * tenthsOfMilePerMetre;
    // The single-precision factor is slightly the larger, so at the high node the quotient can
    // come out just above 1; the minimum keeps the result within the road. A shape without length
    // gives 0 instead of a division by zero.
    return total > 0 ? std::min<double>(roadLength / total * along, roadLength) : 0;
}

} // namespace cartavel

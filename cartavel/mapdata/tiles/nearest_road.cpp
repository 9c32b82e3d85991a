#include "cartavel/mapdata/codec/compact_integers.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/tiles/nearby_roads.h"

#include <cmath>

namespace cartavel {
namespace {

/// No road farther away than this is ever taken.
constexpr int searchLimitMetres = 3'000'000;

/// The nearer of a tile's two edges across one axis.
struct NearEdge {
    int distance = 0;
    /// What it adds to a tile's number to cross it.
    int step = 0;
};

/// `upwardStep` leads to the tile at which the coordinate is larger.
NearEdge nearEdge(std::int32_t coordinate, int upwardStep, int dataType) {
    const int inTile = (coordinate % tileMetres + tileMetres) % tileMetres;
    NearEdge edge = inTile < tileMetres / 2 ? NearEdge{inTile, -upwardStep} : NearEdge{tileMetres - inTile, upwardStep};
    if (dataType == legacyDataType)
        edge.distance /= legacyGridMetres;
    return edge;
}

bool accepts(int regionFilter, int jurisdiction) {
    const int region = JurisdictionRegion(jurisdiction);
    return regionFilter >= 0 ? region == regionFilter : regionFilter != anyRegionButMexico || region != mexicoRegion;
}

/// A cheap test that spares most roads the measuring: is every point more than `limit` away on one and the same side?
bool liesBeyond(Polyline points, MapPoint point, qint64 limit) {
    const auto all = [&](auto test) { return std::ranges::all_of(points, test); };
    return all([&](MapPoint p) { return p.x < point.x - limit; }) ||
           all([&](MapPoint p) { return p.x > point.x + limit; }) ||
           all([&](MapPoint p) { return p.y < point.y - limit; }) ||
           all([&](MapPoint p) { return p.y > point.y + limit; });
}

RoadAttachment attachmentTo(const RoadRecord& road, Polyline shape, const PolylineHit& hit) {
    const double toFirstNode = distanceFromLowNode(road.Length, shape, hit);
    const double toRoad = hit.distance * tenthsOfMilePerMetre;
    return {.road = road.ID,
            .firstNode = road.LoNode,
            .secondNode = road.HiNode,
            .distanceToFirstNode = int(std::floor(toFirstNode + toRoad + 0.5)),
            .distanceToSecondNode = int(std::floor(road.Length - toFirstNode + toRoad + 0.5)),
            .distanceToRoad = std::min<int>(hit.distance, UINT16_MAX)};
}

struct RoadSearch {
    const MapDataSet& data;
    int regionFilter;
    LocationRecord location;
    int best = searchLimitMetres;

    void SearchTile(int number) {
        RoadShapeRecord piece;
        for (TileLayer layer : data.map.SelectTile(number).roadLayers())
            while (layer.next(piece))
                if (piece.points.size() >= 2 && !liesBeyond(piece.points, location.position, best))
                    consider(piece);
    }

    void consider(const RoadShapeRecord& piece) {
        const PolylineHit hit = DistanceToPolyline(location.position, piece.points);
        if (hit.distance >= best)
            return;
        const auto road = data.roads.GetRoad(RoadKey::national(piece.roadId));
        // The empty record, of a line that is only drawn or of a damaged road, has no nodes to route from.
        if (!road || road->ID.id == 0 || !accepts(regionFilter, road->StateNo))
            return;
        best = hit.distance;
        location.jurisdiction = road->StateNo;
        location.attachment = attachmentTo(*road, piece.points, hit);
    }
};

} // namespace

NearestRoad CMapData::FindNearestRoad(MapPoint point, int regionFilter) const {
    RoadSearch search{
        data_, regionFilter, {.name = "LatLon Generated", .position = point, .pointFlag = true, .pointMark = true}};
    const int tile = tileOf(point);
    const NearEdge side = nearEdge(point.x, 1, data_.MapDataType);
    const NearEdge end = nearEdge(point.y, -tileColumns, data_.MapDataType);

    search.SearchTile(tile);
    if (search.best > side.distance)
        search.SearchTile(tile + side.step);
    if (search.best > end.distance)
        search.SearchTile(tile + end.step);
    if (search.best > std::hypot(side.distance, end.distance))
        search.SearchTile(tile + side.step + end.step);
    return {search.location, search.best < NearestRoad::reachMetres};
}

} // namespace cartavel

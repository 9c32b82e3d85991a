/*
 * Measures and searches along a calculated trip, in two ways. The list and place queries reduce
 * the route to its nodes and, where distances matter, to the straight lines between them.
 * nearestOnRoute and pointOnLeg instead follow the driven shape of each road, and use the
 * segments' cumulative distances to turn a point into a distance along the leg, or a distance into
 * a point. Both skip a leg's first and last segment.
 */
#include "cartavel/routing/queries/along_route.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/trip/driven_roads.h"
#include "cartavel/routing/trip/trip.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

// The member pointer lets one loop serve both nodes and roads. Id 0 and street keys are left out.
// Only repeats in a row are dropped, so a road that the route leaves and joins again is listed
// twice: 5, 5, 7, 5 gives 5, 7, 5.
std::vector<int> idsAlongRoute(const CTrip& trip, RoadKey RouteSegment::*key) {
    std::vector<int> ids;
    for (const CLeg& leg : trip.legs()) {
        for (const RouteSegment& segment : leg.segments) {
            const int id = (segment.*key).id;
            if (id != 0 && !(segment.*key).isStreet() && (ids.empty() || ids.back() != id))
                ids.push_back(id);
        }
    }
    return ids;
}

std::vector<MapPoint> nodePositions(const CMapData& map, const CTrip& trip) {
    std::vector<MapPoint> line;
    for (const int node : nodesAlongRoute(trip))
        line.push_back(map.GetNodeXY(node));
    return line;
}

std::optional<RoutePosition> nearestOnLeg(const CLeg& leg, const CMapData& map, MapPoint position) {
    const std::vector<std::vector<MapPoint>> shapes = drivenShapes(leg, map);

    // The first and the last segment lead from and to the stops, off the road.
    std::optional<RoutePosition> best;
    // `shapes` is indexed like the leg's segments. A leg of fewer than three segments has no road
    // to test and gives nothing.
    for (int index = 1; index + 1 < leg.segmentCount(); ++index) {
        const std::vector<MapPoint>& shape = shapes[index];
        const PolylineHit hit = DistanceToPolyline(position, shape);
        if (shape.empty() || (best && hit.distance >= best->offsetMetres))
            continue;
        const double start = std::round(leg.segments[index - 1].cumDistance * metresPerTenthOfMile);
        const double end = leg.segments[index].cumDistance * metresPerTenthOfMile;
        // The shape may be longer than the segment's recorded distance, so the result is capped at
        // its end. For a segment from 10 to 30 tenths of a mile, a hit 500 m along gives 1609 +
        // 500 = 2109 m, while one 3,400 m along is held at about 4827 m.
        const double along = std::min(start + metresAlong(shape, hit), end);
        best = RoutePosition{.offsetMetres = hit.distance, .segment = index, .metresAlongLeg = along};
    }
    return best;
}

} // namespace

std::vector<int> nodesAlongRoute(const CTrip& trip) {
    return idsAlongRoute(trip, &RouteSegment::node);
}

std::vector<int> roadsAlongRoute(const CTrip& trip) {
    return idsAlongRoute(trip, &RouteSegment::road);
}

std::optional<int> distanceToRoute(DataSet& data, const CTrip& trip, MapPoint point) {
    // A single search from the point serves all nodes; only the distances are read for each.
    const auto search = data.router.SearchFromStop(data.map.FindNearestRoad(point).location, trip.routeOptions);
    if (!search)
        return std::nullopt;
    std::optional<int> nearest;
    for (const MapPoint node : nodePositions(data.map, trip)) {
        const int distance = search->GetDistanceToStop(data.map.FindNearestRoad(node).location);
        // An unreached node has to be skipped, since its -1 would win the minimum.
        if (distance != HubSearch::unreached)
            nearest = std::min(distance, nearest.value_or(distance));
    }
    return nearest;
}

std::vector<PlaceAlongRoute> placesAlongRoute(const DataSet& data, const CTrip& trip, int offset,
                                              const ProgressSink& progress) {
    constexpr double tenthsOfKilometrePerTenthOfMile = 1.609;
    const std::vector<MapPoint> line = nodePositions(data.map, trip);
    if (line.empty())
        return {};
    // The line cuts every bend, so distances along it are stretched to the trip's length.
    const double scale = trip.GetMiles() * tenthsOfKilometrePerTenthOfMile / std::max(polylineLength(line), 1.0);
    const DrawnObjectTest band = [&](MapPoint point, int metres) {
        return DistanceToPolyline(point, line).distance <= metres;
    };

    std::vector<PlaceAlongRoute> places;
    for (const int id : data.locations.FindLocationsInUserDrawnObjects({&band, 1}, offset, progress)) {
        const PolylineHit hit = DistanceToPolyline(data.locations.GetLocationXY(id).value_or(MapPoint{}), line);
        places.push_back({int(metresAlong(line, hit) * scale), hit.distance, id});
    }
    // The default comparison goes by `along` first, which gives the order of travel, then by
    // offset and id.
    std::ranges::sort(places);
    return places;
}

std::optional<RoutePosition> nearestOnRoute(const CTrip& trip, const CMapData& map, MapPoint position) {
    std::optional<RoutePosition> best;
    int earlierLegs = 0;
    for (int index = 0; index < trip.legCount(); ++index) {
        const CLeg& leg = *trip.GetLeg(index);
        const auto found = nearestOnLeg(leg, map, position);
        // The strict comparison leaves a tie with the earlier leg. nearestOnLeg knows nothing of
        // the other legs, so `leg` and `earlierLegs` are filled in here.
        if (found && (!best || found->offsetMetres < best->offsetMetres)) {
            best = found;
            best->leg = index;
            best->earlierLegs = earlierLegs;
        }
        earlierLegs += leg.distance;
    }
    return best;
}

std::optional<MapPoint> pointOnLeg(const CLeg& leg, const CMapData& map, double tenths) {
    const std::vector<std::vector<MapPoint>> shapes = drivenShapes(leg, map);
    for (int index = 1; index + 1 < leg.segmentCount(); ++index) {
        const std::vector<MapPoint>& shape = shapes[index];
        const int start = leg.segments[index - 1].cumDistance;
        const int end = leg.segments[index].cumDistance;
        // The share of the segment's distance is applied to the length of its shape: 15 tenths on
        // a segment from 10 to 30 lies a quarter of the way along. `start < end` keeps the divisor
        // above zero.
        if (tenths <= end && start < end && !shape.empty())
            return pointAlongLine(shape, polylineLength(shape) * (tenths - start) / (end - start));
    }
    return std::nullopt;
}

} // namespace cartavel

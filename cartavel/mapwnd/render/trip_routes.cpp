/*
 * Turns the legs of trips into lines on the map and notes which trip each road is drawn with. A
 * RouteLine joins the shapes of a leg's roads into one list of points and remembers where each
 * segment starts, so that between can cut out a part. TripRoutes supplies the shapes from a store
 * that grows with each leg asked for, while its road marks are rebuilt from nothing by every call
 * of MarkRouteRoads.
 */
#include "cartavel/mapwnd/render/trip_routes.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/display_settings.h"
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/map_engine.h"

#include <algorithm>

namespace cartavel {
namespace {

/// The segment's road in the direction of travel; none when it has no shape.
std::vector<MapPoint> shapeOf(const RouteSegment& segment, const RoadShapeSet& shapes, const CMapData& map) {
    const auto found = shapes.find(segment.road);
    if (found == shapes.end() || found->second.points.size() < 2)
        return {};
    // A copy, because the reversal here and the cuts made later must not change the remembered
    // shape.
    std::vector<MapPoint> points = found->second.points;
    const MapPoint behind = map.nodePosition(segment.node);
    // The node behind should be next to the first point. If it is 9 away from the first and 1 from
    // the last, the points are reversed; a tie keeps the stored order.
    if (distanceBetween(behind, points.back()) < distanceBetween(behind, points.front()))
        std::ranges::reverse(points);
    return points;
}

// Drops what lies before the stop. With five points and a hit on segment 2, points 0 and 1 go and
// point 2 becomes the nearest place, which leaves three. The road must not be empty.
void cutBefore(MapPoint stop, std::vector<MapPoint>& road) {
    const PolylineHit hit = DistanceToPolyline(stop, road);
    road.erase(road.begin(), road.begin() + hit.segment);
    road.front() = hit.nearest;
}

// The counterpart for the far end: a hit on segment 2 keeps points 0 to 2 and adds the nearest
// place as a fourth.
void cutAfter(MapPoint stop, std::vector<MapPoint>& road) {
    const PolylineHit hit = DistanceToPolyline(stop, road);
    road.resize(hit.segment + 1);
    road.push_back(hit.nearest);
}

} // namespace

RouteLine::RouteLine(const CLeg& leg, const RoadShapeSet& shapes, const CMapData& map) {
    const int last = leg.segmentCount() - 1;
    // Leaves both lists empty; between then limits lastSegment to -2 and answers an empty line.
    if (last < 0)
        return;
    points_.push_back(leg.from->position);
    segmentStarts_.push_back(0);
    for (int index = 1; index < last; ++index) {
        const RouteSegment& segment = leg.segments[index];
        std::vector<MapPoint> road = shapeOf(segment, shapes, map);
        if (!road.empty() && segment.road == leg.to->attachment.road && index == last - 1)
            cutAfter(leg.to->position, road);
        if (!road.empty() && segment.road == leg.from->attachment.road && index == 1)
            cutBefore(leg.from->position, road);
        if (road.empty()) {
            // A road without a shape still adds one point, so each segment has a start of its own.
            // The point is the segment's node, or the previous point again for the first road, a
            // street node or a node without a position.
            const MapPoint node = index > 1 && !segment.node.isStreet() ? map.GetNodeXY(segment.node.id) : MapPoint();
            road.push_back(node == MapPoint() ? points_.back() : node);
        }
        segmentStarts_.push_back(int(points_.size()));
        points_.insert(points_.end(), road.begin(), road.end());
    }
    // The last segment runs from the last road point to the stop, whose index closes the list.
    // Four segments whose two roads have 3 and 2 points give the starts 0, 1, 4, 5, 6.
    segmentStarts_.push_back(int(points_.size()) - 1);
    segmentStarts_.push_back(int(points_.size()));
    points_.push_back(leg.to->position);
}

Polyline RouteLine::between(int firstSegment, int lastSegment) const {
    lastSegment = std::min(lastSegment, int(segmentStarts_.size()) - 2);
    if (firstSegment < 0 || firstSegment > lastSegment)
        return {};
    const int first = segmentStarts_[firstSegment];
    // Includes the first point of the following segment, so that neighbouring parts meet. With the
    // starts 0, 1, 4, 5, 6, segments 1 to 2 give 5 - 1 + 1 = 5 points, from index 1 to 5.
    return Polyline(points_).subspan(first, segmentStarts_[lastSegment + 1] - first + 1);
}

const CTrip* TripRoutes::shownTrip(int index) const {
    // The range is checked first, so an index such as -1 for no trip simply gives null.
    const CTrip* trip = index >= 0 && index < DisplaySettings::tripStyleCount ? engine_.findTrip(index) : nullptr;
    return trip && trip->DisplayTrip ? trip : nullptr;
}

RouteLine TripRoutes::lineOf(const CLeg& leg) {
    const CMapData& map = engine_.data().map;
    std::vector<RoadKey> unknown;
    for (const RouteSegment& segment : leg.segments) {
        if (!shapes_.contains(segment.road))
            unknown.push_back(segment.road);
    }
    if (!unknown.empty())
        shapes_.merge(map.GetRoadShapes(unknown));
    // Gives roads for which no shape was found an empty one, which shapeOf treats as none, so that
    // they are not looked up again. Shapes just merged stay as they are.
    for (const RoadKey road : unknown)
        shapes_.try_emplace(road);
    return {leg, shapes_, map};
}

void TripRoutes::MarkRouteRoads(int frontTrip) {
    marks_.clear();
    const int roadCount = engine_.data().roads.roadIdBound();
    for (int index = 0; index < DisplaySettings::tripStyleCount; ++index) {
        const CTrip* trip = shownTrip(index);
        if (!trip)
            continue;
        for (const CLeg& leg : trip->legs()) {
            // Sized only once a shown trip has a leg, so hasMarks stays false without one.
            // Repeating it for later legs changes nothing.
            marks_.resize(roadCount);
            for (const RouteSegment& segment : leg.segments) {
                const int road = segment.road.id;
                // Marks are the index plus one, as 0 means none. If trips 0 and 2 share a road, it
                // gets 1, and then 3 only when trip 2 is in front.
                if (!segment.road.isStreet() && road >= 1 && road < roadCount && (!marks_[road] || index == frontTrip))
                    marks_[road] = std::uint8_t(index + 1);
            }
        }
    }
}

} // namespace cartavel

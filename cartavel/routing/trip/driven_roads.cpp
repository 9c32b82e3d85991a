/*
 * Works out which part of each road a leg really covers, once as map points and once as distances
 * along the road. Roads between the stops count whole, while those at the stops are cut where the
 * stop meets them. The leg's first and last segments repeat no road: they get an empty shape and a
 * stretch of length 0.
 */
#include "cartavel/routing/trip/driven_roads.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/tiles/map_data.h"
#include "cartavel/routing/graph/stop_road.h"
#include "cartavel/routing/trip/leg.h"

#include <algorithm>

namespace cartavel {
namespace {

/// Cuts off what lies beyond the line's point nearest to `stop`.
void endLineAt(std::vector<MapPoint>& line, MapPoint stop) {
    const PolylineHit hit = DistanceToPolyline(stop, line);
    // A hit on piece 2 of a line keeps points 0 to 2 and then ends at the nearest point itself.
    line.resize(hit.segment + 1);
    line.push_back(hit.nearest);
}

std::vector<MapPoint> shapeAsDriven(const CLeg& leg, int index, const RoadShapeSet& shapes, const CMapData& map) {
    const RouteSegment& segment = leg.segments[index];
    const auto found = shapes.find(segment.road);
    if (found == shapes.end() || found->second.points.empty())
        return {};
    std::vector<MapPoint> shape = found->second.points;
    const MapPoint behind = map.nodePosition(segment.node);
    // Turns the shape to run against the drive, ending at the node behind the truck, so that
    // endLineAt removes the part before the origin. The second reversal gives the driving order,
    // and the same cut then removes what lies past the destination. On a leg with one road, both
    // cuts apply.
    if (distanceBetween(behind, shape.front()) < distanceBetween(behind, shape.back()))
        std::ranges::reverse(shape);
    if (index == 1)
        endLineAt(shape, leg.from->position);
    std::ranges::reverse(shape);
    if (index == leg.segmentCount() - 2)
        endLineAt(shape, leg.to->position);
    return shape;
}

/// Tenths of a mile along the stop's road from that end of it.
double alongRoadFrom(NodeKey node, const RoadAttachment& stop) {
    // The stored distances include the way between stop and road, which is no part of the road.
    return (node == stop.firstNode ? stop.distanceToFirstNode : stop.distanceToSecondNode) - offRoadDistance(stop);
}

} // namespace

std::vector<std::vector<MapPoint>> drivenShapes(const CLeg& leg, const CMapData& map) {
    std::vector<RoadKey> roads;
    for (const RouteSegment& segment : leg.segments)
        roads.push_back(segment.road);
    const RoadShapeSet shapes = map.GetRoadShapes(roads);

    std::vector<std::vector<MapPoint>> driven(leg.segments.size());
    for (int index = 1; index + 1 < leg.segmentCount(); ++index)
        driven[index] = shapeAsDriven(leg, index, shapes, map);
    return driven;
}

DrivenStretch drivenStretch(const CLeg& leg, int index, int roadLength) {
    const RouteSegment& segment = leg.segments[index];
    const int last = leg.segmentCount() - 1;
    DrivenStretch stretch{0, double(roadLength)};
    if (index <= 1 && segment.road == leg.from->attachment.road)
        stretch.begin = std::max(alongRoadFrom(segment.node, leg.from->attachment), 0.0);
    if (index >= last - 1 && segment.road == leg.to->attachment.road)
        stretch.end = alongRoadFrom(segment.node, leg.to->attachment);
    // On a road of length 50 with stops at 10 and 35, segment 1 gives 10 to 35, segment 0 gives 10
    // to 10 and segment 2 gives 35 to 35.
    stretch.end = index == 0 ? stretch.begin : std::max(stretch.begin, stretch.end);
    if (index == last)
        stretch.begin = stretch.end;
    return stretch;
}

MapPoint partWay(MapPoint from, MapPoint to, double fraction) {
    // The difference is taken in double and cut to a map point only at the end: halfway from 10 to
    // 13 is 11.5, which gives 11.
    return PlanePoint{from.x + fraction * (double(to.x) - from.x), from.y + fraction * (double(to.y) - from.y)}
        .truncated();
}

} // namespace cartavel

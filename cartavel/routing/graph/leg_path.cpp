/*
 * Turns a finished search, or a stretch along a single road, into a leg's segments. A segment
 * names its road, the node behind and the distance from the leg's start to the segment's end, so
 * the last one carries the leg's whole distance. The first and last segments cover the ways
 * between the stops and their roads.
 */
#include "cartavel/routing/graph/leg_path.h"

#include "cartavel/routing/graph/stop_road.h"
#include "cartavel/routing/trip/leg.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

bool areEndsOf(const RoadAttachment& stop, int a, int b) {
    return std::minmax(a, b) == std::minmax(stop.firstNode.id, stop.secondNode.id);
}

/// Rounding can put the end of one segment a tenth beyond the end of the next.
void keepAscending(std::vector<RouteSegment>& segments) {
    // Works from the back, so that each value is held to one already corrected: 10, 31, 30 becomes
    // 10, 30, 30. The list must not be empty, or size() - 1 would wrap.
    for (size_t i = segments.size() - 1; i > 0; --i)
        segments[i - 1].cumDistance = std::clamp(segments[i - 1].cumDistance, 0, std::max(segments[i].cumDistance, 0));
}

} // namespace

void buildDirectLeg(CLeg& leg, double along) {
    const RoadAttachment& from = leg.from->attachment;
    // A negative value means travel towards firstNode, with secondNode behind. With along at -12,
    // and 3 and 2 off the road at the two stops, the segments end at 3, 15 and 17.
    const NodeKey behind = along > 0 ? from.firstNode : from.secondNode;
    const double toRoad = offRoadDistance(from);
    leg.direct = true;
    leg.distance = roundedTenths(std::abs(along) + toRoad + offRoadDistance(leg.to->attachment));
    leg.segments = {{from.road, behind, 0, roundedTenths(toRoad)},
                    {from.road, behind, 0, roundedTenths(std::abs(along) + toRoad)},
                    {from.road, behind, 0, leg.distance}};
}

bool BuildLegPath(CLeg& leg, const RoadGraph& graph, const SearchTree& tree, std::span<const Gateway> targets) {
    const Gateway* arrival = tree.cheapestArrival(targets);
    if (!arrival)
        return false;
    const RoadAttachment& from = leg.from->attachment;
    const RoadAttachment& to = leg.to->attachment;
    const auto roadInto = [&](int node) {
        const int link = tree.labels[node].link;
        return link != 0 ? RoadKey::national(graph.linkRoad[link]) : from.road;
    };

    std::vector<int> path = tree.pathTo(arrival->node, graph);
    // A way that turns at one end of the origin's road and drives it to the other starts along that road.
    if (path.size() > 1 && roadInto(path[1]) == from.road && areEndsOf(from, path[0], path[1]))
        path.erase(path.begin());

    // The origin lies on its road between the two ends, so a way that leaves by one end has the
    // other behind it.
    NodeKey behind = path.front() == from.firstNode.id ? from.secondNode : from.firstNode;
    leg.distance = graph.tenthsOf(tree.labels[arrival->node].distance + arrival->length);
    leg.segments = {{from.road, behind, 0, roundedTenths(offRoadDistance(from))}};
    for (const int node : path) {
        leg.segments.push_back({roadInto(node), behind, 0, graph.tenthsOf(tree.labels[node].distance)});
        behind = NodeKey::national(node);
    }
    const int besideStop = roundedTenths(leg.distance - offRoadDistance(to));
    leg.segments.push_back({to.road, behind, 0, besideStop});
    leg.segments.push_back({to.road, behind, 0, leg.distance});
    keepAscending(leg.segments);

    // If the path is 4, 7, 9, the destination's road joins 7 and 9, and the stop lies right at the
    // road, then the last link already ran along that road, and lastNode becomes 7 instead of 9.
    const bool cameAlongLastRoad =
        besideStop == leg.distance && path.size() > 1 && areEndsOf(to, path.back(), path[path.size() - 2]);
    leg.firstNode = NodeKey::national(path.front());
    leg.lastNode = NodeKey::national(path[path.size() - (cameAlongLastRoad ? 2 : 1)]);
    return true;
}

} // namespace cartavel

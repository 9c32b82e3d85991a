/*
 * Places a stop on the graph by pricing the stretch from it to each end of its road, and measures
 * how far stops lie from each other and from their roads. Departures and arrivals share one
 * builder and differ in which one-way code rules out which end.
 */
#include "cartavel/routing/graph/stop_road.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"

#include <cmath>

namespace cartavel {
namespace {

/// The codes of `RoadRecord::OneWay`.
enum OneWay { TowardSecondNode = 1, TowardFirstNode = 2 };

/// The one-way codes under which the road's first and its second node are of no use.
struct Barred {
    OneWay first;
    OneWay second;
};

std::vector<Gateway> gateways(const MapDataSet& data, const RoadGraph& graph, const RoadAttachment& stop,
                              const RouteOptions& options, Barred barred) {
    const auto road = data.roads.GetRoad(stop.road);
    if (!road)
        return {};
    std::vector<Gateway> ends;
    const auto add = [&](NodeKey node, int tenths, OneWay barredBy) {
        // A two-way road has neither code, so both its ends pass if the graph has them.
        if (road->OneWay == barredBy || node.isStreet() || !graph.hasNode(node.id))
            return;
        // The cast takes the distance as unsigned 16 bits, so that -1 counts as 65535.
        const int length = graph.lengthOf(uint16_t(tenths));
        ends.push_back({node.id, length, LinkCost(length, road->Type, road->IsSTAA & 1, options)});
    };
    add(stop.firstNode, stop.distanceToFirstNode, barred.first);
    add(stop.secondNode, stop.distanceToSecondNode, barred.second);
    return ends;
}

} // namespace

std::vector<Gateway> departures(const MapDataSet& data, const RoadGraph& graph, const RoadAttachment& stop,
                                const RouteOptions& options) {
    // On a road that runs toward its second node, a truck cannot leave by the first; for arrivals
    // it is the reverse.
    return gateways(data, graph, stop, options, {TowardSecondNode, TowardFirstNode});
}

std::vector<Gateway> arrivals(const MapDataSet& data, const RoadGraph& graph, const RoadAttachment& stop,
                              const RouteOptions& options) {
    return gateways(data, graph, stop, options, {TowardFirstNode, TowardSecondNode});
}

int StraightDistance(const LocationRecord& a, const LocationRecord& b) {
    return int(std::min<double>(distanceBetween(a.position, b.position) + 0.5, INT32_MAX));
}

double offRoadDistance(const RoadAttachment& stop) {
    return stop.distanceToRoad * tenthsOfMilePerAirMetre;
}

std::optional<double> alongSameRoad(const MapDataSet& data, const RoadAttachment& from, const RoadAttachment& to) {
    // Id 0 means no road, so two stops without one do not share it.
    const auto road = from.road == to.road && from.road.id != 0 ? data.roads.GetRoad(from.road) : std::nullopt;
    if (!road)
        return std::nullopt;
    // The stops may list the road's ends in opposite order; both distances must run from the same
    // node.
    const int toDistance = to.firstNode == from.firstNode ? to.distanceToFirstNode : to.distanceToSecondNode;
    // The stretch off the road is taken out of both. With 30 less 2 for the first stop and 75 less
    // 5 for the second, the result is 42, toward the second node.
    const double along =
        (uint16_t(toDistance) - offRoadDistance(to)) - (uint16_t(from.distanceToFirstNode) - offRoadDistance(from));
    // The two distances are rounded, so a difference below one tenth has no direction to speak of.
    if (std::abs(along) >= 1 && road->OneWay == (along > 0 ? TowardFirstNode : TowardSecondNode))
        return std::nullopt;
    return along;
}

} // namespace cartavel

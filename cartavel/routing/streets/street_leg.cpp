/*
 * Puts a leg together from three searches: the streets out of the origin, the national tree, and
 * the streets into the destination. It compares the best way through the national network with the
 * one that keeps to streets, and takes streets on a tie. Segments carry running distances, so each
 * part starts from the length before it.
 */
#include "cartavel/routing/streets/street_leg.h"

#include "cartavel/routing/trip/leg.h"

namespace cartavel {

bool buildStreetLeg(CLeg& leg, const RoadGraph& graph, const CStreetSearch& origin, const SearchTree& tree,
                    const CStreetSearch& destination) {
    const Gateway* arrival = tree.cheapestArrival(destination.gateways());
    const std::optional<StreetWay> streetsOnly = origin.streetWayTo(destination);
    if (!arrival && !streetsOnly)
        return false;

    std::vector<RouteSegment> segments;
    // Metres add up before they are rounded: most links are shorter than a tenth of a mile.
    const auto addStreets = [&](const std::vector<StreetStretch>& way, int lengthBefore) {
        // The running sum is rounded, not each stretch: on a graph in tenths of a mile, three
        // stretches of 70 metres come to 1 tenth, though each alone would round to 0.
        double metres = 0;
        for (const StreetStretch& stretch : way) {
            metres += stretch.metres;
            segments.push_back(
                {stretch.road, stretch.behind, 0, graph.tenthsOf(lengthBefore + origin.lengthOf(metres))});
        }
    };
    if (streetsOnly && (!arrival || streetsOnly->cost <= tree.labels[arrival->node].cost + arrival->cost)) {
        addStreets(streetsOnly->stretches, 0);
    } else {
        const std::vector<int> path = tree.pathTo(arrival->node, graph);
        addStreets(origin.wayThrough(path.front()), 0);
        // The path's first node is where the streets end, so no national link leads to it.
        for (const int node : path | std::views::drop(1)) {
            const NodeLabel& label = tree.labels[node];
            segments.push_back({RoadKey::national(graph.linkRoad[label.link]),
                                NodeKey::national(graph.linkSource[label.link]), 0, graph.tenthsOf(label.distance)});
        }
        // These streets continue from the national distance, which already includes the way from
        // the origin to its gateway.
        addStreets(destination.wayThrough(arrival->node), tree.labels[arrival->node].distance);
        leg.firstNode = NodeKey::national(path.front());
        leg.lastNode = NodeKey::national(path.back());
    }

    // The segments onto the first road and off the last have no length of their own.
    leg.direct = segments.size() == 1;
    leg.distance = segments.back().cumDistance;
    // Only the road and node are copied, not the distance; the copy at the end repeats the last
    // cumulative distance, so its length is 0.
    leg.segments = {{segments.front().road, segments.front().node}};
    leg.segments.insert(leg.segments.end(), segments.begin(), segments.end());
    leg.segments.push_back(segments.back());
    leg.from->attachment = origin.attachment();
    leg.to->attachment = destination.attachment();
    return true;
}

} // namespace cartavel

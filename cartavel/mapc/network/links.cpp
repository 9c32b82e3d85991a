/*
 * Turns the network's list of roads into a list of links per node, and tells from a node's links
 * which jurisdictions meet there.
 */
#include "cartavel/mapc/network/links.h"

#include "cartavel/mapdata/jurisdictions.h"

#include <algorithm>

namespace cartavel::mapc {

std::vector<Links> linksByNode(const Network& network) {
    // Ids count from 1, so slot 0 stays empty and a node's id is its index.
    std::vector<Links> links(network.nodes.size() + 1);
    int roadId = 0;
    for (const Road& road : network.roads) {
        const int low = road.record.LoNode.id;
        const int high = road.record.HiNode.id;
        // The id goes up here and is used again for the other end, so these two lines must keep
        // their order.
        links.at(low).push_back({++roadId, high});
        links.at(high).push_back({roadId, low});
    }
    return links;
}

std::set<int> jurisdictionsAt(const Network& network, const Links& links) {
    std::set<int> jurisdictions;
    for (const Link link : links)
        jurisdictions.insert(roadOf(network, link).StateNo);
    return jurisdictions;
}

bool isInContiguousStates(const RoadRecord& road) {
    return JurisdictionRegion(road.StateNo) == contiguousStatesRegion;
}

bool isOnNationalBorder(const Network& network, const Links& links) {
    const auto inside = [&](Link link) { return isInContiguousStates(roadOf(network, link)); };
    // False for a node without links.
    return std::ranges::any_of(links, inside) && !std::ranges::all_of(links, inside);
}

} // namespace cartavel::mapc

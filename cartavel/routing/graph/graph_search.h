#pragma once

#include "cartavel/routing/graph/link_cost.h"

#include <limits>

namespace cartavel {

/// A node through which a stop is left or reached, with the way between the two.
struct Gateway {
    int node = 0;
    /// In the unit of the graph's links.
    int length = 0;
    Cost cost = 0;
};

/// The cheapest way to a node that the search knows.
struct NodeLabel {
    static constexpr Cost unreached = std::numeric_limits<Cost>::max();

    Cost cost = unreached;
    /// From the origin stop, in the unit of the graph's links.
    int32_t distance = 0;
    /// The last link of the way; 0 at a node where the search started.
    int32_t link = 0;
};

/// What a search leaves behind. It is a value of its own, so a later search, even one made by an event handler while
/// this one is still being read, does not disturb it.
struct SearchTree {
    /// By node.
    std::vector<NodeLabel> labels;

    /// The target through which its stop costs least, the later of equals; null when none was reached.
    const Gateway* cheapestArrival(std::span<const Gateway> targets) const;
    /// The nodes of the way to a reached node, from the start on.
    std::vector<int> pathTo(int node, const RoadGraph& graph) const;
};

/// Dijkstra's search from the seeds, taking nodes of equal cost by ascending id. It runs until the cheapest arrival at
/// the targets is certain or, without targets, to every node. Nothing when it meets a broken link.
std::optional<SearchTree> SearchGraph(const RoadGraph& graph, const LinkPrices& prices, std::span<const Gateway> seeds,
                                      std::span<const Gateway> targets);

} // namespace cartavel

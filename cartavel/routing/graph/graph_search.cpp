/*
 * Runs Dijkstra's search and reads ways out of its result. SearchGraph labels and queues the
 * seeds, settles nodes in order of cost and lowers the labels of their neighbours until Goal lets
 * it stop. The labels then move into a SearchTree, where cheapestArrival picks a target and pathTo
 * follows the links back from it. Costs must not be negative, or a settled node could still become
 * cheaper.
 */
#include "cartavel/routing/graph/graph_search.h"

#include "cartavel/routing/graph/node_queue.h"

#include <algorithm>

namespace cartavel {
namespace {

/// Tells a search for one stop when it may end: all the targets are settled, or none of the rest can win.
class Goal {
public:
    explicit Goal(std::span<const Gateway> targets) : targets_(targets), open_(targets.size()) {}

    // Must be called once for each settled node, since open_ counts the targets down. If a
    // target's node settles at 100 and the target adds 30, the search ends at the first node above
    // 130; nodes at exactly 130 still settle, so equal arrivals are seen. Without targets the
    // result stays false.
    bool isReachedWith(int settledNode, Cost cost) {
        for (const Gateway& target : targets_) {
            if (target.node != settledNode)
                continue;
            cheapest_ = std::min(cheapest_, cost + target.cost);
            if (--open_ == 0)
                return true;
        }
        return cost > cheapest_;
    }

private:
    std::span<const Gateway> targets_;
    size_t open_;
    Cost cheapest_ = NodeLabel::unreached;
};

} // namespace

const Gateway* SearchTree::cheapestArrival(std::span<const Gateway> targets) const {
    const Gateway* best = nullptr;
    const auto total = [&](const Gateway& target) { return labels[target.node].cost + target.cost; };
    for (const Gateway& target : targets) {
        if (labels[target.node].cost != NodeLabel::unreached && (!best || total(target) <= total(*best)))
            best = &target;
    }
    return best;
}

std::vector<int> SearchTree::pathTo(int node, const RoadGraph& graph) const {
    std::vector<int> path{node};
    // Link 0 marks a start, so an unreached node gives a path of itself alone.
    while (const int link = labels[path.back()].link)
        path.push_back(graph.linkSource[link]);
    std::ranges::reverse(path);
    return path;
}

std::optional<SearchTree> SearchGraph(const RoadGraph& graph, const LinkPrices& prices, std::span<const Gateway> seeds,
                                      std::span<const Gateway> targets) {
    std::vector<NodeLabel> labels(graph.nodeCount + 2);
    NodeQueue queue;
    const auto reach = [&](int node, Cost cost, int distance, int link) {
        cost = std::min(cost, highestCost);
        // Only a strictly lower cost is queued, so a node gets past the test for outdated entries
        // just once, and a link back to its own node changes nothing.
        if (cost < labels[node].cost) {
            labels[node] = {cost, std::min(distance, RoadGraph::longestLength), link};
            queue.push(cost, node);
        }
    };
    for (const Gateway& seed : seeds)
        reach(seed.node, seed.cost, seed.length, 0);

    Goal goal(targets);
    const std::span arcs = prices.arcs();
    const bool pricesVary = prices.dependsOnCostSoFar();
    while (!queue.empty()) {
        const auto [cost, node] = queue.pop();
        if (cost != labels[node].cost)
            continue; // A cheaper way was found after this one was queued.
        if (!graph.hasNode(node))
            return std::nullopt;
        if (goal.isReachedWith(node, cost))
            break;
        const int distance = labels[node].distance;
        for (const int link : graph.linksOf(node)) {
            const LinkPrices::Arc& arc = arcs[link];
            const Cost price = pricesVary ? prices.LinkSearchCost(link, cost) : arc.cost;
            reach(arc.target, cost + price, distance + arc.length, link);
        }
    }
    return SearchTree{std::move(labels)};
}

} // namespace cartavel

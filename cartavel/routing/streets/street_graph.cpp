/*
 * Builds the graph of one cell by listing each drivable link twice, once per direction, and
 * sorting these edges by where they start. Edges that leave the same point at the same level then
 * lie side by side and form a node. Node numbers follow that order, so a node's edges are one
 * slice.
 */
#include "cartavel/routing/streets/street_graph.h"

namespace cartavel {
namespace {

struct StreetPointKey {
    MapPoint point;
    int level = 0;

    auto operator<=>(const StreetPointKey&) const = default;
};

StreetPointKey startOf(CStreetGraph::StreetEdge edge) {
    const RoadLinkRecord& link = *edge.link;
    return edge.forward ? StreetPointKey{link.points.front(), link.fromLevel}
                        : StreetPointKey{link.points.back(), link.toLevel};
}

} // namespace

CStreetGraph::CStreetGraph(std::shared_ptr<const StreetCell> cell)
    : cell_(std::move(cell)), ends_(cell_->links().size()) {
    std::vector<std::pair<StreetPointKey, StreetEdge>> byStart;
    for (const RoadLinkRecord& link : cell_->links())
        if (isDrivable(link))
            for (const StreetEdge edge : {StreetEdge{&link, true}, StreetEdge{&link, false}})
                byStart.emplace_back(startOf(edge), edge);
    std::ranges::stable_sort(byStart, {}, [](const auto& entry) { return entry.first; });

    for (const auto& [start, edge] : byStart) {
        // edges_ grows in step with byStart, so its size less one is the index of the entry before
        // this one.
        if (edges_.empty() || byStart[edges_.size() - 1].first != start) {
            firstEdge_.push_back(int(edges_.size()));
            nationalIds_.push_back(0);
        }
        edges_.push_back(edge);
        // A forward edge starts at the link's first point and fills slot 0; targetOf reads the
        // other slot.
        ends_[edge.link->linkNumber - RoadLinkRecord::firstLinkNumber][!edge.forward] = nodeCount() - 1;
        if (const int national = edge.forward ? edge.link->fromNode : edge.link->toNode)
            nationalIds_.back() = national;
    }
    // The closing entry lets edgesFrom measure the last node's slice too.
    firstEdge_.push_back(int(edges_.size()));
}

} // namespace cartavel

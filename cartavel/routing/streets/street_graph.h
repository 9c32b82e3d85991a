#pragma once

#include "cartavel/mapdata/streets/street_cell.h"

#include <memory>

namespace cartavel {

/// The links of one street cell, joined where their ends have the same point and level. Nodes are numbered from 0.
class CStreetGraph {
public:
    /// A link, driven along its points or against them.
    struct StreetEdge {
        const RoadLinkRecord* link = nullptr;
        bool forward = true;

        bool isAllowed() const {
            return link->oneWay != (forward ? RoadLinkRecord::backwardOnly : RoadLinkRecord::forwardOnly);
        }
        StreetEdge reversed() const { return {link, !forward}; }
    };

    explicit CStreetGraph(std::shared_ptr<const StreetCell> cell);

    /// Named shapes, such as railways, are not.
    static bool isDrivable(const RoadLinkRecord& link) { return !link.isShape() && link.points.size() >= 2; }

    const StreetCell& cell() const { return *cell_; }
    int nodeCount() const { return int(nationalIds_.size()); }
    /// 0 for a node that is none of the national network's.
    int nationalId(int node) const { return nationalIds_[node]; }
    /// Whether or not they may be driven that way.
    std::span<const StreetEdge> edgesFrom(int node) const {
        return std::span(edges_).subspan(firstEdge_[node], firstEdge_[node + 1] - firstEdge_[node]);
    }
    int targetOf(StreetEdge edge) const {
        return ends_[edge.link->linkNumber - RoadLinkRecord::firstLinkNumber][edge.forward];
    }

private:
    std::shared_ptr<const StreetCell> cell_;
    std::vector<int> nationalIds_;
    /// By node, and one more.
    std::vector<int> firstEdge_;
    std::vector<StreetEdge> edges_;
    /// By link: the nodes at its first and its last point.
    std::vector<std::array<int, 2>> ends_;
};

} // namespace cartavel

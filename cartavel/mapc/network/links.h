#pragma once

#include "cartavel/mapc/map_content.h"

#include <set>

namespace cartavel::mapc {

/// A road as seen from one of its nodes.
struct Link {
    int roadId = 0;
    int target = 0;
};

using Links = std::vector<Link>;

/// The links of every node, by node id and in the order of the roads' ids.
std::vector<Links> linksByNode(const Network& network);

inline const RoadRecord& roadOf(const Network& network, Link link) {
    return network.roads[link.roadId - 1].record;
}

std::set<int> jurisdictionsAt(const Network& network, const Links& links);

bool isInContiguousStates(const RoadRecord& road);

/// Whether roads of the contiguous states meet others here, so that a trip with closed borders must not pass.
bool isOnNationalBorder(const Network& network, const Links& links);

} // namespace cartavel::mapc

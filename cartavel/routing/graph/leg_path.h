#pragma once

#include "cartavel/routing/graph/graph_search.h"

namespace cartavel {

struct CLeg;

/// Gives a leg whose stops lie `along` tenths of a mile apart on one road its three segments and its distance.
void buildDirectLeg(CLeg& leg, double along);

/// Gives the leg the segments and the distance of the cheapest way to one of the targets; false when the search, which
/// started at the leg's first stop, reached none of them.
bool BuildLegPath(CLeg& leg, const RoadGraph& graph, const SearchTree& tree, std::span<const Gateway> targets);

} // namespace cartavel

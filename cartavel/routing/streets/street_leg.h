#pragma once

#include "cartavel/routing/streets/street_search.h"

namespace cartavel {

struct CLeg;

/// Gives the leg the segments and the distance of the cheapest way from door to door, and attaches its stops to their
/// streets. `tree` is the national search from the origin's gateways. False when there is no way.
bool buildStreetLeg(CLeg& leg, const RoadGraph& graph, const CStreetSearch& origin, const SearchTree& tree,
                    const CStreetSearch& destination);

} // namespace cartavel

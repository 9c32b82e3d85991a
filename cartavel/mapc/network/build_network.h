#pragma once

#include "cartavel/mapc/input/source_road.h"

#include <map>

namespace cartavel::mapc {

/// Roads that are joined to each other but not to the mainland.
struct DroppedPiece {
    SourceRoad firstRoad;
    int roadCount = 0;
    std::map<int, double> milesByJurisdiction;
};

/// Takes out every road that is not joined to the mainland, which is the piece with the most roads.
std::vector<DroppedPiece> dropCutOffRoads(std::vector<SourceRoad>& roads);

/// Joins the roads into the graph that the router relies on: lengths in tenths of a mile, no loops, one road at most
/// between two nodes, no road of more points than a tile can hold, and a node of its own on every national border.
Network buildNetwork(const std::vector<SourceRoad>& roads);

} // namespace cartavel::mapc

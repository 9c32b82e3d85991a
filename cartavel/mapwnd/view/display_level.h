#pragma once

#include "cartavel/mapwnd/view/view_state.h"

#include <vector>

namespace cartavel {

// The map data holds three copies of the map: local for levels 0 to 3, regional for 4 to 6 and an overview for 7 to 9.
constexpr short streetLevel = 0;
constexpr short firstRegionalLevel = 4;
constexpr short firstOverviewLevel = 7;
constexpr short continentLevel = 9;

/// `streets` says that street data is there and wanted; the two levels that it then gives ignore `levelOfDetail`.
short displayLevelFor(float metersPerPixel, int levelOfDetail, bool streets);

/// The least rank that a road, place or junction of the level's copy must have to be drawn or picked.
int minimumRank(int level);

/// The tiles of the level's copy that a plane rectangle touches, from the north-west.
std::vector<int> tilesOf(int level, ViewRect plane);

} // namespace cartavel

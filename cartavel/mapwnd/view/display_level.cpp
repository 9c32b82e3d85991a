/*
 * Chooses the display level for a scale, and the tiles and least rank that go with that level.
 * Coarser scales give higher levels, and the level in turn selects the grid: fine tiles, large
 * regions or a single overview tile.
 */
#include "cartavel/mapwnd/view/display_level.h"

#include "cartavel/mapdata/tiles/tile_grid.h"

#include <algorithm>

namespace cartavel {
namespace {

// Columns run from 1 to 4 and rows from 0 to 3, north to south, so region numbers run from 1 to
// 16.
int regionColumn(int x) {
    return 1 + (x >= -3'000'000) + (x >= -1'000'000) + (x >= 1'000'000);
}

int regionRow(int y) {
    return (y <= 4'000'000) + (y <= 2'000'000) + (y <= 0);
}

std::vector<int> cellsOf(ViewRect plane, int (*columnOf)(int), int (*rowOf)(int), int columns) {
    std::vector<int> tiles;
    for (int row = rowOf(plane.top); row <= rowOf(plane.bottom); ++row) {
        for (int column = columnOf(plane.left); column <= columnOf(plane.right); ++column)
            tiles.push_back(column + columns * row);
    }
    return tiles;
}

} // namespace

short displayLevelFor(float metersPerPixel, int levelOfDetail, bool streets) {
    // Each of these metres per pixel that the view exceeds adds a level.
    constexpr float thresholds[] = {175, 300, 550, 1100, 1800, 2800, 3600, 5000};
    constexpr float streetThreshold = 50;
    // A scale of 600 exceeds 175, 300 and 550 and gives level 4, while exactly 175 is still level
    // 1.
    const int level = 1 + int(std::ranges::lower_bound(thresholds, metersPerPixel) - thresholds);
    if (level == 1 && streets)
        return metersPerPixel > streetThreshold ? 1 : streetLevel;
    return short(std::clamp<int>(level + levelOfDetail, 1, continentLevel));
}

int minimumRank(int level) {
    // The rank starts again at 1 in each copy: levels 4 and 7 both give 1, levels 6 and 9 both
    // give 3.
    if (level >= firstOverviewLevel)
        return level - firstOverviewLevel + 1;
    return level >= firstRegionalLevel ? level - firstRegionalLevel + 1 : level;
}

std::vector<int> tilesOf(int level, ViewRect plane) {
    constexpr int regionColumns = 4;
    if (level >= firstOverviewLevel)
        return {0};
    if (level >= firstRegionalLevel)
        return cellsOf(plane, regionColumn, regionRow, regionColumns);
    return cellsOf(plane, TileColumnOfX, TileRowOfY, tileColumns);
}

} // namespace cartavel

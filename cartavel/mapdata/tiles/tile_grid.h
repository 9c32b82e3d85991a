#pragma once

#include "cartavel/mapdata/map_point.h"

#include <algorithm>

namespace cartavel {

/// The map is cut into squares of 100 km: columns 100 to 180 from the west, rows 0 to 78 from the north. A point
/// beyond the grid belongs to the tile at its edge. Tile 0 holds the overview map and tiles 1 to 16 the regional one.
inline constexpr int tileMetres = 100'000;
inline constexpr int tileColumns = 81;
inline constexpr int tileRows = 79;
inline constexpr int firstTileColumn = 100;
/// The south-west corner of the south-west tile.
inline constexpr MapPoint tileGridOrigin{-4'700'000, -1'600'000};
/// The entries of the tile file's directory.
inline constexpr int tileDirectorySize = 6581;

constexpr int TileColumnOfX(std::int32_t x) {
    return firstTileColumn + int(std::clamp<long long>((0LL + x - tileGridOrigin.x) / tileMetres, 0, tileColumns - 1));
}
constexpr int TileRowOfY(std::int32_t y) {
    return tileRows - 1 - int(std::clamp<long long>((0LL + y - tileGridOrigin.y) / tileMetres, 0, tileRows - 1));
}
constexpr int tileNumber(int row, int column) {
    return row * tileColumns + column;
}
constexpr int tileOf(MapPoint point) {
    return tileNumber(TileRowOfY(point.y), TileColumnOfX(point.x));
}
/// The south-west corner of a tile.
constexpr MapPoint tileCorner(int row, int column) {
    return {tileGridOrigin.x + (column - firstTileColumn) * tileMetres,
            tileGridOrigin.y + (tileRows - 1 - row) * tileMetres};
}

} // namespace cartavel

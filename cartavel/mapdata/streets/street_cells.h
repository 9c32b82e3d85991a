#pragma once

#include "cartavel/mapdata/geometry/plane_box.h"

#include <vector>

namespace cartavel {

/// Street data is cut into squares of 25 km, numbered row x 400 + column from the south-west. Cell 0 never has data.
inline constexpr int streetCellMetres = 25'000;
inline constexpr int streetCellColumns = 400;
inline constexpr MapPoint streetGridOrigin{-4'812'500, -1'712'500};
/// A link is stored whole in one cell, and may reach this far into the next.
inline constexpr int streetOverhangMetres = 600;

constexpr int StreetCellOf(MapPoint point) {
    return int((0LL + point.y - streetGridOrigin.y) / streetCellMetres * streetCellColumns +
               (0LL + point.x - streetGridOrigin.x) / streetCellMetres);
}

/// The south-east corner, from which the cell's points are measured.
constexpr MapPoint StreetCellCorner(int cell) {
    return {(cell % streetCellColumns + 1) * streetCellMetres + streetGridOrigin.x,
            std::int32_t(1LL * (cell / streetCellColumns) * streetCellMetres + streetGridOrigin.y)};
}

/// The cells of the grid that the box touches, from the south-west.
std::vector<int> streetCellsIn(PlaneBox box);

} // namespace cartavel

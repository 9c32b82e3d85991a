/*
 * Turns a box into the numbers of the grid cells it touches, row by row from the south-west.
 */
#include "cartavel/mapdata/streets/street_cells.h"

#include <QtGlobal>

#include <algorithm>

namespace cartavel {

std::vector<int> streetCellsIn(PlaneBox box) {
    // The grid is taken as square, which reaches beyond the pole.
    const auto lineOf = [](std::int32_t coordinate, std::int32_t origin) {
        // The 64-bit difference cannot overflow, and the clamp gives a box wholly off the grid its
        // nearest border cells instead of an empty list.
        return int(std::clamp<qint64>((qint64(coordinate) - origin) / streetCellMetres, 0, streetCellColumns - 1));
    };
    const auto [x0, y0] = streetGridOrigin;
    std::vector<int> cells;
    for (int row = lineOf(box.southWest.y, y0); row <= lineOf(box.northEast.y, y0); ++row)
        for (int column = lineOf(box.southWest.x, x0); column <= lineOf(box.northEast.x, x0); ++column)
            cells.push_back(row * streetCellColumns + column);
    return cells;
}

} // namespace cartavel

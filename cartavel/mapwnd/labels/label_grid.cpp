/*
 * Keeps rectangles from overlapping on a first come, first served basis. Both mark and claim file
 * a rectangle under every cell it touches, but only claim tests it first. Coordinates count from
 * the view's upper left corner.
 */
#include "cartavel/mapwnd/labels/label_grid.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr int cellSize = 32;

} // namespace

// The extra column and row hold the remainder of the division, and leave one cell even for an
// empty view. A width of 100 gives 4 columns.
LabelGrid::LabelGrid(QSize view)
    : view_({}, view), columns_(view.width() / cellSize + 1), rows_(view.height() / cellSize + 1),
      cells_(std::size_t(columns_) * rows_) {}

QRect LabelGrid::cellsOf(QRect rect) const {
    // Both corners as they are: a rectangle that meets another always shares a cell with it, whichever way it runs.
    const auto cell = [](int pixel, int cells) { return std::clamp(pixel / cellSize, 0, cells - 1); };
    const auto [left, right] = std::minmax({rect.left(), rect.right()});
    const auto [top, bottom] = std::minmax({rect.top(), rect.bottom()});
    return {QPoint(cell(left, columns_), cell(top, rows_)), QPoint(cell(right, columns_), cell(bottom, rows_))};
}

void LabelGrid::mark(QRect rect) {
    const int index = int(taken_.size());
    taken_.push_back(rect);
    const QRect cells = cellsOf(rect);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column)
            cells_[std::size_t(row) * columns_ + column].push_back(index);
    }
}

bool LabelGrid::claim(QRect rect) {
    // Comes before the search, so a rectangle that sticks out is refused even where nothing is
    // taken.
    if (!view_.contains(rect))
        return false;
    const QRect cells = cellsOf(rect);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            for (const int index : cells_[std::size_t(row) * columns_ + column]) {
                // A cell only narrows the search: two rectangles may share one without meeting.
                if (taken_[index].intersects(rect))
                    return false;
            }
        }
    }
    mark(rect);
    return true;
}

} // namespace cartavel

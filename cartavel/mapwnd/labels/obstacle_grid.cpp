/*
 * Answers whether a candidate touches an obstacle by testing only those filed under the cells it
 * covers. The constructor packs all cells' lists into one array, and blocks then only reads. The
 * obstacles are held by reference and filed by index, so their vector must outlive the grid and
 * stay unchanged.
 */
#include "cartavel/mapwnd/labels/obstacle_grid.h"

#include <algorithm>
#include <numeric>

namespace cartavel {
namespace {

constexpr int cellSize = 64;

} // namespace

ObstacleGrid::ObstacleGrid(QRect view, const std::vector<LabelCandidate>& obstacles)
    : obstacles_(obstacles), origin_(view.topLeft()), columns_(view.width() / cellSize + 1),
      rows_(view.height() / cellSize + 1), firsts_(std::size_t(columns_) * rows_ + 1) {
    const auto forEachCell = [this](QRect area, auto&& work) {
        const QRect cells = cellsOf(area);
        for (int row = cells.top(); row <= cells.bottom(); ++row) {
            for (int column = cells.left(); column <= cells.right(); ++column)
                work(row * columns_ + column);
        }
    };
    // Counts one place further on, so that the running sum turns counts into starts: cells with 2,
    // 0 and 1 obstacles give 0, 2, 2, 3.
    for (const LabelCandidate& obstacle : obstacles)
        forEachCell(obstacle.bounds, [this](int cell) { ++firsts_[cell + 1]; });
    std::partial_sum(firsts_.begin(), firsts_.end(), firsts_.begin());
    filed_.resize(firsts_.back());
    // A copy of the starts, advanced as each cell fills, since firsts_ itself must stay as it is
    // for blocks.
    std::vector<int> next(firsts_.begin(), firsts_.end() - 1);
    for (int index = 0; index < std::ssize(obstacles); ++index)
        forEachCell(obstacles[index].bounds, [&](int cell) { filed_[next[cell]++] = index; });
}

QRect ObstacleGrid::cellsOf(QRect area) const {
    const auto cell = [this](QPoint pixel) {
        const QPoint offset = pixel - origin_;
        // Clamping files what lies outside under the edge cells, so every index is valid.
        return QPoint(std::clamp(offset.x() / cellSize, 0, columns_ - 1),
                      std::clamp(offset.y() / cellSize, 0, rows_ - 1));
    };
    return {cell(area.topLeft()), cell(area.bottomRight())};
}

bool ObstacleGrid::blocks(const LabelCandidate& candidate) const {
    const QRect cells = cellsOf(candidate.bounds);
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            const int cell = row * columns_ + column;
            for (int filed = firsts_[cell]; filed < firsts_[cell + 1]; ++filed) {
                if (obstacles_[filed_[filed]].Overlaps(candidate))
                    return true;
            }
        }
    }
    return false;
}

} // namespace cartavel

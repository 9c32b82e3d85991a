#pragma once

#include "cartavel/mapwnd/labels/label_candidate.h"

#include <vector>

namespace cartavel {

/// The areas that no label may touch, filed by the cells of a coarse grid over the view, so that a label is held only
/// against those near it. Thousands of placed objects' labels may be among them.
class ObstacleGrid {
public:
    ObstacleGrid(QRect view, const std::vector<LabelCandidate>& obstacles);

    bool blocks(const LabelCandidate& candidate) const;

private:
    /// The cells that `area` touches. Those at the edges also hold what lies beyond the view.
    QRect cellsOf(QRect area) const;

    const std::vector<LabelCandidate>& obstacles_;
    QPoint origin_;
    int columns_;
    int rows_;
    /// The obstacles of cell i are `filed_[firsts_[i]]` up to `filed_[firsts_[i + 1]]`.
    std::vector<int> firsts_;
    std::vector<int> filed_;
};

} // namespace cartavel

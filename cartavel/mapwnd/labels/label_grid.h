#pragma once

#include <QRect>

#include <vector>

namespace cartavel {

/// The parts of the view that labels and shields have taken, filed by the cells of a coarse grid over the view, so that
/// a shield is held only against what lies near it. At the coarsest levels the place dots alone are thousands.
class LabelGrid {
public:
    explicit LabelGrid(QSize view);

    void mark(QRect rect);

    /// Takes the rectangle when it is free and wholly within the view.
    bool claim(QRect rect);

private:
    /// The cells that `rect` touches. Those at the edges also hold what lies beyond the view.
    QRect cellsOf(QRect rect) const;

    QRect view_;
    int columns_;
    int rows_;
    std::vector<QRect> taken_;
    /// The indices in `taken_` of what touches each cell.
    std::vector<std::vector<int>> cells_;
};

} // namespace cartavel

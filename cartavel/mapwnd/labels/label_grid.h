#pragma once

#include <QRect>

#include <algorithm>
#include <vector>

namespace cartavel {

/// The parts of the view that labels and shields have taken. A view holds a few hundred at most, so a list will do.
class LabelGrid {
public:
    explicit LabelGrid(QSize view) : view_({}, view) {}

    void mark(QRect rect) { taken_.push_back(rect); }

    /// Takes the rectangle when it is free and wholly within the view.
    bool claim(QRect rect) {
        if (!view_.contains(rect) ||
            std::ranges::any_of(taken_, [rect](QRect other) { return other.intersects(rect); }))
            return false;
        mark(rect);
        return true;
    }

private:
    QRect view_;
    std::vector<QRect> taken_;
};

} // namespace cartavel

#include "cartavel/mapwnd/overlays/legend_box.h"

#include <algorithm>

namespace cartavel {

void LegendBox::setPicture(LegendPicture picture) {
    picture_ = std::move(picture);
    // A legend that is out stays fully out when a longer text has widened it.
    if (!hasTab() || (offset_ > 0 && step_ == 0))
        offset_ = picture_.bodyWidth;
}

QRect LegendBox::area() const {
    return {0, legendTop, offset_ + picture_.tabWidth, picture_.height};
}

void LegendBox::startSliding() {
    constexpr int pixelsPerStep = 20;
    step_ = offset_ < picture_.bodyWidth ? pixelsPerStep : -pixelsPerStep;
}

bool LegendBox::slideOneStep() {
    offset_ = std::clamp(offset_ + step_, 0, picture_.bodyWidth);
    if (!isPartlyOut())
        step_ = 0;
    return step_ != 0;
}

void LegendBox::DrawLegend(QPainter& painter) const {
    picture_.draw(painter, picture_.bodyWidth - offset_, area().width());
}

} // namespace cartavel

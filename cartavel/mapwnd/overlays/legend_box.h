#pragma once

#include "cartavel/mapwnd/overlays/legend_picture.h"

namespace cartavel {

/// The legend at the window's left edge, where it slides out of its tab and back.
class LegendBox {
public:
    const LegendPicture& picture() const { return picture_; }
    void setPicture(LegendPicture picture);

    /// The part of the window that it covers now.
    QRect area() const;
    bool hasTab() const { return picture_.tabWidth > 0; }
    bool isPartlyOut() const { return offset_ != 0 && offset_ != picture_.bodyWidth; }

    /// Slides in when fully out, else out.
    void startSliding();
    /// False when it has come to rest.
    bool slideOneStep();

    void DrawLegend(QPainter& painter) const;

private:
    LegendPicture picture_;
    int offset_ = 0; ///< How much of the body shows.
    int step_ = 0;
};

} // namespace cartavel

#pragma once

#include "cartavel/mapwnd/view/view_state.h"

#include <QImage>

namespace cartavel {

struct DisplaySettings;
struct DrawingResources;

/// What the legend tells besides the road styles.
struct LegendFacts {
    ViewState view;
    int level = 0;
    int tripIndex = 0;
    int tripTenths = 0; ///< Of a kilometre when `kilometres` is set, else of a mile.
    bool kilometres = false;
};

/// The legend's body with its tab on the right. The sizes are pixels of the view.
struct LegendPicture {
    QImage image;
    int bodyWidth = 0;
    int tabWidth = 0; ///< 0 when the body is too short to carry a tab.
    int height = 0;

    /// Draws `width` columns, from column `first` on, at the view's left edge.
    void draw(QPainter& painter, int first, int width) const;
    /// What it covers of the view when it is fully out.
    QRect area(bool withTab) const;
};

constexpr int legendTop = 20;

/// `pixelRatio` is the device pixels to a pixel of the view.
LegendPicture BuildLegend(const DisplaySettings& settings, const DrawingResources& resources, const LegendFacts& facts,
                          double pixelRatio);

} // namespace cartavel

#pragma once

#include "ordavo/print/layout/typefaces.h"

#include <QRectF>

namespace ordavo::print {

struct Band;
using BandPtr = std::shared_ptr<Band>;
using Bands = std::vector<BandPtr>;

/// A strip across the page that is not split: a line of a paragraph, a row of a table. Lengths are in points, from
/// the band's top left corner.
struct Band {
    struct Words {
        QString text;
        Font font;
        float x = 0, baseline = 0;
    };
    struct Fill {
        QRectF area;
        QRgb color;
    };

    std::vector<Words> words;
    std::vector<Fill> fills;
    double height = 0;
    double spaceBefore = 0; ///< Dropped at the top of a page.
    bool keepWithNext = false;
    /// A line of a run of rows, such as those of a table's group: a page turn leaves no single one of them on its own.
    bool row = false;
    bool startsPage = false;
    /// What stands above this band when it is the first of a page: the headings of its table and groups.
    std::shared_ptr<const Bands> repeated;

    void rule(double from, double to, double y, double thickness, QRgb color) {
        fills.push_back({{from, y - thickness / 2, to - from, thickness}, color});
    }
};

inline double heightOf(std::span<const BandPtr> bands) {
    double height = 0;
    for (const BandPtr& band : bands)
        height += band->spaceBefore + band->height;
    return bands.empty() ? 0 : height - bands.front()->spaceBefore;
}

} // namespace ordavo::print

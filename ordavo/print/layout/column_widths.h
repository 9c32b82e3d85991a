#pragma once

#include <vector>

namespace ordavo::print {

/// What a table's column asks for, in points.
struct ColumnNeed {
    double least = 0;  ///< Its widest figure or word.
    double wanted = 0; ///< Its widest cell on one line.
    double fixed = 0;  ///< The width that the layout gives it, if any.
    bool stretches = false;
};

struct ColumnWidths {
    std::vector<double> edges; ///< One more than there are columns.
    double scale = 1;          ///< Below 1 when only smaller type makes the figures fit.
};

/// Shares out the width. Long texts wrap before the type shrinks, and no figure is ever broken.
ColumnWidths fitColumns(std::vector<ColumnNeed> needs, double width);

} // namespace ordavo::print

/*
 * Shares a table's width among its columns, depending on whether the width covers what they want,
 * only what they need at least, or not even that.
 */
#include "ordavo/print/layout/column_widths.h"

#include <algorithm>

namespace ordavo::print {

ColumnWidths fitColumns(std::vector<ColumnNeed> needs, double width) {
    double least = 0, wanted = 0;
    for (ColumnNeed& need : needs) {
        need.least = std::max(need.least, need.fixed);
        need.wanted = need.fixed > 0 ? need.least : std::max(need.wanted, need.least);
        least += need.least;
        wanted += need.wanted;
    }
    const bool anyStretches = std::ranges::any_of(needs, &ColumnNeed::stretches);
    const bool allFixed = std::ranges::all_of(needs, [](const ColumnNeed& need) { return need.fixed > 0; });
    const auto takesSpare = [&](const ColumnNeed& need) {
        // If every column is fixed, all of them take spare width, so the table still fills the
        // page.
        return anyStretches ? need.stretches : allFixed || need.fixed == 0;
    };
    const auto takers = std::ranges::count_if(needs, takesSpare);

    ColumnWidths widths{{0}, std::min(1.0, width / least)};
    for (const ColumnNeed& need : needs) {
        // Between the two sums, columns grow by what they still want: with 200 points, least 50
        // and 100, wanted 50 and 200, they get 50 and 150.
        double given = need.least * widths.scale;
        if (wanted <= width)
            given = need.wanted + (takesSpare(need) ? (width - wanted) / double(takers) : 0);
        else if (least < width)
            given += (width - least) * (need.wanted - need.least) / (wanted - least);
        widths.edges.push_back(widths.edges.back() + given);
    }
    return widths;
}

} // namespace ordavo::print

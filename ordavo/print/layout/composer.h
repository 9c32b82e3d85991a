#pragma once

#include "ordavo/print/layout/schedule_lines.h"
#include "ordavo/print/layout/typesetter.h"

namespace ordavo::print {

/// Runs blocks over the data and sets them as bands of the given width. What they `@set` is left in `data`.
/// Its tables are added to `tables`, if given. Throws Error, naming the line.
Bands compose(const Blocks& blocks, PrintData& data, const Typesetter& setter, double width, bool letter,
              std::vector<PrintedTable>* tables = nullptr);

} // namespace ordavo::print

#pragma once

#include "ordavo/print/layout/typesetter.h"

namespace ordavo::print {

/// A table's headings, groups, detail lines and totals, across `width`.
Bands scheduleBands(const Schedule& schedule, const Scope& scope, const Typesetter& setter, double width);

} // namespace ordavo::print

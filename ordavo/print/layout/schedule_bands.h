#pragma once

#include "ordavo/print/layout/schedule_lines.h"
#include "ordavo/print/layout/typesetter.h"

namespace ordavo::print {

/// A table's headings, groups, detail lines and totals, across `width`.
Bands scheduleBands(const Schedule& schedule, const ScheduleLines& lines, const Scope& scope, const Typesetter& setter,
                    double width);

} // namespace ordavo::print

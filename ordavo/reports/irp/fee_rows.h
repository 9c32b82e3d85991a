#pragma once

#include "ordavo/core/record.h"

// The jurisdiction lines of a registration audit as its schedules read them. Nothing here computes a fee.

namespace ordavo::reports {

/// `v_ir_yrjr2`: each line with the fields of its year; the lines of other years are left out. A year's `apenalty` is
/// then on each of its lines, so it must never be added up over them.
Records linesWithYears(const Records& lines, const Records& years);

/// Adds `thisstate`, by which the home jurisdiction sorts before all others.
Records homeFirst(const Records& lines, const QString& home);

/// Adds the classes of the mileage types: `ordrtype` to sort by, `gatype` and `gtype` to group by.
Records classified(const Records& lines);

/// Adds `stname`. A line whose jurisdiction is not among the states is left out.
Records withStateNames(const Records& lines, const Records& states);

/// A row for each jurisdiction of lines that have their years and names: `totaudfees`, `totorigfees`, `totapenalty`.
Records feesByJurisdiction(const Records& lines);

} // namespace ordavo::reports

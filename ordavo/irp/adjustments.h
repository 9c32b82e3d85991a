#pragma once

#include "ordavo/core/record.h"

/// How an audit's adjustments of miles (`audtrackirp`) reach the exception miles of one year's lines.
///
/// An adjustment fits the first line with its jurisdiction and supplement, in a year that ends in its licence year, or
/// in any year if it has none. It names no fleet, so several years may fit: `postedto` records which one took it.
namespace ordavo::irp {

/// Adds the adjustments that are marked and not yet posted. Those without a line in this year stay as they are.
void postAdjustments(const Record& year, Records& lines, Records& adjustments);

/// Takes all exception miles off the lines, and lets the adjustments that no other year holds be posted again.
void clearAdjustments(const Record& year, const Records& allYears, Records& lines, Records& adjustments);

} // namespace ordavo::irp

#pragma once

#include "ordavo/core/record.h"

/// How an audit's adjustments of miles (`audtrackirp`) reach the exception miles of one year's lines.
///
/// An adjustment belongs to the first line with its jurisdiction and supplement, in a year that ends in its licence
/// year. One without a licence year takes that of the year to which it is first posted.
namespace ordavo::irp {

/// Adds the adjustments that are marked and not yet posted. Those without a line in this year stay as they are.
void postAdjustments(const Record& year, Records& lines, Records& adjustments);

/// Takes all exception miles off the lines, and lets this year's adjustments be posted again.
void clearAdjustments(const Record& year, Records& lines, Records& adjustments);

} // namespace ordavo::irp

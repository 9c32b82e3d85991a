#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Query;
class Store;
} // namespace ordavo

/// Registration years (`ir_yr`) and their jurisdiction lines (`ir_yrjr`), as the carrier reported them.
namespace ordavo::irp {

/// Makes the year the current one, whose lines `v_ir_yrjr` shows.
void chooseYear(const Record& year, Context& context);

/// The year's lines of all supplements, by supplement and jurisdiction.
Query linesOf(const Record& year);

/// Gives a new line the keys of its year, and its copies of the year's dates and fleet.
void attachToYear(Record& line, const Record& year);

/// Sets the year's reported miles, fees and percentage to the sums of its lines.
void totalReported(Record& year, const Records& lines);

/// Sets the year's audited miles to the sum of its lines.
void totalAudited(Record& year, const Records& lines);

} // namespace ordavo::irp

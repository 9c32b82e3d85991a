#pragma once

#include "ordavo/core/record.h"

/// A jurisdiction line's audited miles and gallons from its reported ones and its adjustments. There are two rules, and
/// they differ on purpose.
namespace ordavo::ifta {

/// What the auditor sees while adjusting: it applies the missing-mile factor and keeps fractions of a gallon.
void compute_aud_miles_fuel(Record& line);
void recomputeAll(Records& lines);

/// What is taxed: whole miles and gallons, no missing-mile factor, and the special rules of OR and OT.
void computeTaxedMilesAndGallons(Record& line);

/// All that has been added to the line's taxable miles.
Decimal milesAdded(const Record& line);

} // namespace ordavo::ifta

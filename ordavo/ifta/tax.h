#pragma once

#include "ordavo/ifta/audit.h"

/// From audited miles and gallons to the tax due.
namespace ordavo::ifta {

/// Scales each return's miles to its odometer total, as the lines' missing-mile adjustments. Gives a line of each
/// return that has no such total, oldest first.
Records spreadOdometerTotals(Audit& audit);

/// The audited totals and miles per gallon of each return in the audit period.
void computeQuarterMpg(Audit& audit, Decimal minimumMpg);

/// Each line's audited gallons, tax and surtax, and how they differ from the reported ones.
void computeTax(Audit& audit, Decimal minimumMpg);

} // namespace ordavo::ifta

#pragma once

#include "ordavo/core/context.h"
#include "ordavo/ifta/tax_rates.h"

/// The returns as the carrier filed them.
namespace ordavo::ifta {

/// The return's miles per gallon from its totals; without gallons it keeps the one it has.
void computeReportedMpg(Record& quarter);

/// Whole gallons; none without a miles-per-gallon figure.
Decimal gallonsUsed(Decimal miles, Decimal mpg);

/// Makes the return the one whose lines are entered and recomputed.
void chooseReturn(const Record& quarter, Context& context);

/// Recomputes the reported gallons and tax of the chosen return's lines, filling in missing rates.
void reportedoneqtrjrcalc(Records& lines, const Context& context, RateTable& rates);

/// Sets a line's jurisdiction and its rates for the chosen return. Where the table has none, a line that stays in its
/// stored jurisdiction, or comes back to it, has its stored rates, which may have come with a download.
void chooseJurisdiction(Record& line, const QString& code, const Context& context, RateTable& rates);

/// Gives the stored lines of a return its period and fuel type, when one of them has been edited.
void carryToLines(Store& store, const Record& quarter);

void removeLinesOf(Store& store, const Record& quarter);

} // namespace ordavo::ifta

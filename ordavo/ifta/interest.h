#pragma once

#include "ordavo/ifta/audit.h"

namespace ordavo::ifta {

/// The interest of each of a row of quarters, given what fell due in each. A quarter bears three months' interest on
/// the balance up to it, the last one `lastMonths`; a credit lowers the balance and never earns interest. Each amount
/// is rounded to the cent, halves away from zero.
std::vector<Decimal> calc_interest(const std::vector<Decimal>& amountsDue, int lastMonths);

/// The whole months from the month in which a quarter's return falls due to the month of the interest date; at least 0.
int monthsOverdue(QDate returnPeriod, QDate interestDate);

/// Charges interest on the tax and the surtax of every fuel type and jurisdiction over the audit period. A quarter in
/// which interest runs and the carrier reported nothing gets a line, and if need be a return, to hold it.
void interest_spread_sheet(Audit& audit, QDate interestDate);

/// Nothing on 25.00 or less, and never under the minimum of 50.00.
Decimal quarterPenalty(Decimal amountDue, Decimal ratePercent);

/// Sets the amount due and the penalty of each return in the audit period; gives the sum of the penalties.
Decimal qzcmppnltybyqtr(Audit& audit);

} // namespace ordavo::ifta

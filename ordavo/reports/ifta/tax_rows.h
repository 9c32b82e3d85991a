#pragma once

#include "ordavo/ifta/audit.h"

// The summaries of an assessed audit. They add up what the computation has stored, and compute no tax.

namespace ordavo::reports {

bool hasOneFuelType(const Records& lines);

/// The returns of the audit period.
Records auditedReturns(const ifta::Audit& audit);

/// `v_pen`: `ataxdueh` and `aqpenalty` of those returns, by fuel type and return period.
Records penalties(const ifta::Audit& audit);

/// `v_quarterifta`: their reported, audited and revised miles per gallon, in the same order.
Records quarterlyMpg(const ifta::Audit& audit);

/// `chgtmp2`: audited less reported miles and gallons, by fuel type and jurisdiction.
Records changes(const ifta::Audit& audit);

/// `v_jurisdictions`: miles, tax-paid gallons, tax due and interest of the whole audit, by fuel type and jurisdiction.
Records jurisdictionTotals(const Records& lines);

/// The lines with the fields of their jurisdiction's row in `states`; a line that has none is left out.
Records withStates(const Records& lines, const Records& states);

/// The lines with a surtax rate, or with interest on a surtax.
Records surtaxLines(Records lines);

/// Reported (`xtottaxpai`) and audited (`xatottaxpa`) amounts and interest (`xainterest`), by `fueltype`, `orderby` and
/// `stcode`.
struct TaxSummary {
    Records all;    ///< `vtaxtmp4`: the rows of the tax, then those of the surtax.
    Records surtax; ///< `vtaxtmp3`: the latter.
};
TaxSummary taxSummary(const Records& lines, const Records& states);

} // namespace ordavo::reports

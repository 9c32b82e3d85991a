#pragma once

#include "ordavo/core/record.h"

/// From a year's audited miles to its percentages and fees.
namespace ordavo::irp {

/// What an audit decides for all of its years.
struct FeeRules {
    QString homeJurisdiction;
    bool ror = false; ///< The home jurisdiction is assessed at 100 %, and no other gives a refund.
    bool sba = false; ///< No jurisdiction gives a refund.

    static FeeRules of(const Record& taxpayer, const QString& homeJurisdiction);
};

/// The audited base with the change that the error factor makes to it, without the exception miles.
Decimal factoredMiles(const Record& line);
/// Audited miles: the base, plus the change as it stands, plus the exception miles.
void sumAuditedMiles(Record& line);
/// The same after working out the change that the error factor makes to the base.
void computeAuditedMiles(Record& line);

/// Sets the audited miles, percentage and fee of all lines of one year, given by supplement and jurisdiction.
void calcfees(Records& lines, const FeeRules& rules);

/// Audited less reported fee: negative for a refund.
Decimal netFee(const Record& line);
/// The net fee when the carrier owes it, else 0.
Decimal feesDue(const Record& line);
/// The net fee's amount when it is a refund, else 0.
Decimal refund(const Record& line);

} // namespace ordavo::irp

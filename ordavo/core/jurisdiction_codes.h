#pragma once

#include <QString>

/// Three Canadian jurisdictions go by two codes: QC was PQ, NL was NF, and YT is also written YK. Tax rates come under
/// the first; maps, mileage reports and carriers use either.
namespace ordavo {

/// The jurisdiction's second code, whichever one is given; empty for all that have only one.
QString otherCode(const QString& code);

/// Whether `code` is written as a jurisdiction's code is: two capital letters.
bool isJurisdictionCode(QStringView code);

/// The code in use today, trimmed and in upper case.
QString standardCode(const QString& code);

} // namespace ordavo

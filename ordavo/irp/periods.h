#pragma once

#include "ordavo/core/record.h"

#include <QStringList>

/// Miles by quarter or month. Lines and vehicles keep them alike, in `p1` to `p12` with the sum in `ptotal`.
namespace ordavo::irp {

constexpr int quartersInYear = 4;
constexpr int monthsInYear = 12;

/// "p1" for index 0.
std::string periodField(int index);

/// Sets `ptotal`.
void totalPeriods(Record& row);

/// What a carrier's profile may name as its first period.
const QStringList& quarterNames();
const QStringList& monthNames();

/// "P1" to "P12".
QStringList periodNumbers();

/// The four quarters or the twelve months, beginning with `firstPeriod`; the period numbers when it is neither.
QStringList periodCaptions(const QString& firstPeriod);

} // namespace ordavo::irp

#pragma once

#include <QDate>
#include <QString>

// The empty date is an invalid QDate; it sorts before every other.

namespace ordavo {

/// "03/31/2024", whatever the locale; nothing for the empty date.
QString dateText(QDate date);

/// Reads month/day/year. A two-digit year lies in 1931 to 2030. Anything else gives the empty date.
QDate parseDate(QStringView text);

/// Whether the date is the last day of a quarter, as every return period is.
bool goodmonthend(QDate date);

/// Whether the date is at most 3650 days old.
bool gooddate(QDate date, QDate today);

/// The last day of the date's *quarter*.
QDate endofmonth(QDate date);

/// The first day of the date's quarter.
QDate startofquarter(QDate date);

/// The last day of the date's month.
QDate endofthismonth(QDate date);

} // namespace ordavo

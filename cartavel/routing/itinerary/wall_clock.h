#pragma once

#include <QDateTime>

// A container's dates know no time zone, and every day has 24 hours. They are held as if they were UTC.

namespace cartavel {

QDateTime wallClock(QDate date, QTime time);
/// The same date and time of day, whatever its zone.
QDateTime wallClock(const QDateTime& moment);
/// 30 December 1899, which stands for no date.
QDateTime dayZero();

/// As the user's locale writes them, with the whole year and with seconds.
QString dateText(QDate date);
QString timeText(QTime time);

/// These read the user's locale, then ISO 8601 and the forms of the United States. Any other text is invalid.
QDate parseDate(const QString& text);
QTime parseTime(const QString& text);
/// A date, with or without a time after it.
QDateTime parseDateTime(const QString& text);

} // namespace cartavel

/*
 * Converts dates to and from month/day/year text and works out the bounds of months and quarters,
 * where an invalid date gives an invalid one.
 */
#include "ordavo/core/dates.h"

#include <QRegularExpression>

namespace ordavo {

QString dateText(QDate date) {
    return date.isValid() ? QString::asprintf("%02d/%02d/%04d", date.month(), date.day(), date.year()) : QString();
}

QDate parseDate(QStringView text) {
    static const QRegularExpression pattern(R"(^\s*(\d\d?) *[/.-] *(\d\d?) *[/.-] *(\d{4}|\d\d?)\s*$)");
    constexpr int firstYearOfLastCentury = 31;
    const QRegularExpressionMatch match = pattern.match(text.toString());
    if (!match.hasMatch())
        return {};
    int year = match.captured(3).toInt();
    // 31 becomes 1931 and 30 becomes 2030.
    if (match.capturedLength(3) <= 2)
        year += year >= firstYearOfLastCentury ? 1900 : 2000;
    // A day that does not exist, such as 02/30, makes an invalid QDate, the empty date.
    return {year, match.captured(1).toInt(), match.captured(2).toInt()};
}

bool goodmonthend(QDate date) {
    return date.isValid() && date == endofmonth(date);
}

bool gooddate(QDate date, QDate today) {
    // Dates in the future pass.
    return date.isValid() && date >= today.addDays(-3650);
}

QDate endofmonth(QDate date) {
    // Rounds the month up to a multiple of 3: February gives (2 + 2) / 3 * 3 = 3.
    return date.isValid() ? endofthismonth({date.year(), (date.month() + 2) / 3 * 3, 1}) : QDate();
}

QDate startofquarter(QDate date) {
    // May gives (5 - 1) / 3 * 3 + 1 = 4, so April.
    return date.isValid() ? QDate(date.year(), (date.month() - 1) / 3 * 3 + 1, 1) : QDate();
}

QDate endofthismonth(QDate date) {
    return date.isValid() ? QDate(date.year(), date.month(), date.daysInMonth()) : QDate();
}

} // namespace ordavo

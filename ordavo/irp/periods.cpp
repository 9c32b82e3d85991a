/*
 * Maps a period's index to its field on a mileage row, sums the twelve fields, and rotates period
 * names so that they start at the carrier's first one.
 */
#include "ordavo/irp/periods.h"

namespace ordavo::irp {

std::string periodField(int index) {
    return 'p' + std::to_string(index + 1);
}

void totalPeriods(Record& row) {
    Decimal total;
    for (int period = 0; period < monthsInYear; ++period)
        total += row.number(periodField(period));
    row.set("ptotal", total);
}

const QStringList& quarterNames() {
    static const QStringList names{"First Qtr", "Second Qtr", "Third Qtr", "Fourth Qtr"};
    return names;
}

const QStringList& monthNames() {
    static const QStringList names{"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
    return names;
}

QStringList periodNumbers() {
    QStringList numbers;
    for (int period = 1; period <= monthsInYear; ++period)
        numbers << 'P' + QString::number(period);
    return numbers;
}

QStringList periodCaptions(const QString& firstPeriod) {
    for (const QStringList& names : {quarterNames(), monthNames()}) {
        // The names from the match onward come first, then those before it: "Third Qtr" at index 2
        // gives Third, Fourth, First, Second. Outer blanks are dropped, but letter case must
        // match.
        if (const qsizetype first = names.indexOf(firstPeriod.trimmed()); first >= 0)
            return names.mid(first) + names.first(first);
    }
    return periodNumbers();
}

} // namespace ordavo::irp

/*
 * Copies a carrier's quarterly IFTA miles into the registration lines of one year. The miles are
 * first gathered by jurisdiction, then written to the matching lines, adding a line where a
 * jurisdiction has none, and all are saved in one transaction.
 */
#include "ordavo/irp/ifta_miles.h"

#include "ordavo/irp/periods.h"
#include "ordavo/irp/years.h"
#include "ordavo/store/store.h"

#include <algorithm>
#include <array>

namespace ordavo::irp {
namespace {

using QuarterMiles = std::array<Decimal, quartersInYear>;

std::map<QString, QuarterMiles> milesByJurisdiction(const Records& iftaLines, QDate recordYearEnd) {
    std::map<QString, QuarterMiles> miles;
    // An invalid year end skips the loop, and the empty result is reported as NoneInRecordYear.
    for (int quarter = 0; recordYearEnd.isValid() && quarter < quartersInYear; ++quarter) {
        const int monthsBack = 3 * (quartersInYear - 1 - quarter);
        // Steps back from the first of the next month, since months differ in length. For a year
        // ending December 31, quarter 0 goes to January 1, nine months back to April 1, and a day
        // less is March 31.
        const QDate quarterEnd = recordYearEnd.addDays(1).addMonths(-monthsBack).addDays(-1);
        for (const Record& line : iftaLines) {
            if (line.date("retperiod") == quarterEnd)
                miles[line.code("jurisdict")][quarter] += line.number("atotmiles");
        }
    }
    return miles;
}

Record addedLine(const Record& year, const QString& jurisdiction) {
    Record line = Store::create("ir_yrjr", {{"jur", jurisdiction}, {"type", "E"}, {"atype", "E"}});
    attachToYear(line, year);
    return line;
}

void setQuarters(Record& line, const QuarterMiles& miles) {
    // The four quarters take periods 0 to 3, and periods 4 to 11 are set to 0 so that old monthly
    // miles don't enter the total.
    for (int period = 0; period < monthsInYear; ++period)
        line.set(periodField(period), period < quartersInYear ? miles[period] : 0);
    totalPeriods(line);
}

} // namespace

Import importIftaMiles(Store& store, const Record& year) {
    const Records iftaLines =
        store.load(ofAudit("if_qtrjr", year.text("taxpayerid")).only({"jurisdict", "retperiod", "atotmiles"}));
    if (iftaLines.empty())
        return Import::NoIftaLines;
    const auto miles = milesByJurisdiction(iftaLines, year.date("recordyrend"));
    if (miles.empty())
        return Import::NoneInRecordYear;

    Records lines = store.load(linesOf(year));
    for (const auto& driven : miles) {
        const auto isThere = [&](const Record& line) { return line.code("jur") == driven.first; };
        if (std::ranges::none_of(lines, isThere))
            lines.push_back(addedLine(year, driven.first));
        for (Record& line : lines) {
            if (isThere(line))
                setQuarters(line, driven.second);
        }
    }
    store.transaction([&] { store.save(lines); });
    return Import::Done;
}

} // namespace ordavo::irp

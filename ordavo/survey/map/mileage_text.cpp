/*
 * Reads a map's mileage text in fixed columns and applies it to a trip. The work has two stages:
 * readMileageText turns the text into a report without touching the store, and mergeMileageText
 * takes such a report and updates the jurisdiction rows and the trip record. A malformed text is
 * therefore refused before anything has changed.
 */
#include "ordavo/survey/map/mileage_text.h"

#include "ordavo/core/error.h"
#include "ordavo/core/jurisdiction_codes.h"
#include "ordavo/core/text.h"

#include <QRegularExpression>

namespace ordavo::survey {
namespace {

/// Lines and characters count from 0.
struct Columns {
    int first, count;
};
// In the line "  CO      412", characters 2 and 3 give the code CO and characters 4 to 12 give
// 412.
constexpr Columns totalColumns{6, 9}, codeColumns{2, 2}, milesColumns{4, 9};
constexpr int departureLine = 2, arrivalLine = 3, firstJurisdictionLine = 6;

[[noreturn]] void refuse(const QString& reason) {
    throw Error("The map's mileage text cannot be read: " + reason + ".\nThe trip has not been changed.");
}

QString cut(const QString& line, Columns columns) {
    return line.mid(columns.first, columns.count).trimmed();
}

// A line too short to reach the column yields an empty figure, which is refused just like one that
// is not a number.
Decimal milesIn(const QString& line, Columns columns) {
    const QString figure = cut(line, columns);
    const std::optional<Decimal> miles = Decimal::parse(figure);
    if (figure.isEmpty() || !miles)
        refuse("the line \"" + line.simplified() + "\" has no miles");
    return *miles;
}

// Both codes are compared in their standard form, so that a row stored under another code for the
// same jurisdiction is found and not doubled.
Record& rowFor(Records& rows, const Record& trip, const QString& code) {
    for (Record& row : rows) {
        if (standardCode(row.text("jjurisdict")) == standardCode(code))
            return row;
    }
    rows.push_back(Store::create("if_missm", {{"jjurisdict", code}}));
    attachToTrip(rows.back(), trip);
    return rows.back();
}

} // namespace

MileageReport readMileageText(const QString& text, const QString& description) {
    static const QRegularExpression subtotal("TOT|US|CAN|MEX");
    const QStringList lines = QString(text).remove(u'\r').split(u'\n');
    // A text with too few lines gives empty ends here, since value() returns an empty string past
    // the last line. Missing total miles are refused instead.
    MileageReport report{.source = MilesSource::TripMap,
                         .departure = lines.value(departureLine).trimmed(),
                         .arrival = lines.value(arrivalLine).trimmed(),
                         .description = description,
                         .totalMiles = milesIn(lines.first(), totalColumns)};
    for (const QString& line : lines.mid(firstJurisdictionLine)) {
        // A line with one of the subtotal words anywhere in it is skipped, so that sums are not
        // taken for jurisdictions.
        if (!line.trimmed().isEmpty() && !line.contains(subtotal))
            report.jurisdictions.push_back({normalized(cut(line, codeColumns)), milesIn(line, milesColumns)});
    }
    if (report.jurisdictions.empty())
        refuse("it has no miles by state");
    return report;
}

void mergeMileageText(Store& store, Record& trip, const MileageReport& report) {
    Records rows = store.load(jurisdictionRowsOf(trip));
    // Clearing first keeps a jurisdiction that the new text does not name from holding on to map
    // miles of an earlier one.
    for (Record& row : rows)
        row.set("jmilesmap", 0);
    Decimal mapped;
    for (const auto& [code, miles] : report.jurisdictions) {
        Record& row = rowFor(rows, trip, code);
        row.set({{"jmilesmap", miles}, {"jmissmiles", miles}});
        // A row with 120 audited miles keeps them when the map says 130; a row with 0 takes the
        // 130.
        if (row.number("jmilesaud").isZero())
            row.set("jmilesaud", miles);
        mapped += miles;
    }
    store.transaction([&] {
        store.save(rows);
        store.remove(jurisdictionRowsOf(trip).where("jmilesaud", 0));
    });
    // The rows just deleted are still in memory but add 0 to the audited sum. The reported miles
    // come from the text's own total line, while cummissm is the sum of its jurisdiction lines.
    trip.set({{"tripdesc", report.description},
              {"deppoint", report.departure},
              {"arvpoint", report.arrival},
              {"milesrep", report.totalMiles},
              {"flreceipts", true},
              {"milesaud", sum(rows, "jmilesaud")},
              {"cummissm", mapped}});
}

} // namespace ordavo::survey

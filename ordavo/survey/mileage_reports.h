#pragma once

#include "ordavo/survey/trip_miles.h"

/// The reports that outside mileage programs put on the clipboard. docs/surveys.md shows their layouts.
namespace ordavo::survey {

enum class ReportKind { PcMilerStates, PcMilerDetail, MileMakerStates };

/// Whether the text bears the marks of that report. PC*MILER's state report differs between its versions.
bool looksLike(ReportKind kind, const QString& text, const QString& pcMilerVersion);
/// The marks by which a PC*MILER state report is taken without waiting for the program.
bool holdsStateSummary(const QString& text);

struct MileageReport {
    MilesSource source;
    QString departure, arrival;
    QString description;
    std::optional<QString> routeDetail;
    Decimal totalMiles;
    std::vector<JurisdictionMiles> jurisdictions;
};

// The readers take lines that end in LF or CR LF. They throw Error for a text that is malformed or cut off.

MileageReport parsePcMiler(const QString& text);
/// `states` are the rows of that table, for the jurisdictions' names.
MileageReport parseMileMaker(const QString& text, const Records& states);

/// Gives the trip the report's ends and total, and replaces its rows. Storing the trip is left to the caller.
void takeReport(Store& store, Record& trip, const MileageReport& report);

} // namespace ordavo::survey

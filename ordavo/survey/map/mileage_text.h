#pragma once

#include "ordavo/survey/mileage_reports.h"

/// A map's miles by state as a text in fixed columns. docs/trip-map.md shows its layout.
namespace ordavo::survey {

/// Lines may end in LF or CR LF. Throws Error for a text that is malformed or has no jurisdiction.
MileageReport readMileageText(const QString& text, const QString& description);

/// Gives the trip the text's ends and total, and its rows their map miles. Audited miles that a row already has are
/// kept, and a row that is left without any is deleted. Storing the trip is left to the caller.
void mergeMileageText(Store& store, Record& trip, const MileageReport& report);

} // namespace ordavo::survey

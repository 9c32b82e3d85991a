#pragma once

#include "ordavo/store/store.h"

/// A trip's miles by jurisdiction, rows of `if_missm`, and what the trip keeps of their sums.
namespace ordavo::survey {

struct JurisdictionMiles {
    QString code;
    Decimal miles;
    bool operator==(const JurisdictionMiles&) const = default;
};

/// What measured a route. It decides whether the miles also count as map miles and as missing miles.
enum class MilesSource { PcMiler, MileMaker, TripMap };

Query jurisdictionRowsOf(const Record& trip);

/// Makes the row one of this trip, with its copies of the trip's number, unit, date, return period and fuel type.
void attachToTrip(Record& row, const Record& trip);

/// Brings those copies up to date in all stored rows of the trip.
void fixtripdetail(Store& store, const Record& trip);

/// Puts one row for each of `route`, with its miles as audited miles, in place of all stored rows of the trip. The
/// trip's audited sums follow, and the explained gap of the rows replaced leaves the trip with them; storing the trip,
/// in the same transaction, is left to the caller.
void replaceTripRows(Store& store, Record& trip, const std::vector<JurisdictionMiles>& route, MilesSource source);

/// Missing miles are audited less reported ones.
void updatemiles(Record& row);

/// The trip's reported and audited miles from its rows.
void totalMiles(Record& trip, const Records& rows);
/// Moves the trip's explained gap by what a row's explained gap has changed since it was stored, and its unexplained
/// gap the other way. A gap typed on the trip itself so stays.
void moveExplainedGap(Record& trip, Decimal change);

} // namespace ordavo::survey

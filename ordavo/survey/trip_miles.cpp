/*
 * Keeps the rows of a trip's miles tied to it by `tripkeyid` and carries what they add up to back
 * into the trip. Rows are loaded, rebuilt and saved through the store, while the trip itself
 * changes in memory alone. Every row that is made or refreshed here goes through `attachToTrip`,
 * so the copied trip fields are filled in one place.
 */
#include "ordavo/survey/trip_miles.h"

namespace ordavo::survey {

Query jurisdictionRowsOf(const Record& trip) {
    return Query("if_missm").where("tripkeyid", trip.keyid());
}

void attachToTrip(Record& row, const Record& trip) {
    row.set({{"taxpayerid", trip["taxpayerid"]},
             {"tripkeyid", trip["keyid"]},
             {"jtripno", trip["tripno"]},
             {"junitno", trip["unitno"]},
             {"jtripdate", trip["tripdate"]},
             {"jretperiod", trip["tripqtr"]},
             {"jfueltype", trip["fueltype"]}});
}

void fixtripdetail(Store& store, const Record& trip) {
    Records rows = store.load(jurisdictionRowsOf(trip));
    for (Record& row : rows)
        attachToTrip(row, trip);
    store.save(rows);
}

void replaceTripRows(Store& store, Record& trip, const std::vector<JurisdictionMiles>& route, MilesSource source) {
    Records rows;
    for (const auto& [code, miles] : route) {
        // For a route part of 120 miles, PcMiler puts 120 in both `jmilesmap` and `jmissmiles`;
        // MileMaker leaves the map miles at 0, and TripMap the missing miles.
        rows.push_back(Store::create("if_missm", {{"jjurisdict", code},
                                                  {"jmilesaud", miles},
                                                  {"jmilesmap", source == MilesSource::MileMaker ? 0 : miles},
                                                  {"jmissmiles", source == MilesSource::TripMap ? 0 : miles}}));
        attachToTrip(rows.back(), trip);
    }
    // Must be read before the transaction, which removes the rows that hold it.
    const Decimal replacedGaps = sum(store.load(jurisdictionRowsOf(trip)), "jexgaps");
    store.transaction([&] {
        store.remove(jurisdictionRowsOf(trip));
        store.save(rows);
    });
    const Decimal audited = sum(rows, "jmilesaud");
    trip.set({{"milesaud", audited}, {"cummissm", audited}});
    moveExplainedGap(trip, -replacedGaps);
}

void updatemiles(Record& row) {
    row.set("jmissmiles", row.number("jmilesaud") - row.number("jmilesrep"));
}

void totalMiles(Record& trip, const Records& rows) {
    trip.set({{"milesrep", sum(rows, "jmilesrep")}, {"milesaud", sum(rows, "jmilesaud")}});
}

// The sum of both gaps stays the same: 50 explained and 30 unexplained become 30 and 50 after a
// change of -20.
void moveExplainedGap(Record& trip, Decimal change) {
    trip.add("exgaps", change);
    trip.add("unexgaps", -change);
}

} // namespace ordavo::survey

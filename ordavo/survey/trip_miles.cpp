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
        rows.push_back(Store::create("if_missm", {{"jjurisdict", code},
                                                  {"jmilesaud", miles},
                                                  {"jmilesmap", source == MilesSource::MileMaker ? 0 : miles},
                                                  {"jmissmiles", source == MilesSource::TripMap ? 0 : miles}}));
        attachToTrip(rows.back(), trip);
    }
    // An explained gap that was typed on the trip itself does not go with the rows.
    const bool rowsExplainedGaps = !sum(store.load(jurisdictionRowsOf(trip)), "jexgaps").isZero();
    store.transaction([&] {
        store.remove(jurisdictionRowsOf(trip));
        store.save(rows);
    });
    const Decimal audited = sum(rows, "jmilesaud");
    trip.set({{"milesaud", audited}, {"cummissm", audited}});
    if (rowsExplainedGaps)
        totalGaps(trip, rows);
}

void updatemiles(Record& row) {
    row.set("jmissmiles", row.number("jmilesaud") - row.number("jmilesrep"));
}

void totalMiles(Record& trip, const Records& rows) {
    trip.set({{"milesrep", sum(rows, "jmilesrep")}, {"milesaud", sum(rows, "jmilesaud")}});
}

void totalGaps(Record& trip, const Records& rows) {
    const Decimal explained = sum(rows, "jexgaps");
    trip.set({{"exgaps", explained}, {"unexgaps", trip.number("totgaps") - explained}});
}

} // namespace ordavo::survey

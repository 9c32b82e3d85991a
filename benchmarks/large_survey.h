/*
 * Fills a store with a survey audit big enough for timings, and offers it as a ready installation
 * in a temporary folder. The values are worked out from the trip's number, without chance, so that
 * each filling has the same ones. The audit is chosen in the context before any trip is added,
 * because the rows take their audit key from there.
 */
#pragma once

#include "ordavo/survey/trip_miles.h"
#include "ordavo/survey/trips.h"
#include "ordavo/ui/workspace.h"

#include <QTemporaryDir>

namespace bench {

/// 10,000 trips, each with a gap, five jurisdictions and a purchase in each.
inline void addLargeSurvey(ordavo::Store& store, ordavo::Context& context) {
    using namespace ordavo;
    using namespace ordavo::survey;
    constexpr int trips = 10'000, units = 200;
    context.chooseAudit(store.insert("taxpayer", {{"name", "Large Freight"}}));
    for (int number = 0; number < trips; ++number) {
        // Four equal blocks of trips, numbered 0 to 3: trip 2,500 is the first of block 1.
        const int sample = number * 4 / trips;
        // The last day of the block's quarter: 31 March 2024 for block 0 and 31 December 2024 for
        // block 3.
        const QDate quarter = QDate(2024, 4, 1).addMonths(3 * sample).addDays(-1);
        // A unit comes round again every 200 trips, when the odometer's start has risen by 1,000.
        // Its trip before covered 950, which leaves a gap of 50.
        const Record trip = store.insert("if_mlsrv", {{"taxpayerid", context.gauditid},
                                                      {"sampleperiod", sample + 1},
                                                      {"unitno", QString::number(number * 7 % units)},
                                                      {"tripno", QString::number(number)},
                                                      {"fueltype", "Diesel"},
                                                      {"tripqtr", quarter},
                                                      {"tripdate", quarter.addDays(number / units - 60)},
                                                      {"tripenddate", quarter.addDays(number / units - 60)},
                                                      {"begodom", number * 5},
                                                      {"endodom", number * 5 + 950},
                                                      {"milesaud", 950}});
        for (const char* code : {"TX", "NM", "AZ", "NV", "OR"}) {
            // Five lines of 190 audited miles add up to the trip's 950.
            Record row =
                Store::create("if_missm", {{"jjurisdict", code}, {"jmilesrep", number % 191}, {"jmilesaud", 190}});
            attachToTrip(row, trip);
            store.save(row);
            // The code after the trip's number keeps document numbers apart within a trip, as in
            // 12TX and 12NM. The gallons run from 20.00 to 39.99.
            store.insert("if_fuelp", {{"taxpayerid", context.gauditid},
                                      {"tripkeyid", trip.keyid()},
                                      {"sampleperiod", sample + 1},
                                      {"unitno", trip["unitno"]},
                                      {"fueltype", "Diesel"},
                                      {"retperiod", quarter},
                                      {"datepur", trip["tripdate"]},
                                      {"jurisdict", code},
                                      {"city", "Sampleton"},
                                      {"name", "Truck Stop"},
                                      {"documentno", QString::number(number) + code},
                                      {"nogalaud", Decimal::fromScaled(2'000 + number % 2'000, 2)}});
        }
        chooseTrip(trip, context);
    }
}

/// A throw-away installation whose current audit is the large survey.
struct SurveyInstallation {
    SurveyInstallation() {
        store.transaction([this] { addLargeSurvey(store, context); });
    }

    // The order of the members matters: the store's file lies in home, and the workspace takes the
    // store, context and desktop. Destruction runs backwards, so the folder goes last.
    QTemporaryDir home;
    ordavo::Store store{home.filePath("survey.sqlite")};
    ordavo::Context context;
    ordavo::Desktop desktop;
    ordavo::Workspace workspace{store, context, ordavo::Paths(home.path()), desktop};
};

} // namespace bench

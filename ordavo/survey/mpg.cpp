/*
 * Sums audited trip miles and audited gallons into one map, then builds a row for each key with
 * its miles per gallon and whether the range accepts it. Both calls of addUp feed the same map, so
 * a unit with miles but no fuel, or the reverse, still gets a row. rateMpg reads the totals back
 * from the record, so they must be set before it runs.
 */
#include "ordavo/survey/mpg.h"

#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <map>
#include <tuple>

namespace ordavo::survey {
namespace {

struct UnitTotals {
    QString fuelType; ///< As it was first spelt.
    Decimal miles, gallons;
};

/// By fuel code, return period and unit.
using Totals = std::map<std::tuple<QString, QDate, QString>, UnitTotals>;

void addUp(Store& store, Query rows, FieldName period, FieldName quantity, Decimal UnitTotals::*total, Totals& totals) {
    store.forEach(rows.only({"fueltype", period, "unitno", quantity}), [&](const Record& row) {
        // Grouping goes by the fuel's code, so spellings that share a code share a total, under
        // the text of the first row met.
        const auto [unit, isNew] = totals.try_emplace({row.code("fueltype"), row.date(period), row.text("unitno")});
        if (isNew)
            unit->second.fuelType = row.text("fueltype").trimmed();
        unit->second.*total += row.number(quantity);
    });
}

} // namespace

void rateMpg(Record& row, MpgRange range) {
    const Decimal miles = row.number("totmiles");
    const Decimal gallons = row.number("totfuel");
    const bool isKnown = miles > 0 && gallons > 0;
    // The rounded figure is the one held to the range: 649.6 miles on 100 gallons is 6.496,
    // becomes 6.50 and passes a minimum of 6.50.
    const Decimal mpg = isKnown ? (miles / gallons).rounded(2) : 0;
    row.set({{"mpg", mpg},
             {"accmpg", isKnown && range.minimum <= mpg && mpg <= range.maximum},
             {"minmpg", range.minimum},
             {"maxmpg", range.maximum}});
}

void transferSample(Store& store, const Context& context, MpgRange range) {
    Totals totals;
    addUp(store, view("v_if_mlsrv", context), "tripqtr", "milesaud", &UnitTotals::miles, totals);
    addUp(store, view("v_if_fuelp", context), "retperiod", "nogalaud", &UnitTotals::gallons, totals);

    Records rows;
    for (const auto& [key, unit] : totals) {
        if (unit.miles.isZero() && unit.gallons.isZero())
            continue;
        const auto& [fuelCode, returnPeriod, unitNumber] = key;
        rows.push_back(Store::create("if_mpg", {{"taxpayerid", context.gauditid},
                                                {"fueltype", unit.fuelType},
                                                {"retperiod", returnPeriod},
                                                {"unitno", unitNumber},
                                                {"totmiles", unit.miles},
                                                {"totfuel", unit.gallons}}));
        rateMpg(rows.back(), range);
    }
    store.transaction([&] {
        // Removal comes first, as it could otherwise take the new rows too.
        store.remove(view("v_if_mpg", context));
        store.save(rows);
    });
}

} // namespace ordavo::survey

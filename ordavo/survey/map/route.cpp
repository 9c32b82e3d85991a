/*
 * Converts the miles of a measured route into whole miles under the audit's own jurisdiction codes
 * and writes them to a trip. The rows from milesByState have the shape that createdetails expects
 * for its miles, and createdetails replaces the trip's jurisdiction rows with them. Two lookups
 * beside this path compare jurisdictions and fuel types with what the returns list.
 */
#include "ordavo/survey/map/route.h"

#include "ordavo/core/jurisdiction_codes.h"
#include "ordavo/core/text.h"
#include "ordavo/store/views.h"
#include "ordavo/survey/map/route_points.h"
#include "ordavo/survey/quarter_lines.h"
#include "ordavo/survey/trip_miles.h"

namespace ordavo::survey {

TablePtr milesTable() {
    static const TablePtr shape = makeTable("cvmiles", {field::text("jur", 2), field::number("nontollm"),
                                                        field::number("tollmiles"), field::number("totmiles")});
    return shape;
}

QString codeForTrip(Store& store, const Record& trip, const QString& mapCode) {
    return codeAsReported(store, trip.text("taxpayerid"), trip.date("tripqtr"), standardCode(mapCode));
}

Records milesByState(Store& store, const Record& trip, const Route& route) {
    // The division is done in Decimal, as an int would drop the tenth before rounding: 1236 tenths
    // become 124 miles, not 123. Since each column is rounded separately, 10.4 and 10.4 show as 10
    // and 10 beside a total of 21.
    const auto wholeMiles = [](int tenths) { return (Decimal(tenths) / 10).rounded(); };
    Records rows;
    for (const RoutedMiles& miles : route.miles) {
        rows.push_back(Record(milesTable(), {{"jur", codeForTrip(store, trip, miles.code)},
                                             {"nontollm", wholeMiles(miles.nonToll)},
                                             {"tollmiles", wholeMiles(miles.toll)},
                                             {"totmiles", wholeMiles(miles.total)}}));
    }
    return rows;
}

QStringList unreportedJurisdictions(Store& store, const Context& context, const Record& trip, QStringList codes) {
    const QStringList reported = reportedJurisdictions(store, context, trip.date("tripqtr"));
    if (!context.isIftaAudit() || reported.isEmpty())
        return {};
    // Codes are compared as they stand, so they must already be in the form that the returns use,
    // as codeForTrip gives it.
    codes.removeIf([&](const QString& code) { return reported.contains(code); });
    return codes;
}

QString fuelTypeOfReturn(Store& store, const Context& context) {
    const QString wanted = normalized(context.gfueltype);
    QStringList filed;
    for (const Record& quarter : store.load(view("v_if_qtr", context).where("retperiod", context.gquarterid))) {
        if (quarter.code("fueltype").startsWith(wanted))
            filed << quarter.code("fueltype");
    }
    // If D is wanted and the returns have DB and D, the exact D wins; with DB and DX the first one
    // loaded is taken. Without a match the wanted type is returned as it is.
    return filed.isEmpty() || filed.contains(wanted) ? wanted : filed.first();
}

// Needs at least one point, because the first and the last give the trip its ends. The reported
// miles are the sum of the rounded totals, so they agree with the rows passed on below.
void createdetails(Store& store, Record& trip, const Records& points, const QString& directions, const Records& miles) {
    trip.set({{"drivinst", directions},
              {"tripdesc", describe(points)},
              {"deppoint", placeOf(points.front()).city},
              {"arvpoint", placeOf(points.back()).city},
              {"milesrep", sum(miles, "totmiles")}});
    std::vector<JurisdictionMiles> totals;
    for (const Record& row : miles)
        totals.push_back({row.code("jur"), row.number("totmiles")});
    replaceTripRows(store, trip, totals, MilesSource::TripMap);
}

} // namespace ordavo::survey

#include "ordavo/survey/map/route.h"

#include "ordavo/core/jurisdiction_codes.h"
#include "ordavo/survey/map/route_points.h"
#include "ordavo/survey/quarter_lines.h"
#include "ordavo/survey/trip_miles.h"

namespace ordavo::survey {

TablePtr milesTable() {
    static const TablePtr shape = makeTable("cvmiles", {field::text("jur", 2), field::number("nontollm"),
                                                        field::number("tollmiles"), field::number("totmiles")});
    return shape;
}

Records milesByState(Store& store, const Record& trip, const Route& route) {
    const auto wholeMiles = [](int tenths) { return (Decimal(tenths) / 10).rounded(); };
    Records rows;
    for (const RoutedMiles& miles : route.miles) {
        rows.push_back(Record(milesTable(), {{"jur", codeAsReported(store, trip.text("taxpayerid"),
                                                                    trip.date("tripqtr"), standardCode(miles.code))},
                                             {"nontollm", wholeMiles(miles.nonToll)},
                                             {"tollmiles", wholeMiles(miles.toll)},
                                             {"totmiles", wholeMiles(miles.total)}}));
    }
    return rows;
}

QStringList unreportedJurisdictions(Store& store, const Context& context, const Record& trip, const Records& miles) {
    const QStringList reported = reportedJurisdictions(store, context, trip.date("tripqtr"));
    QStringList missing;
    if (!context.isIftaAudit() || reported.isEmpty())
        return missing;
    for (const Record& row : miles) {
        if (!reported.contains(row.code("jur")))
            missing << row.code("jur");
    }
    return missing;
}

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

/*
 * Compares fuel purchases with the trips of the same truck and returns a line for each purchase
 * that does not fit. loadTrips gathers the trips by unit with the jurisdictions they passed
 * through, tripOn finds the trip under way on the day of purchase, and finding words the result.
 * Say unit 12 was on a trip from 3 to 7 March through OH and IN: fuel bought in KY on 5 March is
 * reported as outside the trip, and fuel bought on 9 March as having no trip.
 */
#include "ordavo/reports/ifta/fuel_to_trips.h"

#include "ordavo/core/dates.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <algorithm>

namespace ordavo::reports {
namespace {

struct Trip {
    QDate first, last;
    QString keyid;
    QStringList jurisdictions;
};

using TripsByUnit = QHash<QString, std::vector<Trip>>;

// The jurisdictions are collected first, by trip key, so that each trip can take its list as it is
// read. A trip with none gets an empty list, and a purchase matched to it is then reported.
TripsByUnit loadTrips(Store& store, const Context& context) {
    QHash<QString, QStringList> routes;
    store.forEach(ofAudit("if_missm", context.gauditid).only({"tripkeyid", "jjurisdict"}),
                  [&](Record&& row) { routes[row.text("tripkeyid")].append(row.code("jjurisdict")); });
    TripsByUnit trips;
    store.forEach(view("v_if_mlsrv", context).only({"keyid", "unitno", "tripdate", "tripenddate"}), [&](Record&& trip) {
        trips[trip.code("unitno")].push_back(
            {trip.date("tripdate"), trip.date("tripenddate"), trip.keyid(), routes.value(trip.keyid())});
    });
    return trips;
}

// Both end days count as part of the trip. Where trips overlap, the first one loaded decides. The
// result points into the given list, and is null when no trip covers the day.
const Trip* tripOn(QDate day, const std::vector<Trip>& trips) {
    const auto found =
        std::ranges::find_if(trips, [&](const Trip& trip) { return trip.first <= day && day <= trip.last; });
    return found == trips.end() ? nullptr : &*found;
}

QString finding(const Record& purchase, bool hasTrip) {
    const QString jurisdiction = purchase.text("jurisdict");
    const QString fault = hasTrip ? "A trip was found, but " + jurisdiction + " was not part of it"
                                  : "A trip for this truck was not found!   Fuel Purchase JUR = " + jurisdiction;
    return fault + " fuel date " + dateText(purchase.date("datepur")) + " Location " + purchase.text("city").trimmed() +
           "  Unitno: " + purchase.text("unitno").trimmed();
}

} // namespace

Records checkFuelToTrips(Store& store, Context& context) {
    static const TablePtr billing =
        makeTable("billing", {field::number("lineno"), field::memo("item"), field::number("cost", 2)});
    TripsByUnit trips = loadTrips(store, context);
    Records lines;
    store.forEach(view("v_if_fuelp", context).only({"jurisdict", "datepur", "unitno", "city"}), [&](Record&& purchase) {
        const QString jurisdiction = purchase.code("jurisdict");
        const QString unit = purchase.code("unitno");
        const QDate day = purchase.date("datepur");
        // A purchase without jurisdiction, unit or valid date cannot be compared and gives no
        // line.
        if (jurisdiction.isEmpty() || unit.isEmpty() || !day.isValid())
            return;
        // A unit without trips gets an empty list here, so tripOn returns null.
        const Trip* trip = tripOn(day, trips[unit]);
        // Set for a purchase that fits as well, so after the check the context holds the key of
        // the last trip matched.
        if (trip)
            context.gtripid = trip->keyid;
        // Lines are numbered from 1 by findings and not by purchases: if the second of three
        // purchases fits, the others become 1 and 2.
        if (!trip || !trip->jurisdictions.contains(jurisdiction))
            lines.push_back(Record(billing, {{"lineno", lines.size() + 1}, {"item", finding(purchase, trip)}}));
    });
    return lines;
}

} // namespace ordavo::reports

/*
 * Makes the trip, fuel and bulk tank surveys of the sample audit. addSurveys picks two quarters
 * and has surveyUnit drive a chain of trips for each of four units; driveRoute gives a trip its
 * miles by jurisdiction, and buyFuel its receipts, based on those miles. surveyYardTank then
 * follows one tank through all quarters. Reported and audited figures differ here and there, which
 * gives the survey its errors. transferSample comes last and gets no records, so everything must
 * be saved by then.
 */
#include "ordavo/sample/carrier.h"
#include "ordavo/store/store.h"
#include "ordavo/survey/bulk_fuel.h"
#include "ordavo/survey/mpg.h"
#include "ordavo/survey/purchases.h"
#include "ordavo/survey/trip_miles.h"
#include "ordavo/survey/trips.h"

namespace ordavo::sample {
namespace {

constexpr int samplePeriods = 2;
constexpr int tripsOfEachUnit = 6;
// These must be numerals, since addSurveys turns them into numbers to set the odometer.
constexpr const char* units[] = {"101", "104", "107", "112"};
constexpr const char* vendors[] = {"Crossroads Travel Plaza", "Prairie Fuel Stop", "Mile Marker Oil Co."};

QString townIn(const QString& jurisdiction) {
    static const QHash<QString, QString> towns{{"IL", "Peoria"},   {"IA", "Des Moines"}, {"IN", "Lafayette"},
                                               {"MO", "Columbia"}, {"NE", "Lincoln"},    {"OH", "Dayton"},
                                               {"WI", "Madison"},  {"KY", "Lexington"},  {"MN", "Rochester"},
                                               {"KS", "Salina"},   {"CO", "Pueblo"}};
    // A code without an entry gets the town of the carrier's own address.
    return towns.value(jurisdiction, "Sampleton");
}

QString placeIn(const QString& jurisdiction) {
    return townIn(jurisdiction) + ", " + jurisdiction;
}

/// Now and then the driver wrote down fewer miles than the route has.
Records driveRoute(const Record& trip, const QStringList& route, Dice& dice) {
    Records rows;
    for (const QString& jurisdiction : route) {
        const int miles = dice.between(90, 290);
        // About one leg in three falls short, by 4 to 22 miles: of 200 miles driven, 190 might be
        // reported. The second draw is made only when the first one hits, so the number of draws
        // varies from leg to leg.
        const int unreported = dice.between(1, 3) == 1 ? dice.between(4, 22) : 0;
        Record row = Store::create("if_missm", {{"jjurisdict", jurisdiction},
                                                {"jmilesrep", miles - unreported},
                                                {"jmilesaud", miles},
                                                {"jmilesmap", miles},
                                                {"cattype", unreported > 0 ? "Routing" : ""}});
        survey::attachToTrip(row, trip);
        survey::updatemiles(row);
        rows.push_back(std::move(row));
    }
    return rows;
}

/// The trip's fuel is bought in equal shares along the route; a few receipts show less than was claimed.
void buyFuel(Store& store, const Record& trip, const QStringList& route, Dice& dice) {
    // Needs the trip's audited miles, so totalMiles must have run. A trip of 620 miles takes 100
    // gallons, or 33.33 at each of three stops before the draw varies it.
    const Decimal share = trip.number("milesaud") / 6.2_d / route.size();
    for (const QString& jurisdiction : route) {
        const Decimal gallons = (share * dice.percent(92, 108)).rounded(2);
        // About one receipt in eight is claimed 2 to 9 gallons too high; the audited gallons stay
        // at what was bought.
        const int overstated = dice.between(1, 8) == 1 ? dice.between(2, 9) : 0;
        // The odometer readings lie 35, 145 and 255 miles into the trip. They stay below its end
        // because each leg has at least 90 miles, and they differ because a route names no
        // jurisdiction twice.
        store.insert("if_fuelp", {{"taxpayerid", trip["taxpayerid"]},
                                  {"tripkeyid", trip["keyid"]},
                                  {"retperiod", trip["tripqtr"]},
                                  {"fueltype", trip["fueltype"]},
                                  {"sampleperiod", trip["sampleperiod"]},
                                  {"unitno", trip["unitno"]},
                                  {"datepur", trip["tripdate"]},
                                  {"odomread", trip.number("begodom") + route.indexOf(jurisdiction) * 110 + 35},
                                  {"jurisdict", jurisdiction},
                                  {"city", townIn(jurisdiction)},
                                  {"name", vendors[dice.between(0, int(std::size(vendors)) - 1)]},
                                  {"documentno", QString::number(dice.between(100'000, 999'999))},
                                  {"nogallons", gallons + overstated},
                                  {"nogalaud", gallons},
                                  {"pricepergallon", Decimal::fromScaled(dice.between(349, 419) * 10 + 9, 3)},
                                  {"cattype", overstated > 0 ? "Clerical" : ""}});
    }
}

/// From home through two other jurisdictions, the nearer ones more often.
QStringList routeOut(const Carrier& carrier, Dice& dice) {
    const int last = int(carrier.jurisdictions.size()) - 1;
    // Places 1 to 4 are the nearer group, 5 to 11 the farther one, both cut to the end of the
    // list. With three jurisdictions both draws may land on the last; the duplicate is then
    // dropped and the route has two stops. With one, it is home alone.
    QStringList route{carrier.jurisdictions.first(), carrier.jurisdictions[std::min(dice.between(1, 4), last)],
                      carrier.jurisdictions[std::min(dice.between(5, 11), last)]};
    route.removeDuplicates();
    return route;
}

/// Three round trips in the quarter's middle month. `trip` is the first one, as far as it is known.
void surveyUnit(Store& store, Record trip, const Carrier& carrier, Dice& dice) {
    Records trips;
    QStringList route;
    for (int number = 0; number < tripsOfEachUnit; ++number) {
        // Even trips go out on a new route and odd ones take the same route back, so each pair
        // ends at home.
        route = number % 2 == 0 ? routeOut(carrier, dice) : QStringList(route.rbegin(), route.rend());
        const QDate start = trip.date("tripdate").addDays(dice.between(1, 3));
        // Miles missing between two trips, so the first trip has none. The gap is added to the
        // starting odometer below, and half of it is entered as explained: 25 gives 12.
        const int gap = number > 0 && dice.between(1, 6) == 1 ? dice.between(12, 60) : 0;
        trip.set({{"tripno", QString("PL-%1").arg(dice.between(10'000, 99'999))},
                  {"tripdate", start},
                  {"tripenddate", start.addDays(1)},
                  {"deppoint", placeIn(route.first())},
                  {"arvpoint", placeIn(route.last())},
                  {"tripdesc", "By way of " + route.join(", ") + "."},
                  {"begodom", trip.number("begodom") + gap}});
        Records rows = driveRoute(trip, route, dice);
        // Set before totalMiles, so that the rows are complete when they are added up.
        rows.front().set("jexgaps", gap / 2);
        survey::totalMiles(trip, rows);
        // A second step because these fields need the audited miles from totalMiles; the elapsed
        // miles in turn need the closing odometer set here.
        trip.set({{"cummissm", trip["milesaud"]},
                  {"exgaps", gap / 2},
                  {"endodom", trip.number("begodom") + trip.number("milesaud")}});
        survey::measureElapsedMiles(trip);
        store.save(rows);
        buyFuel(store, trip, route, dice);

        trips.push_back(trip);
        // The new trip holds only the taxpayer. continueFrom has to supply the rest from the trip
        // before it, including the date and odometer that the next pass reads.
        trip = Store::create("if_mlsrv", {{"taxpayerid", trip["taxpayerid"]}});
        survey::continueFrom(trip, trips.back());
    }
    // Looks at the whole chain of trips, which is why they are collected and saved only after the
    // loop.
    survey::recalculateGaps(trips);
    store.save(trips);
}

void surveyYardTank(Store& store, const Context& context, const Carrier& carrier, Dice& dice) {
    // Opening stock of the first quarter; after that each quarter opens with what the one before
    // left.
    Decimal inventory = 2'400;
    for (const QDate period : carrier.returnPeriods) {
        const Decimal delivered = dice.between(14, 18) * 500;
        const Decimal remaining = dice.between(1'800, 3'100);
        const Decimal inYard = dice.between(60, 140);
        // The reported use is the true use less a small error. With 2,400 on hand, 8,000
        // delivered, 2,500 left and 100 used in the yard, 7,800 went into trucks; a draw of 40
        // reports 7,760, a draw of -25 reports 7,825.
        Record tank = Store::create(
            "if_bulkf", {{"taxpayerid", context.gauditid},
                         {"sampleperiod", 1},
                         {"bfquarter", period},
                         {"purchasedate", period.addMonths(-2)},
                         {"bfjur", carrier.jurisdictions.first()},
                         {"fueltype", carrier.fuels.first()},
                         {"taxfreeorpaid", "Tax Paid"},
                         {"tankid", "Yard tank"},
                         {"openinv", inventory},
                         {"bulkrecpts", delivered},
                         {"closeinv", remaining},
                         {"nonhwy", inYard},
                         {"bulkuserpt", inventory + delivered - remaining - inYard - dice.between(-25, 110)}});
        survey::balanceTank(tank);
        store.save(tank);
        inventory = remaining;
    }
}

} // namespace

void addSurveys(Store& store, const Context& context, const Carrier& carrier) {
    Dice dice(6);
    // With eight quarters the samples take places 2 and 6. The place stays inside the list for any
    // length above zero; with a single quarter both samples use it.
    for (int sample = 1; sample <= samplePeriods; ++sample) {
        // One quarter from the middle of each half of the audit period.
        const QDate period =
            carrier.returnPeriods[carrier.returnPeriods.size() * (2 * sample - 1) / (2 * samplePeriods)];
        for (const char* unit : units) {
            // The second sample lies 98,000 miles on, far more than the draw can make up, so a
            // unit's odometer does not run backwards. Unit 101 starts its first sample between
            // 330,300 and 339,300.
            const Decimal odometer = QString(unit).toInt() * 2'300 + sample * 98'000 + dice.between(0, 9'000);
            surveyUnit(store,
                       Store::create("if_mlsrv", {{"taxpayerid", context.gauditid},
                                                  {"sampleperiod", sample},
                                                  {"tripqtr", period},
                                                  {"tripdate", period.addMonths(-2)},
                                                  {"fueltype", carrier.fuels.first()},
                                                  {"unitno", unit},
                                                  {"begodom", odometer}}),
                       carrier, dice);
        }
    }
    for (const QString& jurisdiction : carrier.jurisdictions)
        survey::learnName(store, "city", "cityname", townIn(jurisdiction));
    for (const char* vendor : vendors)
        survey::learnName(store, "vendor", "vendorname", vendor);
    surveyYardTank(store, context, carrier, dice);
    // The 6.2 is the same miles per gallon that buyFuel uses to work out the fuel.
    survey::transferSample(store, context, {5, 6.2_d});
}

} // namespace ordavo::sample

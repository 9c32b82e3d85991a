/*
 * Plans where a truck should buy fuel on a routed trip and stores the plan in the trip. Stations
 * near the route are filtered by facilities and price, turned into a PurchaseProblem in whole
 * miles, and solved. The station list, the problem's stations and the purchases share one index,
 * so their order must not change between these steps. Each failure returns false with its reason
 * in `message`.
 */
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/fuel/purchase_solver.h"
#include "cartavel/routing/fuel/route_stations.h"
#include "cartavel/routing/trip/trip.h"

#include <cmath>

namespace cartavel {
namespace {

// In tenths of a mile, as GetMiles() gives them, so this is 10,000 miles.
constexpr int longestTrip = 100'000;
constexpr size_t mostListedStations = 5000;
constexpr size_t mostCandidates = 499;
constexpr size_t mostPurchases = 50;

// Rounds halves up: 14 tenths give 1 mile, 15 give 2.
int wholeMiles(int tenths) {
    return (tenths + 5) / 10;
}

/// The options hold hundredths, which single precision misses by enough to lose a mile of range.
double inHundredths(float value) {
    // 6.1 held as a float is about 6.0999999; times 100 and rounded it is 610, which gives the
    // double nearest 6.1.
    return std::round(value * 100.0) / 100;
}

/// Without stations.
PurchaseProblem truckOf(const CTrip& trip) {
    const FuelOptions& truck = trip.fuelOptions;
    return {.miles = wholeMiles(trip.GetMiles()),
            .mpg = inHundredths(truck.Mpg),
            .startFuel = double(truck.StartFuel),
            .endFuel = double(truck.EndFuel),
            .minFuel = double(truck.MinFuel),
            .maxFuel = double(truck.MaxFuel),
            .minPurchase = double(truck.MinFuelPurchase)};
}

PurchaseProblem problemOf(const CTrip& trip, const std::vector<FuelStationEntry>& stations, bool exTax) {
    PurchaseProblem problem = truckOf(trip);
    for (const FuelStationEntry& station : stations)
        problem.stations.push_back({wholeMiles(station.distance), exTax ? station.exTaxPrice : station.retailPrice});
    return problem;
}

// Needs at least one station, since the averages divide by the count. They are plain means over
// all candidates, not weighted by gallons.
FuelPlan planOf(std::vector<FuelStationEntry> stations, const PurchaseProblem& problem, const Purchases& purchases) {
    FuelPlan plan;
    double retail = 0, exTax = 0;
    for (int index = 0; FuelStationEntry & station : stations) {
        station.gallons = float(purchases[index]);
        station.cost = float(purchases[index] * problem.stations[index].price);
        // Gallons and cost are set above because this stores a copy; the increment moves on to the
        // next station's entry.
        if (purchases[index++] > 0)
            plan.purchases.push_back(station);
        retail += station.retailPrice;
        exTax += station.exTaxPrice;
    }
    plan.averageRetail = float(retail / problem.stationCount());
    plan.averageExTax = float(exTax / problem.stationCount());
    plan.stations = std::move(stations);
    return plan;
}

} // namespace

std::vector<RouteStationEntry> CFuelOptimizer::ListStationsOnRoute(const CTrip& trip,
                                                                   const Terminals& terminals) const {
    constexpr int metresPerMile = 1609;
    if (data_.truckStops.GetMaxTSID() == 0)
        return {};
    // Half a mile gives int(0.5 * 1609) = 804 metres.
    const int reach = int(inHundredths(trip.fuelOptions.DistanceOOR) * metresPerMile);
    auto stations =
        CollectRouteStations(trip, data_.roads, reach, [&](int road) { return ReadRoadStations(road, terminals); });
    // The list is in travel order, so a cut drops the stations farthest along.
    stations.resize(std::min(stations.size(), mostListedStations));
    return stations;
}

bool CFuelOptimizer::OptimizeTripFuel(CTrip& trip, const Terminals& terminals, QString& message) const {
    const auto fail = [&](const QString& reason) {
        message = reason;
        return false;
    };
    // The old plan goes before any check, so most failures below leave the trip without one.
    trip.fuelPlan = {};
    trip.stationIconsDirty = true;
    if (!IsInitialized())
        return fail(whyNotInitialized());
    if (trip.GetMiles() > longestTrip)
        return fail("Trip too long to perform fuel optimization.");
    if (trip.legCount() == 0)
        return fail("Trip has no route.  Generate the trip before fuel optimization.");
    if (!data_.truckStops.IsOpen()) {
        return fail(
            QString(data_.truckStops.IsDamaged() ? "Truck stop file %1 is damaged" : "Truck stop file %1 not found")
                .arg(CTruckStopDatabase::fileName));
    }
    // Tested before any station is looked up, because later arithmetic divides by mpg.
    if (const auto unsound = truckOf(trip).unsoundSetting())
        return fail(*unsound);

    std::vector<RouteStationEntry> candidates = ListStationsOnRoute(trip, terminals);
    // A station for which no head is found is kept; the facility filter applies only to those with
    // one.
    std::erase_if(candidates, [&](const RouteStationEntry& station) {
        const TruckStopHead* head = data_.truckStops.ReadTruckStopHead(station.stationId);
        return head && !head->MatchesMasks(trip.fuelOptions.facilities);
    });
    if (candidates.size() > mostCandidates)
        return fail("Cannot optimize a trip with more than 500 Truck Stops.  Please reduce the length of the Trip.");

    std::vector<FuelStationEntry> priced;
    for (const RouteStationEntry& station : candidates) {
        const auto price = [&](bool exTax) { return GetStationPrice(station.stationId, exTax, &trip, terminals); };
        // The tax setting picks the price that must be above 0, but both prices are stored for the
        // averages.
        if (price(data_.ExcludeTaxSetting) > 0)
            priced.push_back({station, 0, price(false), price(true)});
    }
    if (priced.empty())
        return fail("No Truck Stops matching your description found along lane.  Unable to produce a list of "
                    "recomended fuel purchases.");

    const PurchaseProblem problem = problemOf(trip, priced, data_.ExcludeTaxSetting);
    // obstacle() reads the first and last station, so the check for an empty list has to come
    // first.
    if (const auto obstacle = problem.obstacle())
        return fail(*obstacle);
    // The quick heuristic's plan is kept if it meets every rule; otherwise a full search is tried.
    const Purchases purchases = unlessBroken(problem, choosePurchases(problem));
    FuelPlan plan = planOf(std::move(priced), problem, purchases);
    if (plan.purchases.size() > mostPurchases)
        return fail(unableToOptimize);
    // Stored before the last test: a plan that breaks a rule stays in the trip although the call
    // then returns false with a message.
    trip.fuelPlan = std::move(plan);
    message.clear();
    return problem.isSolvedBy(purchases) || fail(unableToOptimize);
}

} // namespace cartavel

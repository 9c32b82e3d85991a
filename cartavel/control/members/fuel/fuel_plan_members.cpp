/*
 * Plans fuel purchases for the current trip and lets containers read the plan back, and also
 * averages prices or solves a purchase problem from figures the caller supplies.
 * DoFuelOptimization works on the trip's fuelPlan, and the count and fetch functions then read its
 * two station lists by one-based number. The other members take their input from the route or the
 * arguments and leave that plan alone. Prices go out in thousandths of a dollar, costs in cents
 * and off-route distances in tenths of a mile.
 */
#include "cartavel/control/columns.h"
#include "cartavel/control/control_state.h"
#include "cartavel/routing/fuel/average_price.h"
#include "cartavel/routing/fuel/purchase_solver.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

/// Halves up; a value beyond the type stops at its limit.
template <class Integer>
Integer rounded(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Adding a half and then cutting off the fraction turns 2.5 into 3 and 2.4 into 2. The clamp
    // has to come before the cast, since casting an out-of-range double to an integer is
    // undefined. NaN would pass through the clamp, so it is caught first.
    return std::isnan(value) ? 0 : Integer(std::clamp<double>(value + 0.5, Limits::min(), Limits::max()));
}

// 3.459 gives 3459. A short ends at 32767, so anything above 32.767 dollars is reported as that.
short thousandths(float dollars) {
    return rounded<short>(dollars * 1000.0);
}

/// Truncates, but not by what single precision alone has lost.
int cents(float dollars) {
    // The 0.5 taken off cancels the one that rounded adds, which leaves truncation: 0.299 gives
    // 29. The factor just above 1 makes up for float error: 0.29 is held as about 0.28999999, and
    // without it 28.999999 would be cut to 28 instead of giving 29.
    return rounded<int>(dollars * 100.0 * (1 + std::numeric_limits<float>::epsilon()) - 0.5);
}

// Cuts off the fraction instead of rounding, so a station 0.19 mile off the route reports 1.
short offRouteTenths(const RouteStationEntry& station) {
    return short(station.offRouteMetres * tenthsOfMilePerMetre);
}

// Without a trip it returns 0 and writes none of the outputs. Otherwise the message is written on
// success as well as on failure, so the result, not the text, tells whether a plan was made.
short DoFuelOptimization(CMapEngine& engine, Out<QString> error, Out<short> averageRetail, Out<short> averageExTax) {
    CTrip* trip = engine.GetTrip();
    if (!trip)
        return 0;
    QString message;
    const bool planned = engine.data().fuel.OptimizeTripFuel(*trip, engine.terminals(), message);
    error = message;
    // After a failed run both averages are reported as zero, whatever the plan still holds.
    averageRetail = thousandths(planned ? trip->fuelPlan.averageRetail : 0);
    averageExTax = thousandths(planned ? trip->fuelPlan.averageExTax : 0);
    return planned;
}

using StationList = std::vector<FuelStationEntry> FuelPlan::*;

// The list is a template argument, so the purchases and the full station list share this code, as
// they do in fetchFrom.
template <StationList list>
short countOf(CTrip& trip) {
    return short((trip.fuelPlan.*list).size());
}

// Numbers run from 1 to the matching count. Outside that range, or without a trip, the result is 0
// and the outputs stay untouched.
template <StationList list>
short fetchFrom(CMapEngine& engine, short number, Out<short> gallons, Out<short> price, Out<short> priceLessTax,
                Out<int> cost, Out<QString> name, Out<QString> location, Out<QString> state, Out<short> offRoute,
                Out<int> fromOrigin, Out<int> tsid) {
    const CTrip* trip = engine.GetTrip();
    if (!trip || number < 1 || number > std::ssize(trip->fuelPlan.*list))
        return 0;
    const FuelStationEntry& entry = (trip->fuelPlan.*list)[number - 1];
    gallons = rounded<short>(entry.gallons);
    price = thousandths(entry.retailPrice);
    priceLessTax = thousandths(entry.exTaxPrice);
    cost = cents(entry.cost);
    offRoute = offRouteTenths(entry);
    fromOrigin = entry.distance;
    tsid = entry.stationId;

    // The names come from the station record, looked up by id. If there is no such record the
    // texts are empty and the result is 0, although the figures above have already been written.
    const auto station = engine.GetStationRecord(entry.stationId);
    name = station ? station->Name : QString();
    location = station ? station->Location + ' ' + station->city : QString();
    state = station ? station->State : QString();
    return station.has_value();
}

short GetListofTSOnRoute(CMapEngine& engine, OutArray<int> tsids, OutArray<int> distances, OutArray<int> offRoute) {
    const CTrip* trip = engine.GetTrip();
    if (!trip)
        return 0;
    const auto stations = engine.data().fuel.ListStationsOnRoute(*trip, engine.terminals());
    if (stations.empty())
        return 0;
    // The three arrays run in parallel: one index means the same station in each. They are written
    // only when at least one station was found.
    tsids = column(stations, &RouteStationEntry::stationId);
    distances =
        column(stations, [&](const RouteStationEntry& station) { return engine.outDistance(station.distance); });
    offRoute = column(stations, offRouteTenths);
    return short(stations.size());
}

// The result doubles as a status: -1 for an argument not given, 0 for one that is no list of
// integers, and -2 when the lists yield no average. Any other value is the average, rounded.
int GetAveragePrice(CMapEngine&, const QVariant& distanceArray, const QVariant& priceArray) {
    constexpr int missingArgument = -1;
    constexpr int noAverage = -2;
    if (!distanceArray.isValid() || !priceArray.isValid())
        return missingArgument;
    const auto distances = valueAs<std::vector<int>>(distanceArray);
    const auto prices = valueAs<std::vector<int>>(priceArray);
    if (!distances || !prices)
        return 0;
    const auto average = averagePrice(*distances, *prices);
    return average ? rounded<int>(*average) : noAverage;
}

// Solves a purchase problem made wholly of the caller's figures, without needing a trip. miles and
// prices pair up by index, and mpg arrives in hundredths, so 650 means 6.5. Empty or unequal lists
// return 0 with no output written.
short pDoFuelOpt(DataSet& data, Out<QString> error, const std::vector<int>& miles, const std::vector<int>& prices,
                 int startFuel, int endFuel, int mpg, int minPurchase, int minFuel, short maxFuel,
                 OutArray<int> gallons, int tripMiles) {
    if (miles.empty() || miles.size() != prices.size())
        return 0;
    PurchaseProblem problem{.miles = tripMiles,
                            .mpg = mpg / 100.0,
                            .startFuel = double(startFuel),
                            .endFuel = double(endFuel),
                            .minFuel = double(minFuel),
                            .maxFuel = double(maxFuel),
                            .minPurchase = double(minPurchase)};
    for (size_t i = 0; i < miles.size(); ++i)
        problem.stations.push_back({miles[i], double(prices[i])});

    // The settings are checked before the fuel data, so an unsound setting is the reason reported
    // even when the data is not initialized either.
    std::optional<QString> refusal = problem.unsoundSetting();
    if (!refusal && !data.fuel.IsInitialized())
        refusal = data.fuel.whyNotInitialized();
    if (refusal) {
        // A refusal still fills the array with one zero per station, so its length matches the
        // input.
        gallons = std::vector<int>(miles.size());
        error = *refusal;
        return 0;
    }
    // From here on gallons is written whether or not the problem was solved, and a solved one
    // resets the error text to empty.
    const WholeGallons plan = OptimizePurchases(problem);
    gallons = plan.gallons;
    error = QString(plan.solved ? "" : unableToOptimize);
    return plan.solved;
}

// The names in parentheses follow the order of the function's parameters after the leading engine,
// trip or data set, so a change to one calls for the same change to the other.
constexpr Member rows[] = {
    {"DoFuelOptimization(ErrorMessage, TripAverageRetail, TripAverageExTax)", 130, method<DoFuelOptimization>},
    {"GetFuelPurchaseCount", 131, method<countOf<&FuelPlan::purchases>>},
    {"GetFuelPurchase(PurchaseNo, Gallons, PricePerGallon, PriceLessTax, cost, StationName, StationLocation, State, "
     "DistanceOOR, DistanceFromOrigin, TSID)",
     132, method<fetchFrom<&FuelPlan::purchases>>},
    {"GetAllStationsonRouteCount", 133, method<countOf<&FuelPlan::stations>>},
    {"GetAllStationsonRoute(StationNo, Gallons, PricePerGallon, PriceLessTax, cost, StationName, StationLocation, "
     "State, DistanceOOR, DistanceFromOrigin, TSID)",
     134, method<fetchFrom<&FuelPlan::stations>>},
    {"GetListofTSOnRoute(TSIDs, Distances, DistancesOOR)", 136, method<GetListofTSOnRoute>, Member::hidden},
    {"GetAveragePrice(Distances, Prices)", 236, method<GetAveragePrice>, Member::hidden},
    {"pDoFuelOpt(ErrorMessage, Distances, Prices, StartFuel, EndFuel, Mpg, MinFuelPurchase, MinFuel, MaxFuel, Gallons, "
     "TripDistance)",
     238, method<pDoFuelOpt>, Member::hidden},
};

} // namespace

MemberFamily fuelPlanMembers() {
    return {"Fuel purchases", rows};
}

} // namespace cartavel

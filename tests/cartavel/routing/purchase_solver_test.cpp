/*
 * Tests the planning of fuel purchases against fixed examples, independent rule checks and an
 * exhaustive search. A trip has a tank, a mileage, a reserve, an end fuel and priced stations in
 * order of their mile, and a plan is one amount for each station. Two checkers judge a plan
 * without using the solver, one by driving it mile by mile and one by adding up. The random tests
 * then compare the solver's answers with those checkers, and for small trips with the cheapest
 * plan that trying each combination finds.
 */
#include "cartavel/routing/fuel/cheapest_purchases.h"
#include "cartavel/routing/fuel/purchase_solver.h"

#include <random>

namespace cartavel {
namespace {

/// With the truck that a new trip has.
PurchaseProblem tripOf(int miles, std::vector<PricedStation> stations) {
    // Five miles per gallon, 61 gallons at the start, 100 wanted at the end and a tank of 190. The
    // reserve and the smallest purchase are both 50. The start fuel therefore lasts (61 - 50) * 5
    // = 55 miles before it touches the reserve.
    return {miles, 5, 61, 100, 50, 190, 50, std::move(stations)};
}

TEST(PurchaseSolver, BuysWhereFuelIsCheap) {
    // In the first case 51 gallons are left at mile 50. Buying 69 makes 120, and 350 miles use 70,
    // so the truck reaches the cheaper station with exactly the reserve. There 130 make 180, and
    // the last 400 miles leave the 100 wanted. In the second, a full tank at mile 50 leaves room
    // for just 10 at mile 100, less than the smallest purchase, so that station is skipped.
    const struct {
        const char* what;
        PurchaseProblem problem;
        std::vector<int> gallons;
        // The amounts are compared even when the plan fails. Such a plan still has one entry for
        // each station and may hold purchases made before the failure, like the 139 ahead of the
        // gap.
        bool solved = true;
    } cases[] = {
        {"only enough to reach the cheaper station", tripOf(800, {{50, 4}, {400, 3}}), {69, 130}},
        {"no purchase that the tank cannot take", tripOf(1100, {{50, 3}, {100, 3.5}, {700, 4}}), {139, 0, 120}},
        {"a short trip buys once, no less than the minimum, at any scale of prices",
         tripOf(50, {{10, 40'000}, {20, 30'000}}),
         {0, 50}},
        {"a long one too", tripOf(800, {{50, 40'000}, {400, 30'000}}), {69, 130}},
        {"the only station in reach is at the origin", tripOf(400, {{0, 3}, {300, 4}}), {119, 0}},
        {"a gap beyond the range", tripOf(2000, {{50, 3}, {1500, 3}}), {139, 0}, false},
        {"a station beyond the destination", tripOf(50, {{60, 3}}), {0}, false},
        {"stations out of order", tripOf(800, {{400, 3}, {50, 4}}), {0, 0}, false},
    };
    for (const auto& each : cases) {
        const WholeGallons plan = OptimizePurchases(each.problem);
        EXPECT_EQ(plan.gallons, each.gallons) << each.what;
        EXPECT_EQ(plan.solved, each.solved) << each.what;
    }
}

TEST(PurchaseSolver, NamesWhatStandsInTheWay) {
    // The distances sit right at the limits. A station at mile 56 is one beyond the start fuel's
    // 55. A full tank lasts (190 - 50) * 5 = 700 miles above the reserve, so a stretch of 701 is
    // refused and one of 700 is not. From mile 340 the remaining 460 miles use 92 gallons and
    // leave 98, short of the 100 wanted.
    const std::pair<PurchaseProblem, QString> cases[] = {
        {tripOf(800, {{56, 3}, {400, 3}}), "Insufficient Start Fuel"},
        {{54, 5, 61, 50, 50, 190, 50, {{10, 3}}}, "No Fuel Purchases Necessary"},
        // The start fuel lasts, but leaves less than the end fuel.
        {tripOf(54, {{10, 3}}), "nothing"},
        {tripOf(800, {{50, 3}, {340, 3}}), "Last fuel station is too far"},
        {tripOf(800, {{50, 3}, {751, 3}}), "Insuficient fuel station coverage"},
        {tripOf(800, {{0, 3}, {0, 3}, {700, 3}}), "nothing"},
    };
    // Only the beginning is compared, so a message may go on with details. Having no obstacle
    // reads as "nothing".
    for (const auto& [problem, beginning] : cases)
        EXPECT_TRUE(problem.obstacle().value_or("nothing").startsWith(beginning)) << qPrintable(beginning);
}

/// Drives mile by mile; `reserve` must be left at every purchase.
template <class Gallons>
bool tankHolds(const PurchaseProblem& trip, const std::vector<Gallons>& gallons, double reserve) {
    // Subtracting a fraction of a gallon thousands of times adds up rounding errors, so the
    // tolerance is wider than in the check that computes the fuel directly.
    constexpr double slack = 1e-4;
    double fuel = trip.startFuel;
    size_t next = 0;
    for (int mile = 0; mile <= trip.miles; ++mile, fuel -= 1 / trip.mpg) {
        if (fuel < -slack)
            return false;
        // Several stations may share a mile and are visited in turn. Each sees the fuel bought at
        // the one before. Stations past the destination are not reached.
        for (; next < gallons.size() && trip.stations[next].mile == mile; fuel += gallons[next++]) {
            if (gallons[next] != 0 &&
                (gallons[next] < 0 || fuel < reserve - slack || fuel + gallons[next] > trip.maxFuel + slack))
                return false;
        }
    }
    return true;
}

/// Whether the purchases keep every rule: the reserve at each station, a full tank at most, no purchase below the
/// minimum or where there is no price, and the end fuel at the destination.
template <class Gallons>
bool keepsEveryRule(const PurchaseProblem& trip, const std::vector<Gallons>& gallons) {
    constexpr double slack = 1e-6;
    double bought = 0;
    for (int station = 0; station < trip.stationCount(); ++station) {
        const auto [mile, price] = trip.stations[station];
        // Computed afresh from the totals, so no error builds up along the way.
        const double fuel = trip.startFuel + bought - mile / trip.mpg;
        const Gallons buys = gallons[station];
        // A station off the route may not sell anything, and the rules about fuel do not apply to
        // it.
        if (mile < 0 || mile > trip.miles) {
            if (buys != 0)
                return false;
            continue;
        }
        // Unlike the mile by mile check, this demands the reserve at each station on the route,
        // even where nothing is bought.
        if (fuel < trip.minFuel - slack ||
            (buys != 0 && (buys < trip.minPurchase - slack || price <= 0 || fuel + buys > trip.maxFuel + slack)))
            return false;
        bought += buys;
    }
    return trip.startFuel + bought - trip.miles / trip.mpg >= trip.endFuel - slack;
}

TEST(PurchaseSolver, NeverRunsDryOrOverfills) {
    // The generator has its default seed, so the trips are the same on each run and the count in a
    // failure message identifies one.
    std::mt19937 random;
    // Both ends are included.
    const auto upTo = [&](int lowest, int highest) { return lowest + int(random() % (highest - lowest + 1)); };
    constexpr int tripCount = 5000;
    int solved = 0;
    for (int count = 0; count < tripCount; ++count) {
        PurchaseProblem trip{.miles = upTo(20, 3500), .mpg = upTo(400, 900) / 100.0, .maxFuel = double(upTo(120, 300))};
        trip.minFuel = upTo(0, 2) * 20;
        // The start fuel is at least 10 above the reserve, and at most a full tank.
        trip.startFuel = upTo(int(trip.minFuel) + 10, int(trip.maxFuel));
        trip.endFuel = upTo(0, 2) * 40;
        trip.minPurchase = upTo(0, 5) * 10;
        // Trips with odd numbers have stations up to 60 miles apart, the others up to 400, which
        // produces gaps that some tanks can barely cross. A step of 0 puts two stations at the
        // same mile.
        for (int mile = upTo(0, 60); mile <= trip.miles; mile += upTo(0, count % 2 ? 60 : 400))
            trip.stations.push_back({mile, double(upTo(3000, 4500))});

        const Purchases exact = choosePurchases(trip);
        // A plan may break the rules only if it is not reported as solved. What is tested is that
        // the two never contradict each other, here and in the two checks below.
        ASSERT_TRUE(tankHolds(trip, exact, trip.minFuel) || !trip.isSolvedBy(exact)) << count;
        const Purchases planned = unlessBroken(trip, exact);
        ASSERT_TRUE(keepsEveryRule(trip, planned) || !trip.isSolvedBy(planned)) << count;
        const WholeGallons whole = OptimizePurchases(trip);
        ASSERT_TRUE(keepsEveryRule(trip, whole.gallons) || !whole.solved) << count;
        solved += whole.solved;
    }
    // Without this a solver that gives up on each trip would pass.
    EXPECT_GT(solved, tripCount * 0.9);
}

/// The cost of the cheapest plan of whole gallons, trying every one; none when no plan keeps the rules.
std::optional<double> cheapestOfAll(const PurchaseProblem& trip) {
    std::vector<int> gallons(trip.stations.size());
    std::optional<double> cheapest;
    // Counts through the plans like an odometer, with the first station turning fastest. An amount
    // goes from 0 straight to the smallest purchase, since nothing between is allowed. With a
    // minimum of 4 and a tank of 8 it takes 0, 4, 5, 6, 7 and 8, then returns to 0 and moves the
    // next station on. The result is false once each amount has wrapped.
    const auto next = [&] {
        for (int& buys : gallons) {
            buys = buys == 0 ? std::max(1, int(trip.minPurchase)) : buys + 1;
            if (buys <= trip.maxFuel)
                return true;
            buys = 0;
        }
        return false;
    };
    // The body runs before the first step, so that buying nothing is tried too.
    do {
        if (keepsEveryRule(trip, gallons)) {
            double cost = 0;
            for (int station = 0; station < trip.stationCount(); ++station)
                cost += gallons[station] * trip.stations[station].price;
            cheapest = std::min(cost, cheapest.value_or(cost));
        }
    } while (next());
    return cheapest;
}

std::vector<int> wholeGallons(const Purchases& purchases) {
    // The conversion cuts off fractions, so a plan that passes the rules afterwards does so in
    // whole gallons.
    return {purchases.begin(), purchases.end()};
}

TEST(PurchaseSolver, FindsTheCheapestPlanWhereverOneExists) {
    std::mt19937 random;
    const auto upTo = [&](int lowest, int highest) { return lowest + int(random() % (highest - lowest + 1)); };
    constexpr int tripCount = 1500;
    int possible = 0, refusedFromTheHeuristic = 0, plannedThoughTheStartFuelLasts = 0;
    for (int count = 0; count < tripCount; ++count) {
        // Tanks of 6 to 10 gallons and at most five stations keep the number of combinations small
        // enough to try them all.
        PurchaseProblem trip{.mpg = upTo(100, 300) / 100.0, .maxFuel = double(upTo(6, 10))};
        const int fullTank = int(trip.maxFuel * trip.mpg);
        trip.miles = upTo(fullTank / 2, 2 * fullTank);
        trip.minFuel = upTo(0, 2);
        trip.startFuel = upTo(int(trip.minFuel), int(trip.maxFuel));
        trip.endFuel = upTo(0, 3);
        trip.minPurchase = upTo(0, 3) * 2;
        // Stations may lie up to 5 miles past the destination, and a price of 0 means that none is
        // known. Both must be left out of a plan.
        for (int station = upTo(1, 5); station > 0; --station)
            trip.stations.push_back({upTo(0, trip.miles + 5), upTo(0, 20) * 0.25});
        // The solver expects stations in order of their mile and solves nothing otherwise.
        std::ranges::sort(trip.stations, {}, &PricedStation::mile);

        const std::optional<double> expected = cheapestOfAll(trip);
        const std::optional<Purchases> found = cheapestPurchases(trip);
        // The two must agree on whether a plan exists before their costs can be compared.
        ASSERT_EQ(found.has_value(), expected.has_value()) << count;

        // A routed trip is planned only where nothing stands in the way, and nothing need be bought only where buying
        // nothing keeps every rule.
        const std::optional<QString> obstacle = trip.obstacle();
        if (obstacle == "No Fuel Purchases Necessary") {
            // Comparing the optional with 0 also fails when no plan exists at all.
            EXPECT_EQ(expected, 0.0) << count;
        } else if (!obstacle && expected) {
            EXPECT_TRUE(keepsEveryRule(trip, unlessBroken(trip, choosePurchases(trip)))) << count;
            // Counts the trips whose start fuel would last to the destination above the reserve,
            // but which need a purchase to arrive with the end fuel.
            plannedThoughTheStartFuelLasts += trip.miles < (trip.startFuel - trip.minFuel) * trip.mpg;
        }
        if (!expected)
            continue;
        ++possible;
        EXPECT_TRUE(keepsEveryRule(trip, wholeGallons(*found))) << count;
        EXPECT_NEAR(trip.cost(*found), *expected, 1e-9) << count;
        EXPECT_TRUE(OptimizePurchases(trip).solved) << count;
        // Counts the trips where a plan exists but the first method does not find it, so that
        // OptimizePurchases must have succeeded in another way.
        refusedFromTheHeuristic += !trip.isSolvedBy(choosePurchases(trip));

        // A stretch without stations that is longer than a full tank lasts.
        const int gap = fullTank + 1;
        // The gap goes in front of this station. With 0 it lies before the first one, and with the
        // full count after the last.
        const int split = upTo(0, trip.stationCount());
        PurchaseProblem gapped = trip;
        gapped.miles += gap;
        for (int station = 0; station < trip.stationCount(); ++station) {
            // Stations past the old destination move as well, even when they come before the
            // split. Left where they were, they would now stand on the route and could help to
            // bridge the gap.
            if (station >= split || trip.stations[station].mile > trip.miles)
                gapped.stations[station].mile += gap;
        }
        EXPECT_FALSE(cheapestPurchases(gapped)) << count;
        EXPECT_FALSE(OptimizePurchases(gapped).solved) << count;
    }
    // Enough of each kind to mean something.
    EXPECT_GT(possible, tripCount / 4);
    // Shows that the random trips did include cases where the first method fails, and not just
    // easy ones.
    EXPECT_GT(refusedFromTheHeuristic, 5);
    EXPECT_GT(plannedThoughTheStartFuelLasts, 10);
}

} // namespace
} // namespace cartavel

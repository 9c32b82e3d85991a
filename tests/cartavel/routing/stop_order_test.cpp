/*
 * Checks the search for a short order of stops at three levels: the order computed from a distance
 * matrix, the annealing and the exact search behind such orders, and a trip that reorders its own
 * stops. Small cases are held against a brute-force recursion, larger ones against bounds or
 * invariants. Random numbers and the clock are passed in, so runs can be repeated and cut short at
 * will. The trip tests add a stop across a border that is closed until opened.
 */
#include "cartavel/routing/trip/exact_tour.h"
#include "tests/cartavel/routing/routing_fixture.h"

#include <numeric>
#include <random>

namespace cartavel {
namespace {

using testing::ElementsAre;

// Counts an open way: nothing is added for a return from the last stop to the first.
int lengthOf(const StopMatrix& distances, const std::vector<int>& order) {
    int length = 0;
    for (size_t i = 1; i < order.size(); ++i)
        length += distances.at(order[i - 1], order[i]);
    return length;
}

/// The length of the shortest way on from a stop through all that are not yet visited.
int shortestRest(const StopMatrix& distances, int at, unsigned visited, bool lastFixed) {
    // Bit n of the mask stands for stop n. A way that ends at the wrong stop costs half the
    // largest integer, so that a distance can still be added without overflow; the minimum below
    // brings the sum back to that half.
    if (std::popcount(visited) == distances.size)
        return lastFixed && at != distances.size - 1 ? INT32_MAX / 2 : 0;
    int shortest = INT32_MAX / 2;
    for (int next = 0; next < distances.size; ++next) {
        if (!(visited >> next & 1))
            shortest = std::min(shortest, distances.at(at, next) +
                                              shortestRest(distances, next, visited | 1U << next, lastFixed));
    }
    return shortest;
}

TEST(StopOrder, IsTheShortestForFewStopsAndShortForMany) {
    std::mt19937 random(3);
    for (const int size : {2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 8, 9, 10, 60}) {
        // Stops along one line, so long that a whole tour passes 100,000 tenths.
        std::vector<int> given(size), places(size);
        std::iota(given.begin(), given.end(), 0);
        std::ranges::generate(places, [&] { return int(random() % 90'000); });
        StopMatrix distances(size);
        for (const int a : given) {
            // Up to 8 stops get up to 29,999 of noise, so that they no longer fit a line. Beyond
            // that the remainder by 1 is 0 and the distances stay exact, which the bound below
            // needs.
            for (int b = 0; b < a; ++b)
                distances.setPair(a, b, std::abs(places[a] - places[b]) + int(random() % (size > 8 ? 1 : 30'000)));
        }
        for (const bool lastFixed : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << " stops, last fixed " << lastFixed);
            const std::vector<int> order = shortStopOrder(distances, lastFixed).value();
            EXPECT_TRUE(std::ranges::is_permutation(order, given));
            EXPECT_EQ(order.front(), 0);
            EXPECT_TRUE(!lastFixed || order.back() == size - 1);
            // The recursion tries every order, 7! = 5,040 for 8 stops, and would take far too long
            // for 60. On a line, going to one end, then to the other and back to a fixed last stop
            // need not exceed twice the span, hence 2 * 90,000.
            if (size <= 8)
                EXPECT_EQ(lengthOf(distances, order), shortestRest(distances, 0, 1, lastFixed));
            else
                EXPECT_LE(lengthOf(distances, order), std::min(lengthOf(distances, given), 2 * 90'000));
        }
    }
}

TEST(StopOrder, FindsNoWayWhenSomeStopsCannotBeReached) {
    // Stops on two sides of a closed border: every way through them all crosses it somewhere.
    for (const int size : {4, 8, 9, 30}) {
        // Even and odd stops form the two sides, and -1 marks a pair without a way. It must not be
        // added up as a distance, or crossing would look cheap.
        StopMatrix distances(size);
        for (int a = 0; a < size; ++a) {
            for (int b = 0; b < a; ++b)
                distances.setPair(a, b, a % 2 == b % 2 ? 100 + a + b : -1);
        }
        for (const bool lastFixed : {false, true})
            EXPECT_FALSE(shortStopOrder(distances, lastFixed)) << size << " stops, last fixed " << lastFixed;
    }
}

TEST(StopOrder, AnnealingKeepsItsEndsAndCountsItsCostAndVariesOnlyWithTheCounter) {
    std::mt19937 random(5);
    for (const int size : {3, 9, 12, 40, 120}) {
        StopMatrix distances(size);
        for (int a = 0; a < size; ++a) {
            for (int b = 0; b < a; ++b)
                distances.setPair(a, b, int(random() % 5'000));
        }
        std::vector<int> given(size);
        std::iota(given.begin(), given.end(), 0);
        for (const bool lastFixed : {false, true}) {
            SCOPED_TRACE(testing::Message() << size << " stops, last fixed " << lastFixed);
            // The counter is the only source of chance handed in. Setting it back to 0 before the
            // second run must therefore give the same order again.
            int reseeds = 0;
            const auto counter = [&] { return uint32_t(++reseeds * 7919); };
            const AnnealedOrder annealed = AnnealStopOrder(distances, given, lastFixed, counter);
            EXPECT_TRUE(std::ranges::is_permutation(annealed.order, given));
            EXPECT_EQ(annealed.order.front(), 0);
            EXPECT_TRUE(!lastFixed || annealed.order.back() == size - 1);
            // The cost is kept up move by move, through runs that wrap round the ring.
            EXPECT_EQ(annealed.cost, lengthOf(distances, annealed.order));
            EXPECT_LE(annealed.cost, lengthOf(distances, given));
            if (size == 3) { // No run leaves enough stops outside it.
                EXPECT_EQ(annealed.order, given);
                continue;
            }
            EXPECT_EQ(reseeds, 4);
            reseeds = 0;
            EXPECT_EQ(AnnealStopOrder(distances, given, lastFixed, counter).order, annealed.order);
        }
    }
}

TEST(StopOrder, TheExactSearchKeepsTheBestTourFoundWhenItsTimeIsUp) {
    const int size = 7;
    MoveCosts costs(size, std::vector<int64_t>(size));
    for (int from = 0; from < size; ++from) {
        // The costs run from 1 to 17 and differ by direction: 0 to 1 costs 12, 1 to 0 costs 4.
        for (int to = 0; to < size; ++to)
            costs[from][to] = (from * 37 + to * 11) % 17 + 1;
    }
    const auto start = std::chrono::steady_clock::time_point();
    int readings = 0;
    // Makes a clock that stands still for the allowed number of readings and then jumps past the
    // time limit. The allowance is captured by value because the parameter is gone once the clock
    // is in use; the count stays shared, so the test can read it.
    const auto clockUpAfter = [&](int allowed) {
        readings = 0;
        return [&, allowed] {
            return start + (++readings > allowed ? exactSearchTime + std::chrono::seconds(1) : std::chrono::seconds(0));
        };
    };
    const std::vector<int> best = ExactStopOrder(costs, clockUpAfter(INT_MAX));
    EXPECT_EQ(best.size(), size);
    EXPECT_GT(readings, 12);
    // Time is up at the second reading, before any tour is complete, and the result is empty.
    EXPECT_TRUE(ExactStopOrder(costs, clockUpAfter(1)).empty());
    // The first tour is complete once the search has gone down one level for each node.
    const std::vector<int> early = ExactStopOrder(costs, clockUpAfter(size + 1));
    // Only a complete tour is asked for here, since the first one found may cost more than the
    // best.
    EXPECT_TRUE(std::ranges::is_permutation(early, best));
}

class Matrix : public RoutingTest {
protected:
    void SetUp() override {
        layOutRedRiver();
        ontario = map.road(5, map.node({110'000, 1'010'000}), 100, "ON");
        start();
    }

    // Names each stop by its road, which tells the order only while the stops lie on different
    // roads.
    std::vector<int> roadsOfStops() {
        std::vector<int> roads;
        for (int slot = 0; slot <= trip().lastStopIndex(); ++slot)
            roads.push_back(trip().GetStop(slot)->attachment.road.id);
        return roads;
    }

    int ontario = 0;
};

TEST_F(Matrix, AgreesWithSingleTripsButNotAcrossAClosedBorder) {
    const std::vector stops{stopOn(1, 60), stopOn(6, 30), stopOn(4, 200, 805), stopOn(1, 5), stopOn(ontario, 10)};
    setStops(stops);
    const TripMatrices matrices = trip().ComputeSquareMatrixDistTime().value();
    EXPECT_TRUE(listener.events.contains("2 4/4 Calculating Hub Graph with time 4 of 5"));
    for (int from = 0; from < 4; ++from) {
        // Each route() replaces the trip's stops, so the matrices have to be computed before these
        // loops.
        for (int to = 0; to < 4; ++to)
            EXPECT_EQ(matrices.distances.at(from, to), route({stops[from], stops[to]}));
        EXPECT_EQ(matrices.distances.at(4, from), -1);
        EXPECT_EQ(matrices.times.at(from, 4), -1);
    }
    route({stops[0], stops[1]});
    // The trip ran from stop 0 to stop 1 and the entry is for the way back: times do not depend on
    // direction.
    EXPECT_EQ(matrices.times.at(1, 0), trip().GetTime());

    setStops({stops[0]});
    EXPECT_FALSE(trip().ComputeSquareMatrix());
    setStops(stops);
    // Empties the trip from within the progress callback, while its matrix is being computed. The
    // calculation must give up, and the stops must be set again before the next attempt.
    listener.onProgress = [&](const QString& text) { text.endsWith("2 of 5") ? trip().Clear() : void(); };
    EXPECT_FALSE(trip().ComputeSquareMatrix());
    setStops(stops);
    // Without this, a message left by an earlier run could satisfy the check below.
    listener.events.clear();
    EXPECT_FALSE(trip().ComputeSquareMatrixDistTime());
    EXPECT_TRUE(listener.events.contains("0 0/-1 Failed To Calculate Hub Graph with time"));
}

TEST_F(Matrix, OrdersTheStopsOnlyWhenAWayLeadsThroughThemAll) {
    setStops({stopOn(1, 10), stopOn(ontario, 10), stopOn(6, 30), stopOn(2, 100)});
    // With the border closed no order reaches Ontario, and the stops must stay as they were given.
    EXPECT_FALSE(trip().OptimizeStopOrder(false));
    EXPECT_THAT(roadsOfStops(), ElementsAre(1, ontario, 6, 2));

    engine.SetOpenBorder(true);
    EXPECT_TRUE(trip().OptimizeStopOrder(false));
    EXPECT_THAT(roadsOfStops(), ElementsAre(1, 2, 6, ontario));
    // Reordering yields no legs; the trip still has to be generated.
    EXPECT_EQ(trip().legCount(), 0);
}

} // namespace
} // namespace cartavel

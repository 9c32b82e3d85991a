/*
 * Checks the price of a road, the search that adds these prices up, and the settings that change
 * them. On random graphs the router's labels must equal those of a plain relaxation, and trips
 * must agree with the hub search and with their own miles by state. On the small Red River map a
 * setting is judged by whether it pushes the route from the turnpike to the highway and back. The
 * last tests cover table bounds and travel times.
 */
#include "cartavel/routing/graph/stop_road.h"
#include "tests/cartavel/routing/routing_fixture.h"

#include <random>

namespace cartavel {
namespace {

using enum RoutingMethod;

// The two flags after the method touch one class each. Under Interstate they double class 1 (30 to
// 60) and multiply class 7 by 32 (240 to 7,680); under Shortest, class 7 stays at 30. The empty
// braces of the last case expect nine zeros.
TEST(LinkCost, FollowsTheMethodAndTheClass) {
    // For 30 tenths of the classes 0 to 8.
    const std::pair<RouteOptions, std::array<Cost, 9>> cases[] = {
        {{Practical}, {960, 30, 30, 37, 39, 41, 90, 120, 960}},
        {{AlternateByTime, true, true}, {960, 60, 30, 37, 39, 41, 90, 3840, 960}},
        {{Interstate}, {960, 30, 30, 37, 60, 90, 120, 240, 960}},
        {{Interstate, true, true}, {960, 60, 30, 37, 60, 90, 120, 7680, 960}},
        {{Staa}, {960, 30, 30, 37, 38, 40, 90, 120, 960}},
        {{Shortest, true, true}, {30, 60, 30, 30, 30, 30, 30, 30, 240}},
        {{ShortestNoTruckRes}, {30, 30, 30, 30, 30, 30, 30, 30, 30}},
        {{Alternate, true}, {}},
    };
    for (const auto& [options, costs] : cases) {
        for (int roadClass = 0; roadClass < std::ssize(costs); ++roadClass)
            EXPECT_EQ(LinkCost(30, roadClass, true, options), costs[roadClass]) << int(options.Method) << roadClass;
    }
    // The weighted length is rounded down to 12 before the factor of 32 for a road that is not
    // STAA: 12 * 32 = 384.
    EXPECT_EQ(LinkCost(10, PrimaryClass, false, {Staa}), 384);
    // The factor is 4 * 32 * 32 = 4,096: the class, the avoided ferry and the missing STAA mark.
    // The product passes 32 bits, so Cost must be wider.
    EXPECT_EQ(LinkCost(2'000'000, FerryClass, false, {Staa, false, true}), 8'192'000'000);
}

using Search = RoutingTest;

/// Relaxes every road until nothing changes: slow, but it shares nothing with the router's search.
std::vector<Cost> costsByRelaxation(const mapc::Network& network, const RoadRecord& origin, int along,
                                    const RouteOptions& options) {
    const auto cost = [&](const RoadRecord& road, int length) {
        return LinkCost(length, road.Type, road.IsSTAA, options);
    };
    std::vector<Cost> costs(network.nodes.size() + 1, highestCost);
    costs[origin.LoNode.id] = cost(origin, along);
    costs[origin.HiNode.id] = cost(origin, origin.Length - along);
    // The exchange stores the current costs and hands back those of the pass before, so the loop
    // ends after a pass that changed nothing. The first comparison is with an empty vector and
    // always lets the loop start.
    for (std::vector<Cost> before; std::exchange(before, costs) != costs;) {
        for (const auto& [road, shape] : network.roads) {
            Cost& low = costs[road.LoNode.id];
            Cost& high = costs[road.HiNode.id];
            low = std::min(low, high + cost(road, road.Length));
            high = std::min(high, low + cost(road, road.Length));
        }
    }
    return costs;
}

TEST_F(Search, FindsTheCheapestRouteOnRandomGraphsAndLosesNoMiles) {
    constexpr int nodeCount = 2500;
    std::mt19937 random(7);
    const auto upTo = [&](int last) { return 1 + int(random() % last); };
    addNodes(nodeCount);
    // Each node from 2 on gets at least one road to a lower node, so the graph is connected and no
    // label stays at the highest cost.
    for (int node = 2; node <= nodeCount; ++node) {
        // Two roads may join the same nodes, and some have no length.
        for (int roads = upTo(3); roads > 0; --roads) {
            const int road = map.road(node - upTo(std::min(node - 1, 60)), node, upTo(300) - 1,
                                      QStringList{"TX", "OK", "KS"}[random() % 3], QString("US-%1").arg(upTo(3)),
                                      upTo(TruckRestrictedClass));
            map.roadById(road).record.IsSTAA = random() % 4 != 0;
        }
    }
    start();
    const mapc::Network& network = map.content.network;

    for (int round = 0; round < 28; ++round) {
        SCOPED_TRACE(round);
        // 28 rounds cover 7 methods times 4 settings of the two flags. Round 10 takes method 3
        // with the first flag on and the second off.
        options() = {RoutingMethod(round % 7), bool(round / 7 & 1), bool(round / 7 & 2)};
        const int fromId = upTo(int(network.roads.size()));
        const RoadRecord& fromRoad = map.roadById(fromId).record;
        const Stop from = stopOn(fromId, fromRoad.Length / 3);
        const std::vector<Cost> expected = costsByRelaxation(network, fromRoad, fromRoad.Length / 3, options());
        const auto hub = router().SearchFromStop(from, options());
        for (int node = 1; node <= nodeCount; ++node)
            ASSERT_EQ(hub->tree().labels[node].cost, expected[node]) << node;

        for (int leg = 0; leg < 10; ++leg) {
            const int toId = upTo(int(network.roads.size()));
            const Stop to = stopOn(toId, upTo(2) == 1 ? 0 : map.roadById(toId).record.Length / 2, leg * 70);
            // The hub's distance is unscaled, so the trip must not stretch its miles here.
            trip().MileMultiplier = 0;
            ASSERT_EQ(route({from, to}), hub->GetDistanceToStop(to));
            const std::vector<RouteSegment> segments = trip().GetLeg(0)->segments;
            // Entries at both ends are skipped, since a stop uses only part of its road. Writing i
            // + 2 on the left keeps the unsigned size from wrapping when a leg has fewer than two
            // segments.
            for (size_t i = 2; i + 2 < segments.size(); ++i) {
                ASSERT_EQ(segments[i].cumDistance - segments[i - 1].cumDistance,
                          map.roadById(segments[i].road.id).record.Length);
            }
            ASSERT_EQ(milesInAllStates(), trip().GetMiles());

            // The factor runs from -0.50 to 0.50. Scaling brings rounding, and the states must
            // still add up to the trip exactly.
            trip().MileMultiplier = float(upTo(101) - 51) / 100;
            ASSERT_GT(route({from, to, from}), 0);
            ASSERT_EQ(milesInAllStates(), trip().GetMiles());
            for (const DirectionStep& step : trip().GetLeg(0)->steps)
                ASSERT_GE(step.Distance, 0);
        }
    }
}

TEST_F(Search, HeedsWhatAContainerSaysAboutSingleRoads) {
    layOutRedRiver();
    // From 60 on road 1 to 30 on road 6 it is 40 + 500 + 300 + 30 by interstate and 40 + 450 + 300
    // + 30 by highway, so the miles alone tell which way was taken.
    constexpr int byInterstate = 870, byHighway = 820, flammable = 3;
    constexpr uint32_t restricted = 1 << 2 * (flammable - 1);
    map.roadById(2).record.HazmatCodes = restricted;
    start();
    RoadSettings& roads = router().settings();
    const auto miles = [&] { return route({stopOn(1, 60), stopOn(6, 30)}); };
    // Measures again after the undo, which proves that the setting is really gone and leaves the
    // router clean for the next check.
    const auto detours = [&](auto change, auto undo) {
        change();
        const int changed = miles();
        undo();
        return changed == byHighway && miles() == byInterstate;
    };
    const std::vector<int32_t> turnpike{3};

    EXPECT_TRUE(detours([&] { roads.DisallowRoads(turnpike); }, [&] { roads.DisallowRoads({}); }));
    EXPECT_TRUE(detours([&] { roads.SetCustomRoadWeights(turnpike, std::vector{1e30F}); },
                        [&] { roads.ClearCustomRoadWeights(); }));
    EXPECT_TRUE(detours([&] { roads.SetPreferredRoads({"us 81 bus"}); }, [&] { roads.SetPreferredRoads({}); }));
    EXPECT_TRUE(detours([&] { roads.SetCustomRoadType(3, LocalClass); }, [&] { roads.SetCustomRoadType(3, 0); }));
    EXPECT_TRUE(detours([&] { options().HazMat.set(flammable); }, [&] { options().HazMat.reset(); }));

    // The turnpike is dear only for a truck that has run up 500 when it gets there.
    options().Method = AlternateByTime;
    // Entries are indexed by road id and price a whole road. Road 2's 448 and 52 for the rest of
    // road 1 make the 500 at node 3. A table from 501 therefore does not apply there, while one
    // from 500 does: 500 + 9,999 then loses to 52 + 400 + 400.
    roads.SetAlternateByTimeRoadWeights(0, std::vector{0, 1, 448, 1, 400, 400, 1});
    const std::vector late{0, 1, 448, 9999, 400, 400, 1};
    roads.SetAlternateByTimeRoadWeights(501, late);
    EXPECT_EQ(miles(), byInterstate);
    EXPECT_TRUE(detours([&] { roads.SetAlternateByTimeRoadWeights(500, late); },
                        [&] { roads.ClearAlternateByTimeRoadWeights(); }));
    // Prices worked out from a table do not outlive it.
    options().AvoidFerry = true;
    EXPECT_TRUE(detours([&] { roads.SetAlternateByTimeRoadWeights(0, late); },
                        [&] { roads.ClearAlternateByTimeRoadWeights(); }));

    // A custom class decides whether miles are toll miles, too.
    roads.SetCustomRoadTypes(std::vector<int16_t>{TollClass, LimitedAccessClass}, 2);
    // Run only to rebuild the trip under the new classes: road 2 now counts as toll, road 3 no
    // longer does.
    miles();
    EXPECT_EQ(milesByState(), "OK 330 TX 40+500");

    // Roads 3 and 5 close both ways into Oklahoma; the ids -1 and 99 match no road and must do no
    // harm.
    roads.DisallowRoads(std::vector{3, 5, -1, 99});
    EXPECT_EQ(miles(), -1);
}

TEST(RoadSettings, KeepTheirTablesWithinBounds) {
    RoadSettings roads;
    roads.setRoadIdBound(4);
    const std::vector<int32_t> table(4);
    for (int threshold = 10; threshold <= 80; threshold += 10)
        EXPECT_TRUE(roads.SetAlternateByTimeRoadWeights(threshold, table));
    EXPECT_FALSE(roads.SetAlternateByTimeRoadWeights(90, table));
    EXPECT_TRUE(roads.SetAlternateByTimeRoadWeights(5, table));

    using Classes = std::vector<int16_t>;
    // Ids must lie in 0 to 3. Starting at 2, the classes 5 and 6 land on 2 and 3 and the 7 is
    // dropped; starting at -1, the 5 is dropped and 6 and 7 land on 0 and 1.
    const std::pair<int, Classes> cases[] = {{2, {0, 0, 5, 6}}, {-1, {6, 7}}, {9, {}}, {-9, {}}};
    for (const auto& [first, kept] : cases) {
        roads.SetCustomRoadTypes(Classes{5, 6, 7}, first);
        roads.SetCustomRoadType(INT32_MAX, 1);
        EXPECT_EQ(roads.GetCustomRoadTypes(), kept);
    }

    roads.SetCustomRoadTypes(Classes{5}, 1);
    // The class 5 set before is replaced, and the last record, which breaks off after its id, is
    // ignored.
    roads.readCustomClasses(ByteWriter().i32(3).i32(2).i16(6).i32(3).i16(7).i32(1).data());
    EXPECT_EQ(roads.GetCustomRoadTypes(), (Classes{0, 0, 6}));
    EXPECT_FALSE(roads.HasCustomRoadType(2));
}

TEST_F(Search, TimesAHubsWholeWay) {
    layOutRedRiver();
    start();
    const Stop from = stopOn(1, 60, 1609), to = stopOn(6, 30, 805);
    route({from, to});
    const auto hub = router().SearchFromStop(from, {});
    // Roads 2 and 3 add one per tenth of a mile, 500 and 10. The other 80 cover the last 40 tenths
    // of road 1 and the 1,609 metres beside it, which are 10 tenths.
    EXPECT_EQ(hub->GetTimeToStop(stopOn(3, 10)), 20 + 60 + 500 + 10);
    EXPECT_EQ(hub->GetTimeToStop(to), trip().GetTime());
}

} // namespace
} // namespace cartavel

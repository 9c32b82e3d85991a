/*
 * Routes trips over small made-up road networks and compares miles, legs, progress texts and tolls
 * with figures that can be added up by hand, in tenths of a mile. Trip begins with a ready network
 * plus one detached road, while the Borders tests lay their own roads and call start() after them.
 * The usual path is route(), which takes the stops and gives the total or -1, after which the
 * engine, its trip and the listener are read. Options set on the engine or trip carry over to
 * later routes in the same test, so the order of calls matters.
 */
#include "tests/cartavel/routing/routing_fixture.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

class Trip : public RoutingTest {
protected:
    void SetUp() override {
        layOutRedRiver();
        addNodes(2);
        // Joins nodes 7 and 8 to each other only, so a stop on this road cannot be reached from
        // the rest. The value kept is the road's id, which stopOn() takes.
        island = map.road(7, 8, 100, "TX");
        start();
    }

    Stop origin() { return stopOn(1, 60); }
    Stop destination() { return stopOn(6, 30); }

    int island = 0;
};

TEST_F(Trip, SplitsItsMilesByJurisdictionAndToll) {
    // 40 to the end of the first road, 500 more in Texas, 300 of toll road and 30 on the last road
    // make 870. In the text by state, the figure after the plus is the tolled part.
    EXPECT_EQ(route({origin(), destination()}), 870);
    EXPECT_EQ(milesByState(), "OK 30+300 TX 540");
    EXPECT_THAT(listener.events,
                ElementsAre("Generating Trip...", "1 0/-1 Generating Legs", "1 1/1 Calculating Leg 1 of 1",
                            "0 0/-1 Done Calculating", "Idle", "generated"));

    engine.SetRouteOptions({.ReduceToll = true});
    // New options discard the total already found, so the trip must be routed again before it has
    // miles.
    EXPECT_EQ(engine.GetTripMiles(), 0);
    // The toll-free way is 50 shorter, yet it is taken only with ReduceToll, so the default route
    // is not simply the one of fewest miles.
    EXPECT_EQ(route({origin(), destination()}), 820);
    EXPECT_EQ(milesByState(), "OK 330 TX 490");
}

TEST_F(Trip, MultiplierReachesEveryStretch) {
    trip().MileMultiplier = 0.25F;
    Stop turn = destination();
    turn.legMileMultiplier = -0.5F;
    ASSERT_GT(route({origin(), turn, origin()}), 0);
    // The trip's 0.25 makes 870 into 1087.5. The next leg starts at the stop with -0.5, which
    // replaces the trip's value instead of adding to it: 870 * 0.5 = 435.
    EXPECT_NEAR(trip().GetLeg(0)->distance, 1088, 1);
    EXPECT_NEAR(trip().GetLeg(1)->distance, 435, 1);
    EXPECT_EQ(milesInAllStates(), trip().GetMiles());

    // The shortcut for one leg finds the plain distance and nothing else.
    setStops({origin(), destination()});
    // The trip's multiplier is still 0.25 here, so 870 instead of 1088 shows that it is not
    // applied.
    EXPECT_TRUE(engine.GenerateTripMilesOnly());
    EXPECT_EQ(engine.GetTripMiles(), 870);
    EXPECT_EQ(milesByState(), "");
}

TEST_F(Trip, MultiplierCarriesItsRoundingFromStretchToStretch) {
    const struct {
        float multiplier;
        std::vector<int> scaled;
    } cases[] = {{0, {10, 20, 30}}, {0.25F, {13, 25, 38}}, {0.05F, {10, 22, 32}}, {-0.25F, {8, 15, 23}}};
    Stop from = origin(), to = destination();
    // At 0.25 each stretch of 10 becomes 12.5. Rounded one by one they would add up to 39, but
    // with the rounding carried on they are 13, 12 and 13, which end at 38. The leg's distance
    // must equal its last cumulative figure.
    for (const auto& [multiplier, scaled] : cases) {
        CLeg leg{&from, &to};
        leg.segments = {{.cumDistance = 10}, {.cumDistance = 20}, {.cumDistance = 30}};
        leg.distance = 30;
        trip().MileMultiplier = multiplier;
        ASSERT_TRUE(leg.Finish(trip(), engine.data()));
        std::vector<int> got;
        for (const RouteSegment& segment : leg.segments)
            got.push_back(segment.cumDistance);
        EXPECT_EQ(got, scaled) << multiplier;
        EXPECT_EQ(leg.distance, scaled.back()) << multiplier;
    }
}

TEST_F(Trip, ShortLegsCountWhereTheyAreDriven) {
    // The first stop lies 805 metres off the road, which is half a mile or 5, and these count as
    // free miles. The 150 along the toll road from 200 back to 50 are tolled.
    EXPECT_EQ(route({stopOn(3, 200, 805), stopOn(3, 50)}), 155);
    EXPECT_EQ(milesByState(), "OK 5+150");
    EXPECT_EQ(trip().GetLeg(0)->segments[1].node, NodeKey::national(4));

    Stop nextDoor = origin();
    nextDoor.position.x += 99;
    // Stops this close together give a valid trip of no length, which is told apart from the -1 of
    // a failure.
    EXPECT_EQ(route({origin(), nextDoor}), 0);
}

TEST_F(Trip, ALegWithoutAWayFailsTheTripButKeepsEarlierMiles) {
    // The first leg is found and the second fails at the detached road. The total is then -1, but
    // the miles by state still hold the first leg.
    EXPECT_EQ(route({origin(), destination(), stopOn(island, 5), origin()}), -1);
    EXPECT_EQ(milesByState(), "OK 30+300 TX 540");
    EXPECT_EQ(listener.events.last(), "Idle");

    setStops({origin(), stopOn(island, 5)});
    EXPECT_FALSE(engine.GenerateTripMilesOnly());

    Stop roadless;
    EXPECT_EQ(route({origin(), roadless}), -1);
    EXPECT_EQ(route({origin()}), -1);
    EXPECT_TRUE(listener.events.contains("0 0/-1 Failed To Create Legs"));
}

TEST_F(Trip, HubLegsAllStartAtTheFirstStop) {
    trip().SetHubMode(true);
    // From the first stop at 60 on road 1: 870 to the destination, 0 to itself, 50 back to 10, and
    // 40 + 100 to the stop on road 2.
    EXPECT_EQ(route({origin(), destination(), origin(), stopOn(1, 10), stopOn(2, 100)}), 870 + 0 + 50 + 140);
    EXPECT_EQ(milesByState(), "OK 30+300 TX 730");

    // The unreachable stop comes before the destination, so the 870 shows that a failed hub leg
    // does not keep later legs from being routed.
    EXPECT_EQ(route({origin(), stopOn(island, 5), destination()}), -1);
    EXPECT_EQ(trip().GetMiles(), 870);

    EXPECT_EQ(route({Stop{}, destination()}), -1);
    EXPECT_TRUE(listener.events.contains("0 0/-1 Failed To Calculate Hub Graph"));
    EXPECT_EQ(trip().legCount(), 0);
}

// The handler runs in the middle of a calculation, so the trip may lose its legs while they are
// being worked on. That has to end in -1 in both modes.
TEST_F(Trip, SurvivesAHandlerThatClearsItOrRoutesAnother) {
    for (const bool hub : {false, true}) {
        trip().SetHubMode(hub);
        listener.onProgress = [&](const QString& text) {
            if (text == "Calculating Leg 2 of 2")
                trip().Clear();
        };
        EXPECT_EQ(route({origin(), destination(), stopOn(2, 100)}), -1);
    }

    CTrip other(engine.data());
    other.SetStop(0, destination());
    other.SetStop(1, stopOn(4, 10));
    listener.onProgress = [&](const QString&) { other.Calculate(); };
    // Hub mode is still on from the last pass of the loop, so the second leg starts at the origin
    // and is 140. The other trip, calculated at each report over the same engine data, must not
    // disturb this sum.
    EXPECT_EQ(route({origin(), destination(), stopOn(2, 100)}), 870 + 140);
}

TEST_F(Trip, ClosesTheGapsBetweenItsStops) {
    for (const int slot : {0, 3, 150})
        trip().SetStop(slot, stopOn(2, slot));
    // The insertion and the removal cancel out, which leaves the last stop at 150. Slot 151 is
    // past it, so there is nothing to remove and the result is 0.
    EXPECT_EQ(trip().InsertStop(1), 1);
    EXPECT_EQ(trip().RemoveStop(2), 2);
    EXPECT_EQ(trip().RemoveStop(151), 0);
    EXPECT_EQ(trip().lastStopIndex(), 150);

    // Building legs packs the three stops into slots 0 to 2, but each keeps the number of its old
    // slot plus one: 3 gives 4 and 150 gives 151.
    ASSERT_EQ(trip().BuildLegs(), 2);
    EXPECT_EQ(trip().lastStopIndex(), 2);
    EXPECT_EQ(trip().GetStop(1)->stopNumber, 4);
    EXPECT_EQ(trip().GetStop(2)->stopNumber, 151);
    trip().DeleteStop(1);
    EXPECT_EQ(trip().legCount(), 0);
}

TEST_F(Trip, IsFramedWithItsNodesAndAMargin) {
    Stop from = origin(), to = destination();
    from.position = {0, 1'000'000};
    to.position = {150'000, 1'300'000};
    route({from, to});
    engine.FrameTrip(-1);
    // The margin is a fifteenth of the box on each side: 10,000 for a width of 150,000 and 20,000
    // for a height of 300,000. The parentheses keep the macro from splitting the braces at their
    // commas.
    EXPECT_EQ(listener.zoomedTo, (MapRect{-10'000, 1'320'000, 160'000, 980'000}));

    from.position = {30'000, 1'010'000};
    to.position = {40'000, 1'010'000};
    route({from, to});
    // The stops span only 30,000 to 40,000, but the nodes on the way widen that to 10,000 to
    // 70,000, and the margin of 4000 comes on top. A box without height gets no margin there.
    EXPECT_EQ(trip().GetExtents(0), (MapRect{6000, 1'010'000, 74'000, 1'010'000}));
    EXPECT_FALSE(trip().GetExtents(1));
}

TEST_F(Trip, TollStepsArePricedByVehicleAndProgramme) {
    // Each pair holds a vehicle's ordinary price and its price under a programme. A price of 0
    // means none, and a lower pair is used: class 9 pays 400 from the last pair, but with the
    // programme 200 from the pair before it.
    const TollPlaza exit{4, {{100, 90}, {0, 0}, {250, 200}, {400, 0}}};
    engine.data().tolls.facilities = {{3, 0, 1, {{9, {{1, 1}}}}}, {3, 1, 3, {exit}}};
    const std::pair<TollOptions, int> cases[] = {
        {{.AxleClass = -1}, 100},
        {{.AxleClass = 1}, 100},
        {{.AxleClass = 0, .Tandem = true}, 250},
        {{.AxleClass = 9}, 400},
        {{.AxleClass = 9, .autoPayFlags = {false, true}}, 200},
    };
    for (const auto& [vehicle, cents] : cases) {
        trip().tollOptions = vehicle;
        route({origin(), destination()});
        EXPECT_EQ(trip().GetLeg(0)->steps.at(2).TollCost, cents);
    }
}

using Borders = RoutingTest;

TEST_F(Borders, OpenOnlyOnRequestOrForALegThatMustCross) {
    addNodes(8);
    const int michigan = map.road(1, 2, 100, "MI");
    map.road(2, 3, 10, "MI");
    const int ontario = map.road(3, 4, 2000, "ON");
    map.road(4, 5, 10, "NY");
    const int newYork = map.road(5, 6, 100, "NY");
    map.road(2, 5, 3500, "OH");
    map.road(1, 7, 9000, "MO");
    const int texas = map.road(7, 8, 100, "TX");
    start();

    const Stop detroit = stopOn(michigan, 50), buffalo = stopOn(newYork, 50);
    // Closed borders force the way through Ohio, 50 + 3500 + 50 = 3600. Open ones allow 60 + 2000
    // + 60 = 2120 through Ontario.
    route({detroit, buffalo});
    EXPECT_EQ(milesByState(), "MI 50 NY 50 OH 3500");
    engine.SetOpenBorder(true);
    route({detroit, buffalo});
    EXPECT_EQ(milesByState(), "MI 60 NY 60 ON 2000");

    engine.SetOpenBorder(false);
    // The borders are closed again, but this leg ends in Ontario and cannot do without crossing,
    // so it opens them itself.
    EXPECT_EQ(route({stopOn(texas, 50), stopOn(ontario, 500)}), 50 + 9000 + 100 + 10 + 500);
    // Once a leg has opened them they stay open, but for a leg with options of its own.
    route({stopOn(ontario, 500), detroit, buffalo});
    EXPECT_EQ(trip().GetLeg(1)->distance, 2120);
    Stop domestic = detroit;
    domestic.legOptions.emplace();
    route({stopOn(ontario, 500), domestic, buffalo});
    EXPECT_EQ(trip().GetLeg(1)->distance, 3600);
}

TEST_F(Borders, StayClosedBetweenAlbertaAndARoadOfBritishColumbia) {
    addNodes(3);
    const int road = map.road(1, 2, 100, "BC");
    start();
    Stop albertan = stopOn(road, 10), other = stopOn(road, 90);
    // The stop lies on a road of British Columbia but claims Alberta, so the two jurisdictions
    // differ without a national border between them.
    albertan.jurisdiction = GetStateNo(u"AB");
    router().setBordersOpen(false);
    EXPECT_FALSE((CLeg{&albertan, &other}.NeedsOpenBorders(engine.data())));
}

} // namespace
} // namespace cartavel

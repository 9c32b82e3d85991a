/*
 * Checks the driving directions that a routed trip yields, the names given to junctions and the
 * stops of an itinerary. Each test lays out a few nodes and roads, starts the engine, routes
 * between stops placed along the roads, and compares every step as one line of text. Speeds are
 * set after the start and before routing, so that distances turn into predictable times. Distances
 * are tenths of a mile and times are tenths of a minute throughout.
 */
#include "cartavel/routing/itinerary/itinerary_builder.h"
#include "tests/cartavel/routing/routing_fixture.h"

#include <ranges>

namespace cartavel {
namespace {

using testing::ElementsAre;

class Directions : public RoutingTest {
protected:
    /// Direction, tenths of a mile, tenths of a minute, segments, road and junction of each step.
    QStringList steps() {
        QStringList lines;
        for (const DirectionStep& step : trip().GetLeg(0)->steps) {
            // The direction picks a letter from the string: 0 is a dash for none, and 1 to 4 are
            // north, east, south and west.
            lines << QString::asprintf("%c %d %d %d-%d ", "-NESW"[step.Direction], step.Distance, step.Time,
                                       step.FirstSegment, step.LastSegment) +
                         step.RoadName + " > " + step.ToJunctionName;
        }
        return lines;
    }
};

TEST_F(Directions, MergeRunsOfOneRoadAndNameTheirEnds) {
    addNodes(8);
    // The list counts from 0 and the ids from 1, so this names node 4.
    map.content.network.nodes[3].name = "RENO";
    map.content.network.nodes[4] = {"NV-CA LINE", mapc::NameAlone, {90'000, 1'010'000}};
    map.content.network.nodes[5] = {"TRUCKEE", mapc::InPlace, {110'000, 1'010'000}};
    map.road(1, 2, 100, "NV", "SR-1/US-40", PrimaryClass);
    map.road(2, 3, 110, "NV", "US-40/I-80");
    map.road(3, 4, 220, "NV", "I 80");
    // Laid from node 5 to node 4 but driven the other way. Its direction is north, so the step has
    // to say south.
    map.road(5, 4, 80, "NV", "US-395", PrimaryClass);
    map.road(5, 6, 40, "CA", "US-6/US-395", PrimaryClass);
    map.road(6, 7, 20, "CA", "SR-89", TruckRestrictedClass);
    map.road(7, 8, 100, "CA", "", SecondaryClass);
    map.roadById(2).record.Direction = 2;
    // The exit belongs to the end of road 3, node 4, and so appears where I-80 is left.
    map.roadById(3).record.EndExitNo = 12;
    map.roadById(3).record.EndExitLetter = 'A';
    map.roadById(4).record.Direction = 1;
    start();
    // Road types count from 0 here, one below the class numbers. The first two run at 55 miles per
    // hour and the rest at 40.
    for (int type = 0; type < 5; ++type)
        engine.data().jurisdictions.SetRoadSpeed(GetStateNo(u"NV"), type, type < 2 ? 55 : 40);

    // The first stop lies 200 metres off its road, which counts as 1 tenth. The rest of road 1
    // adds 100 - 60 = 40, and the last stop's 1609 metres add 10.
    EXPECT_EQ(route({stopOn(1, 60, 200), stopOn(7, 35, 1609)}), 556);
    // Roads 2 and 3 form one step, since both carry I-80 although one spells it with a space.
    // Their 110 + 220 = 330 tenths at 55 miles per hour take 360 tenths of a minute.
    EXPECT_THAT(steps(),
                ElementsAre("- 1 2 0-0 Local > US-40", "- 40 60 1-1 US-40 > Jct US-40 & I-80",
                            "E 330 360 2-3 I-80 > Jct I 80 & US-395, Exit 12A,  by RENO",
                            "S 80 120 4-4 US-395 > NV-CA LINE", "- 40 60 5-5 US-395 > Jct US-395 & SR-89 in TRUCKEE",
                            "- 20 60 6-6 SR-89***Truck Restricted > Jct SR-89 & (no name)",
                            "- 35 60 7-7 (no name) > Jct (no name) & Local", "- 10 20 8-8 Local > "));
    EXPECT_EQ(trip().GetTime(), 742);
    // The running totals include the step itself: 1 + 40 + 330 = 371 and 2 + 60 + 360 = 422.
    EXPECT_EQ(trip().GetLeg(0)->steps[2].CumDistance, 371);
    EXPECT_EQ(trip().GetLeg(0)->steps[2].CumTime, 422);

    // Nearer than a tenth of a mile to its road a stop is on it, and a road without a direction has none backwards.
    route({stopOn(5, 30, 150), stopOn(4, 40)});
    EXPECT_THAT(steps(), ElementsAre("- 31 47 0-1 US-6 > NV-CA LINE", "N 40 60 2-2 US-395 > Jct US-395 & Local"));

    route({stopOn(2, 10), stopOn(2, 70, 805)});
    // Both stops are on one road, so the drive is 70 - 10 = 60 tenths without passing a junction.
    EXPECT_THAT(steps(), ElementsAre("- 60 65 1-1 I-80 > Local", "- 5 10 2-2 Local > "));
}

TEST_F(Directions, JunctionsAreNamedByTheirFirstTwoDifferentRoads) {
    addNodes(5);
    map.content.network.nodes[1].name = "RENO";
    map.road(2, 1, 10, "NV", "I-80");
    map.road(2, 3, 10, "NV", "I-80");
    map.road(2, 4, 10, "NV", "US-395", PrimaryClass);
    map.road(3, 5, 10, "NV", "I-80");
    // Road 1 was laid from node 2, so the exit at its beginning belongs to that junction.
    map.roadById(1).record.BegExitNo = 12;
    start();
    EXPECT_EQ(router().GetJunctionName(NodeKey::national(2)), "Jct I-80 & US-395, Exit 12 by RENO");
    // Where no second name exists, the same one is used twice.
    EXPECT_EQ(router().GetJunctionName(NodeKey::national(3)), "Jct I-80 & I-80");
    // Node 4 has a single road, and neither 0 nor 6 is a node, so none has a junction name.
    for (const int deadEnd : {0, 4, 6})
        EXPECT_FALSE(router().GetJunctionName(NodeKey::national(deadEnd)));
}

TEST_F(Directions, ALegAlongOneRoadIsTimedAtThatRoadsSpeed) {
    // 1 ----I-70---- 2        3 --I-70-- 4 --I-70-- 5
    addNodes(5);
    map.road(1, 2, 12'000, "KS", "I-70");
    map.road(3, 4, 6000, "KS", "I-70");
    map.road(4, 5, 6000, "KS", "I-70");
    start();
    // At 60 miles per hour a tenth of a mile takes a tenth of a minute, so distances and times on
    // the road are equal.
    engine.data().jurisdictions.SetRoadSpeed(GetStateNo(u"KS"), LimitedAccessClass - 1, 60);

    // Onto the road and off it at the local speed, along it at the road's.
    EXPECT_EQ(route({stopOn(1, 10, 805), stopOn(1, 11'990, 805)}), 11'990);
    EXPECT_THAT(steps(),
                ElementsAre("- 5 10 0-0 Local > I-70", "- 11980 11980 1-1 I-70 > Local", "- 5 10 2-2 Local > "));
    // The stretches off the road are 5 tenths each and take 10, twice as long as on it: 10 +
    // 11,980 + 10.
    EXPECT_EQ(trip().GetTime(), 12'000);

    /// "Fuel 5000 Rest 1000": the type and distance of each stop after the start.
    const auto itinerary = [&] {
        EXPECT_TRUE(CItineraryBuilder(engine.data(), trip()).BuildItinerary());
        QStringList stops;
        // The start is dropped because no leg leads to it.
        for (const ItineraryStopRecord& stop : trip().itinerary.stops | std::views::drop(1))
            stops << QStringList{"", "Fuel", "Rest", "Fuel&Rest", "Stop"}[stop.Type] + ' ' +
                         QString::number(stop.LegDist);
        return stops.join(' ');
    };
    // Fuel every 500 miles, a rest after every 10 hours.
    route({stopOn(1, 10), stopOn(1, 11'990)});
    // Fuel is due at 5000. Ten hours at 60 miles per hour are 6000, so the rest follows 1000
    // later, and the next fuel is due at 10,000. The trip ends at 11,980, just before a second
    // rest.
    EXPECT_EQ(itinerary(), "Fuel 5000 Rest 1000 Fuel 4000 Stop 1980");
    // The same distance through a junction.
    route({stopOn(2, 10), stopOn(3, 5990)});
    EXPECT_EQ(itinerary(), "Fuel 5000 Rest 1000 Fuel 4000 Stop 1980");
}

} // namespace
} // namespace cartavel

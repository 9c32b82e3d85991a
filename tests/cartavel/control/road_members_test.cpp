/*
 * Exercises the control's road members: bans, custom classes and weights, styles, highlights, and
 * measures along a route. A list given to expectCall starts with the expected result and goes on
 * with the arguments; the number after it counts the trailing arguments that the call fills. Tests
 * that need a route set the stops first and then generate the trip.
 */
#include "tests/cartavel/control/control_fixture.h"

namespace cartavel {
namespace {

using RoadMembers = InitializedControlTest;

QVariant array(const QVariantList& elements) {
    return elements;
}

TEST_F(RoadMembers, ABannedRoadIsAvoidedByEveryControl) {
    setStops({"Alpha", "Omega"});
    ASSERT_EQ(control.GenerateTrip(), 1);
    expectCall("GetRoadIDsAlongRoute", {4, array({1, 2, 3, 6})}, 1);
    expectCall("GetTollSegs", {1, array({3}), array({4}), array({"SH-9"}), array({"OK"})}, 4);

    expectCall("DisallowRoads", {0, array({3})});
    CCartavel2 second;
    second.SetDataPath(control.DataPath());
    ASSERT_TRUE(second.Initialize());
    second.SetTripLocID(1, map.alpha);
    second.SetTripLocID(2, map.omega);
    // The ban was given to one control, yet both routes swap roads 2 and 3 for 4 and 5. The first
    // control generates again because its earlier trip ran over road 3.
    for (CCartavel2* each : {&control, &second}) {
        ASSERT_EQ(each->GenerateTrip(), 1);
        EXPECT_EQ(call(*each, "GetRoadIDsAlongRoute", {out}), (QVariantList{4, array({1, 4, 5, 6})}));
    }
    expectCall("GetTollSegs", {0, out, out, out, out}, 4);
}

TEST_F(RoadMembers, CustomClassesShowInTheRoadObjectButNotInTheStoredData) {
    control.get("SetCustomRoadType", {3, int(LocalClass)});
    // This huge id must not stretch the array read next, which is indexed by road id and still
    // ends at 3.
    control.get("SetCustomRoadType", {2'000'000'000, int(LocalClass)});
    expectCall("GetCustomRoadTypes", {4, array({0, 0, 0, int(LocalClass)})}, 1);
    expectCall("GetRoadData", {-1, 3, "I-35", "OK", int(TollClass)}, 3);

    const ObjectPointer road = valueAs<ObjectPointer>(control.get("GetRoad", {3})).value();
    EXPECT_EQ(road->get("Type"), int(LocalClass));
    EXPECT_EQ(road->get("HiNode"), 4);
    // The name is cut to 15 characters, and the state number keeps its low byte: 0x137 becomes
    // 0x37.
    road->put("Name", "WILL ROGERS TURNPIKE", {1});
    road->put("StateNo", 0x137);
    EXPECT_EQ(road->get("Name", {1}), "WILL ROGERS TUR");
    EXPECT_EQ(road->get("Name", {3}), "");
    EXPECT_EQ(road->get("StateNo"), 0x37);

    // Toll is the stored class, so setting it leaves no custom class to report.
    control.get("SetCustomRoadType", {3, int(TollClass)});
    expectCall("GetCustomRoadType", {0, 3});

    // Ids and weights pair by position: 5 gets 0.5, 2 gets 2, and 4 has no partner and drops out.
    // They read back sorted by id.
    control.get("SetCustomRoadWeights", {array({5, 2, 4}), array({0.5, 2})});
    expectCall("GetCustomRoadWeights", {out, array({2, 5}), array({2.0F, 0.5F})}, 2);
}

TEST_F(RoadMembers, StylesAndHighlightsReadBack) {
    constexpr int blue = 0x00FF0000;
    for (const auto& [type, readBack] : {std::pair(1, int(0xFFFF0000)), std::pair(9, blue)}) {
        expectCall("ChangeRoadProperties", {1, type, blue, 4, 2});
        expectCall("GetRoadProperties", {1, type, readBack, 4, 2}, 3);
    }
    expectCall("ChangeRoadProperties", {0, 10, blue, 4, 2});

    // Road 9 has no style and drops out; 257 reads back as 1, its low byte.
    control.get("SetRoadHighlights", {array({5, 2, 9}), array({1, 257}), array({blue, 255, 0})});
    expectCall("GetRoadHighlights", {out, array({2, 5}), array({1, 1}), array({255, blue})}, 3);
    control.get("SetRoadHighlights", {"none", array({1}), array({blue})});
    expectCall("GetRoadHighlight", {out, 5, 0, 0}, 2);
}

TEST_F(RoadMembers, MeasureAgainstTheRoute) {
    setStops({"Alpha", "Omega"});
    ASSERT_EQ(control.GenerateTrip(), 1);
    const QVariantList nodes = call(control, "GetLatLonAlongRoute", {out, out});
    ASSERT_EQ(nodes[0], 4);
    expectCall("GetDistanceToRoute", {0, nodes[1].toList()[2], nodes[2].toList()[2]});

    // The line through the nodes is 900 tenths long and ends 30 short of Omega; the trip is 870.
    expectCall("GetLocsAlongRoute", {2, 31, array({map.alpha, map.omega}), array({57, 869}), array({0, 4827})}, 3);
    // No road at all is the one road 0, so that a container finds an id either way.
    expectCall("GetListOfRoads", {1, "I-99", array({0})}, 1);
}

TEST_F(RoadMembers, MatricesAndOrderingWorkOnTheCurrentTrip) {
    setStops({"Alpha", "Omega Heights", "Omega"});
    expectCall("SquareMatrix", {3, array({array({0, 920, 870}), array({920, 0, 50}), array({870, 50, 0})})}, 1);
    const QVariantList withTimes = call(control, "SquareMatrixDistTime", {out})[1].toList();
    EXPECT_EQ(withTimes[1].toList()[2], array({50, 86}));

    // With the destination fixed the order stays, 920 + 50 = 970. Otherwise Omega comes before
    // Omega Heights, 870 + 50 = 920.
    for (const auto& [destinationFixed, tenths] : {std::pair(1, 970), std::pair(0, 920)}) {
        expectCall("OptimizeTrip", {true, destinationFixed});
        control.GenerateTrip();
        EXPECT_EQ(control.TripMiles(), tenths);
    }
}

} // namespace
} // namespace cartavel

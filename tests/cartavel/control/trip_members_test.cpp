/*
 * Follows a trip from its list of stops to the generated legs and the figures read from them, and
 * checks the searches that turn texts into place ids. Distances are mostly tenths of a mile, so
 * 870 is 87 miles. Leg figures exist only after the trip is generated, and changing a routing
 * option drops them. Some members fill a cursor, whose fields are then read through separate
 * properties.
 */
#include "cartavel/mapdata/geometry/projection.h"
#include "tests/cartavel/control/control_fixture.h"

namespace cartavel {
namespace {

using TripMembers = InitializedControlTest;

// Gives latitude and longitude in millionths of a degree. The point must have an inverse in the
// projection, as the result is dereferenced at once.
QVariantList latLonOf(MapPoint point) {
    const LatLon position = *CAlbersProjection().Inverse(point);
    return {qRound(position.latitude * 1e6), qRound(position.longitude * 1e6)};
}

TEST_F(TripMembers, GiveMilesByJurisdictionInEitherUnit) {
    setStops({"Alpha", "Omega"});
    ASSERT_EQ(control.GenerateTrip(), 1);
    EXPECT_EQ(control.TripMiles(), 870);
    // The state is found in either case. The three figures are miles without toll, miles with toll
    // and their sum; both states together give 540 + 330 = 870.
    expectCall("GetTotalFuelTaxMilesByState", {1, "tx", 540, 0, 540}, 3);
    expectCall("GetTotalFuelTaxMilesByState", {1, "OK", 30, 300, 330}, 3);
    for (const int stateNo : {0, 64, -1})
        expectCall("GetTotalFuelTaxMilesByStateNo", {0, stateNo, out, out, out}, 3);

    control.put("Kilometers", true);
    // Fills the cursor that the next two calls read. Kilometres are cut, not rounded: 300 x 1.609
    // = 482.7 gives 482.
    expectCall("PropGetTotalFuelTaxMilesByState", {1, "OK"});
    expectCall("FuelTaxTollMiles", {482});
    expectCall("FuelTaxNonTollMiles", {48});
    expectCall("TripMiles", {1399});

    control.put("Kilometers", false);
    control.put("ReduceToll", true);
    EXPECT_EQ(control.TripMiles(), 0) << "the option drops the legs";
    ASSERT_EQ(control.GenerateTrip(), 1);
    EXPECT_EQ(control.TripMiles(), 820);
}

TEST_F(TripMembers, LaterLegsIncludeEarlierOnesAndHaveTheirOwnOptions) {
    setStops({"Alpha", "Omega", "Alpha"});
    expectCall("GetLegRouteOpts", {0, 2, out, out, out, out}, 4);
    // Leg 2 runs from the second stop to the third. Its options can be read only once they are
    // set, and the type comes back in lower case.
    expectCall("SetLegRouteOpts", {1, 2, false, false, "Shortest", false});
    expectCall("GetLegRouteOpts", {1, 2, false, false, "shortest", false}, 4);
    ASSERT_EQ(control.GenerateTrip(), 1);

    const short last = control.GetRouteCount(2);
    const int minutes = control.get("TripTime").toInt();
    QString line;
    ASSERT_EQ(control.GetRouteTextTab(2, last, line), 1);
    const QStringList cells = line.split('\t');
    EXPECT_EQ(cells.value(2), "TX");
    EXPECT_EQ(cells.value(3), "US-1            ");
    // The last line of leg 2 counts from the start of the trip: 870 out and 820 back on the
    // shortest way make 1690 tenths.
    EXPECT_EQ(cells.value(5), "   169.0");
    // Despite its name, minutes holds tenths of a minute: 1234 would print as 2:03.4.
    EXPECT_EQ(cells.value(6), QString::asprintf("%d:%04.1f", minutes / 600, minutes % 600 / 10.0));
    EXPECT_EQ(call(control, "GetRouteDataEx", QVariantList{2, last} + QVariantList(8)).mid(9),
              (QVariantList{minutes, 1690}));
    expectCall("GetRouteTextTab", {0, 3, 1, out}, 1);
    expectCall("GetRouteTextTab", {0, 2, last + 1, out}, 1);

    // A cursor reads the leg that starts at its stop, a fetch the one that ends there.
    expectCall("PropFetchTripLocData", {1, 2});
    expectCall("TripLocDataMiles", {820});
    EXPECT_EQ(call(control, "FetchTripLocData", QVariantList{2} + QVariantList(6)).mid(2, 5),
              (QVariantList{"OMEGA", "OK", "73001", "Love", 870}));
    expectCall("PropGetRouteData", {1, 2, last});
    expectCall("RouteDataDistance", {820});
    // Clearing the trip also empties both cursors filled above.
    control.ClearTrip();
    expectCall("RouteDataRoadName", {""});
    expectCall("TripLocDataCity", {""});
}

TEST_F(TripMembers, AnUnroutableStopOrAHandlerThatClearsTheTripIsAFailure) {
    setStops({"Alpha", "Isle"});
    EXPECT_EQ(control.GenerateTrip(), 0);
    expectCall("GenerateTripMilesOnly", {0});

    setStops({"Alpha", "Omega"});
    // The handler runs inside GenerateTrip and takes the trip away while it is being computed; the
    // call has to notice and return 0.
    QObject::connect(&control, &CCartavel2::ProgressIndicator, [&](short, int step) {
        if (step > 0)
            control.ClearTrip();
    });
    EXPECT_EQ(control.GenerateTrip(), 0);
}

TEST_F(TripMembers, SlotsMayHaveGaps) {
    setStops({"Alpha", "Omega"});
    EXPECT_EQ(control.SetTripLocID(0, map.isle), 0);
    // Inserting at 2 moves Omega to slot 3 and leaves slot 2 empty, so the filled positions are 1
    // and 3. Removing slot 1 later closes up and brings Omega back to 2.
    expectCall("InsertTripLoc", {1, 2});
    expectCall("GetLocPositions", {2, QVariantList{1, 3}}, 1);
    expectCall("FetchTripLocID", {1, 3, map.omega}, 1);
    expectCall("GetTripLocXY", {false, 2, 0, 0}, 2);
    expectCall("RemoveTripLoc", {0, 1});
    expectCall("GetLocPositions", {1, QVariantList{2}}, 1);
}

TEST_F(TripMembers, FindPlacesAndTheirTexts) {
    expectCall("SearchLocationText", {1, "Alpha, TX", map.alpha}, 1);
    expectCall("NextSearch", {1, "ALPHA", "TX", "75001", "Denton", map.alpha}, 5);
    expectCall("SearchLocationCityState", {0, "Alpha", "ZZ", out}, 1);
    expectCall("SearchLocationCityAR", {2, "Omega", QVariantList{map.omega, map.omegaHeights}}, 1);
    expectCall("GetCityStateZip", {1, "73002", "Omega Heights", "OK", "73002"}, 3);
    expectCall("FetchLocationText", {1, map.omega, "OMEGA                  OK 73001, Love"}, 1);
    expectCall("FetchLocationDataAR",
               {1, QVariantList{map.isle, 999}, QVariantList{"Isle", ""}, QVariantList{"KS", ""},
                QVariantList{"66001", ""}, QVariantList{" ", ""}},
               4);
    expectCall("PropFetchLocationData", {-1, map.omega});
    // A fetch that fails keeps the cursor as it was, so the city is still that of the fetch
    // before.
    expectCall("PropFetchLocationData", {0, 999});
    expectCall("LocDataCity", {"OMEGA"});
}

TEST_F(TripMembers, MeasureFromTheFirstStopAndAlongTheRoute) {
    setStops({"Alpha", "Omega"});
    // An unknown id and a place that no road reaches both give -1 and keep their positions in the
    // array.
    expectCall("GetHubDistances", {true, QVariantList{map.omega, 999, map.isle}, QVariantList{870, -1, -1}}, 1);

    // With a second, newer control alive, progress still has to come from the control that is
    // asked.
    CCartavel2 newer;
    int progressEvents = 0;
    QObject::connect(&control, &CCartavel2::ProgressIndicator, [&] { ++progressEvents; });
    for (int repeat = 0; repeat < 2; ++repeat) {
        expectCall("GetLocsInRadius",
                   {2, 900, QVariantList{map.alpha, map.omega}, QVariantList{0, 870}, QVariantList{0, 870}}, 3);
        // The counter is reset after each round, so the repeated search must report progress of
        // its own.
        EXPECT_GT(std::exchange(progressEvents, 0), 0);
    }

    setStops({"Alpha", "Omega", "Omega Heights"});
    ASSERT_EQ(control.GenerateTrip(), 1);
    const struct {
        // Alpha lies 60 tenths along the line, so the distance from the origin is the place less
        // 60: 300 gives 240. Leg 2 begins at Omega, at 930, which puts 970 on it.
        int tenthsFromNodeOne, fromOrigin, toTurn, leg;
    } cases[] = {{80, 20, 20, 1}, {300, 240, 300, 1}, {700, 640, 200, 1}, {970, 910, 10, 2}};
    for (const auto& [place, fromOrigin, toTurn, leg] : cases) {
        const QVariantList position = latLonOf(map.along(place, 1000));
        const QVariantList found = call(control, "GetDDFromLatLon", position + QVariantList(5));
        EXPECT_EQ(found.mid(3, 2), (QVariantList{fromOrigin, toTurn})) << place;
        // The points lie 1,000 metres off the road; the margin of 2 takes up the rounding to
        // millionths of a degree.
        EXPECT_NEAR(found[5].toInt(), 1000, 2);
        EXPECT_EQ(found[6], leg);
        EXPECT_EQ(call(control, "GetLocationDistanceAlongTrip", position + QVariantList(1)).last(), fromOrigin / 10);
    }
}

} // namespace
} // namespace cartavel

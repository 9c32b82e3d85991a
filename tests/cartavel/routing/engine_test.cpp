/*
 * Exercises the engine's public calls: opening the data folder, filling trip slots, routing,
 * searching and keeping options. The tests lay out a map, start the engine and then set stops by
 * postal code, name, junction or coordinates before generating a trip. Slots are numbered from 1
 * in the engine's calls and from 0 in the trip itself. Failures come back as return values, so
 * each test also checks what a failed call leaves in its slot.
 */
#include "tests/cartavel/routing/routing_fixture.h"

#include "cartavel/mapdata/places/postal_code.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

using Engine = RoutingTest;

TEST_F(Engine, SaysWhichDataIsMissingAndStartsOnceItIsThere) {
    layOutRedRiver();
    map.place("Denton", "TX", {22'000, 1'010'000}, 76201);
    const QString folder = map.folder();
    // The order matters: it is the order in which missing files are reported. With all three away
    // the first code appears, and each file put back uncovers the next.
    const std::pair<QString, quint32> needed[] = {
        {"dataw1.bin", 0x800A07D2}, {"dataw5.bin", 0x800A07D3}, {"dataw2.bin", 0x800A07D4}};
    for (const auto& [file, code] : needed)
        QFile::rename(folder + file, folder + file + ".away");

    // The path is handed over without its final slash, and the engine has to add it.
    engine.SetDataPath(folder.chopped(1));
    EXPECT_EQ(engine.DataPath(), folder);
    for (const auto& [file, code] : needed) {
        EXPECT_EQ(engine.Initialize().value().code, code);
        EXPECT_FALSE(engine.IsInitialized());
        // Routing before a successful start is refused with -1 and does not crash.
        EXPECT_EQ(route({stopOn(1, 60), stopOn(6, 30)}), -1);
        QFile::rename(folder + file + ".away", folder + file);
    }
    // Initialize returns an error or nothing, so an empty result is success. The same engine can
    // be started after earlier failures.
    EXPECT_FALSE(engine.Initialize());
    EXPECT_EQ(route({stopOn(1, 60), stopOn(6, 30)}), 870);
}

TEST_F(Engine, RoutesBetweenZipCodesInMilesOrKilometres) {
    layOutRedRiver();
    map.place("Denton", "TX", {22'000, 1'010'000}, 76201);
    map.place("Norman", "OK", {76'000, 1'010'000}, 73069);
    start();
    ASSERT_TRUE(engine.SetTripLocZipCode(1, "76201") && engine.SetTripLocText(2, "Norman, OK"));
    ASSERT_EQ(engine.GenerateTrip(), 1);
    // The parts add up to the trip: 30 + 300 + 540 = 870 tenths of a mile.
    EXPECT_EQ(milesByState(), "OK 30+300 TX 540");
    EXPECT_EQ(engine.FetchTripLoc(2)->distance, 870);

    engine.Kilometers = true;
    // Fractions are dropped, not rounded: 300 tenths of a mile are about 482.8 tenths of a
    // kilometre and count as 482.
    EXPECT_EQ(engine.GetTotalFuelTaxMiles(GetStateNo(u"OK")), (FuelTaxMiles{48, 482, 530}));
    EXPECT_EQ(tenthsOfKilometre(1000), 1608);
    // Numbers on either side of the valid states give no result.
    EXPECT_FALSE(engine.GetTotalFuelTaxMiles(0) || engine.GetTotalFuelTaxMiles(64));

    // A search without a hit changes nothing, but an unknown id empties the slot.
    EXPECT_FALSE(engine.SetTripLocCityState(2, "Norman", "ZZ"));
    // The old stop is still there, and so is the leg to it.
    EXPECT_EQ(trip().legCount(), 1);
    EXPECT_FALSE(engine.SetTripLocID(1, 999));
    EXPECT_FALSE(engine.FetchTripLoc(2));
}

TEST_F(Engine, RoutesBetweenJunctions) {
    layOutRedRiver();
    start();
    ASSERT_TRUE(engine.SetTripLocJct(1, 2) && engine.SetTripLocJct(2, 4));
    // An unknown junction leaves slot 2 as it was, which the two legs generated below confirm.
    EXPECT_FALSE(engine.SetTripLocJct(2, 99));
    // The special id makes the engine take the listener's pick, whose text is the junction's id, a
    // tab and the name.
    listener.picked = {{76'000, 1'010'000}, "4\tJct SH-9 & US-77"};
    ASSERT_TRUE(engine.SetTripLocJct(3, CMapEngine::pickedJunctionId));
    EXPECT_EQ(trip().GetStop(2)->name, "Jct SH-9 & US-77");

    trip().MileMultiplier = 0.1F;
    ASSERT_EQ(engine.GenerateTrip(), 2);
    // The multiplied distance has a small tolerance, but the states must still add up to exactly
    // the same total.
    EXPECT_NEAR(trip().GetMiles(), 913, 2);
    EXPECT_EQ(milesInAllStates(), trip().GetMiles());
}

TEST_F(Engine, ReadsTheCodeOfAStopPlacedByCoordinatesAsItsCountrys) {
    // Three nodes in a row from west to east: the first road is in Michigan, the second continues
    // it in Ontario.
    map.node(TestMap::at(42.30, -83.10));
    map.node(TestMap::at(42.30, -83.00));
    map.node(TestMap::at(42.30, -82.90));
    const int michigan = map.road(1, 2, 50, "MI");
    const int ontario = map.road(2, 3, 50, "ON");
    start();

    // State, code, then the expected road, zip and form. A longer US code keeps its first five
    // digits, a pattern of # signs stands for several codes, and a Canadian code is packed without
    // its space.
    const std::tuple<QString, QString, int, int, int> cases[] = {
        {"", "48201-1234", michigan, 48201, automaticPostalForm},
        {"MI", "#####", michigan, severalZips, automaticPostalForm},
        {"ON", "N9A 1A1", ontario, PackPostalCode("N9A1A1"), fullPostalForm},
        {"ON", "###-###", ontario, severalZips, automaticPostalForm},
    };
    for (const auto& [state, code, road, zip, form] : cases) {
        // The point lies beside the middle of the Michigan road. The Ontario cases attach to the
        // farther road all the same, so the given state outweighs distance.
        ASSERT_TRUE(engine.SetTripLocLatLon(1, {42'301'000, -83'050'000, "Dock 4", "City", state, code}, anyRegion));
        const Stop& stop = *trip().GetStop(0);
        EXPECT_EQ(std::tuple(stop.attachment.road.id, stop.zip, stop.postalForm), std::tuple(road, zip, form));
        EXPECT_EQ(stop.name + '/' + stop.secondText, "City/Dock 4");
    }
    // Far from both roads the call fails, and unlike a search without a hit it empties the slot.
    EXPECT_FALSE(engine.SetTripLocLatLon(1, {30'000'000, -83'050'000}, anyRegion));
    EXPECT_FALSE(trip().GetStop(0));
}

TEST_F(Engine, SortsHitsByBeginningNameJurisdictionAndZip) {
    layOutRedRiver();
    const std::tuple<QString, QString, int> places[] = {{"Springfield", "MO", 65801},
                                                        {"Springfield", "IL", 0},
                                                        {"Spring Hill", "TN", 37174},
                                                        {"Springfield", "IL", 62701},
                                                        {"Springdale", "AR", 72762}};
    for (const auto& [name, state, zip] : places)
        map.place(name, state, {22'000, 1'010'000}, zip);
    start();
    ASSERT_EQ(engine.SearchLocationCity("Spring").count, 5);
    // Ids follow the order of the list above. The three Springfields match the wanted beginning
    // and come first, Illinois before Missouri, and the one with a zip before the one without.
    // Spring Hill and Springdale follow by name.
    EXPECT_THAT(engine.SortSearchResults("springf"), ElementsAre(4, 2, 1, 3, 5));
    EXPECT_EQ(engine.NextSearch()->locationId, 4) << "the walk follows the sorted order";
}

TEST_F(Engine, MakesTripsOnDemandWithTheProcesssDefaultOptions) {
    layOutRedRiver();
    start();
    // Options set on the current trip also become those of trips made later.
    engine.SetRouteOptions({RoutingMethod::Shortest});
    engine.SetCurrentTrip(12);
    // Choosing a trip number does not create the trip. Setting a stop does, as the options checked
    // below show.
    EXPECT_FALSE(engine.GetTrip());
    EXPECT_EQ(engine.GenerateTrip(), 0);
    ASSERT_TRUE(engine.SetTripLocJct(1, 2));
    EXPECT_EQ(options().Method, RoutingMethod::Shortest);
    // A number below the range is raised to 1.
    engine.SetCurrentTrip(-5);
    EXPECT_EQ(engine.GetCurrentTrip(), 1);

    // Engines made from a listener alone share one data set, so an option set through the first is
    // seen by the second. Resetting at both ends keeps the other tests from inheriting it.
    DataSet::resetShared();
    CMapEngine first(listener), second(listener);
    first.SetOpenBorder(true);
    EXPECT_TRUE(second.GetRouteOptions().OpenBorder);
    DataSet::resetShared();
    EXPECT_FALSE(CMapEngine(listener).GetOpenBorder());
}

} // namespace
} // namespace cartavel

/*
 * Lays out a few streets around node 2 of a small map and asks the control, by the names of its
 * calls, for addresses, exits, blocks and routes. The fixture's constructor only describes the
 * streets; a test adds its own lines or exits and then calls start(), which hands the folders over
 * and initializes the control. Expected places are given in metres with town(), turned into the
 * control's units by positionOf() and compared within a few metres by metresFrom(). The last test
 * instead builds a control of its own for each round of altered files.
 */
#include "cartavel/mapc/streets/street_compiler.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/streets/address_text.h"
#include "cartavel/mapdata/streets/geocoder.h"
#include "cartavel/mapdata/streets/street_cell.h"
#include "tests/cartavel/control/control_fixture.h"
#include "tests/cartavel/support/test_streets.h"
#include "tests/support/locations.h"

#include <QTest>

#include <random>

namespace cartavel {
namespace {

/// Metres east and north of node 2 of the two-state map.
MapPoint town(int east, int north) {
    return {TwoStateMap::along(100).x + east, TwoStateMap::along(100).y + north};
}

// Latitude first, in whole millionths of a degree: 33.5 degrees becomes 33500000. One such unit of
// latitude is about 11 cm, so the rounding disappears in the tolerances used below.
QVariantList positionOf(MapPoint point) {
    const LatLon position = *CAlbersProjection().Inverse(point);
    return {qRound(position.latitude * 1e6), qRound(position.longitude * 1e6)};
}

double metresFrom(MapPoint point, const QVariant& latitude, const QVariant& longitude) {
    return distanceBetween(point, TestMap::at(latitude.toInt() / 1e6, longitude.toInt() / 1e6));
}

class AddressTest : public ControlTest {
protected:
    // Each street has its line and the numbers at its two ends, and a house is expected in
    // proportion between them. On N Main St, 149 is 49 of the 98 numbers from 100 to 198, so it
    // lies halfway along the 400 m, at town(0, 200).
    AddressTest() {
        streets.street("N MAIN ST", {town(0, 0), town(0, 400)}, 100, 198);
        streets.street("N MAIN ST", {town(0, 400), town(0, 800)}, 200, 298);
        streets.street("S MAIN ST", {town(0, 0), town(0, -400)}, 100, 198);
        // One line with two names, so 50 Oak Ave and 50 King are the same place, town(-200, 400).
        streets.street("OAK AVE/KING BLVD", {town(-400, 400), town(0, 400)}, 1, 99);
        streets.street("OAK AVE", {town(0, 400), town(400, 400)}, 101, 199);
        streets.street("LA BREA AVE", {town(400, 400), town(400, 800)}, 1, 99);
        streets.street("TX-35", {town(400, 800), town(400, 1200)}, 1, 99);
        streets.street("HIGHWAY 50", {town(900, 0), town(900, 400)}, 1, 99);
        // Ten metres to a number: 5501 is 5500 numbers from the start, at 55,000 m.
        streets.street("LONG RD", {town(0, 3000), town(60'000, 3000)}, 1, 6001);
        // City and zip apply to the street added after them, not to those above. It has the name
        // and numbers of the first one, so that only the place can tell the two apart.
        streets.city = "BETA";
        streets.zip = 75002;
        streets.street("N MAIN ST", {town(2000, 0), town(2000, 400)}, 100, 198);
    }

    // Streets and exits must be in place before this. The assertion leaves only this helper when
    // it fails; the calling test goes on.
    void start(StreetMode mode = plainStreets) {
        control.SetDataPath(map.folder());
        control.put("StreetPath", streets.folder(mode));
        ASSERT_TRUE(control.Initialize());
    }

    // All exits lie on I-80 in Texas. The numbers are text, since some carry a letter. The file
    // goes into the map's folder, not that of the streets.
    void addExits(const QList<std::pair<const char*, MapPoint>>& exits) {
        std::vector<ExitRecord> records;
        for (const auto& [number, point] : exits)
            records.push_back(
                {GetStateNo(u"TX"), "I-80", number, positionOf(point)[0].toInt(), positionOf(point)[1].toInt()});
        mapc::installFiles({{CExitsFile::fileName, encodeExitsFile(records)}}, map.folder());
    }

    /// The count, the address, city, state, zip, latitude, longitude and message.
    QVariantList geocode(const QString& address, const QString& city = "Alpha", const QString& zip = "",
                         const QString& state = "TX") {
        // The call takes the state before the zip, unlike this helper. The two sevens are
        // positions that the call must overwrite: a refusal has to give 0 and 0.
        return call(control, "GeoCodeAddress", {address, city, state, zip, 7, 7, ""});
    }
    // Reads the list left by the latest geocode(): the addresses at index 1, the latitudes at 2
    // and the longitudes at 3.
    QVariantList results() { return call(control, "GeocodeResultsAR", {out, out, out}); }

    TwoStateMap map;
    TestStreets streets;
};

TEST_F(AddressTest, FindsOneHouseOrSaysWhyNot) {
    // Asked before start(), so the control has no streets yet.
    EXPECT_EQ(geocode("1 OAK AVE")[7], "Streets Not Initialized");
    start();
    // The zip outweighs the city where it has the street: 149 S Main with 75002 gives Beta's N
    // Main, although Alpha has a S Main. Oak Ave is not in 75002, so there the city decides, as it
    // does for 99999. TX35 and HWY 35 both have to find TX-35, while HWY 50 finds a street of that
    // very name.
    const std::tuple<const char*, const char*, const char*, MapPoint> found[] = {
        {"149 n main street", "Alpha", "", town(0, 200)},  {"149 N MAIN ST", "Beta", "", town(2000, 200)},
        {"149 N MAIN ST", "", "75002", town(2000, 200)},   {"149 S MAIN", "Alpha", "75002", town(2000, 200)},
        {"50 OAK AVE", "Alpha", "75002", town(-200, 400)}, {"50 KING", "Alpha", "99999", town(-200, 400)},
        {"50 LA BREA AVE", "Alpha", "", town(400, 600)},   {"50 TX35", "Alpha", "", town(400, 1000)},
        {"50 HWY 35", "Alpha", "", town(400, 1000)},       {"50 HWY 50", "Alpha", "", town(900, 200)},
        {"5501 LONG RD", "Alpha", "", town(55'000, 3000)},
    };
    for (const auto& [address, city, zip, point] : found) {
        const QVariantList answer = geocode(address, city, zip);
        EXPECT_EQ(answer[0], 1) << address;
        // A number on the 400 m blocks takes about 4 m, so 12 m allows an error of some three
        // houses.
        EXPECT_LT(metresFrom(point, answer[5], answer[6]), 12) << address;
    }
    // Given only the zip, the answer fills in the city and state of the street that it found.
    EXPECT_EQ(geocode("149 N MAIN ST", "", "75002").mid(2, 3), (QVariantList{"Beta", "TX", "75002"}));

    // The number is the count returned. It can be 1 together with "Multiple Matches", as for MAIN
    // ST&OAK AVE; such an answer has no position of its own. 900 lies outside both Oak links, 1 to
    // 99 and 101 to 199, and is answered with two choices. The order of the names counts: KING &
    // MAIN gives one, MAIN & KING none.
    const std::tuple<const char*, const char*, int, const char*> refused[] = {
        {"149 MAIN ST", "Alpha", 2, "Multiple Matches"},
        {"900 OAK AVE", "Alpha", 2, "Multiple Matches"},
        {"MAIN ST&OAK AVE", "Alpha", 1, "Multiple Matches"},
        {"OAK AVE &", "Alpha", 2, "Multiple Matches"},
        {"1 OAK AVE", "", 0, "Insufficient City/Zip information"},
        {"1 OAK AVE", "Gamma", 0, "City State pair not found"},
        {"1 ELM ST", "Alpha", 0, "Street Not Found"},
        {"OAK & ELM ST", "Alpha", 0, "\"ELM\" Not Found"},
        {"MAIN AVE & OAK", "Alpha", 0, "Unable to find the requested intersection"},
        {"KING & MAIN", "Alpha", 1, "Multiple Matches"},
        {"MAIN & KING", "Alpha", 0, "Unable to find the requested intersection"},
        {"I-80 EXIT 5 & 6", "Alpha", 0, "Exit not found"},
    };
    for (const auto& [address, city, count, message] : refused)
        EXPECT_EQ(geocode(address, city), (QVariantList{count, address, city, "TX", "", 0, 0, message}));
    EXPECT_EQ(geocode("")[7], "No Address");

    // Without N or S the address fits both Main Streets, which gives the two results that the next
    // checks walk through.
    geocode("149 MAIN ST");
    EXPECT_EQ(results()[1],
              (QVariantList{"149 N Main Street\tAlpha\tTX\t75001", "149 S Main Street\tAlpha\tTX\t75001"}));
    // From the first of two results the next is 1. At the last the call gives -1, and for an index
    // past the end -2.
    for (const auto& [index, next] : {std::pair(0, 1), std::pair(1, -1), std::pair(2, -2)})
        EXPECT_EQ(call(control, "NextGeocodeResult", {index, out, out, out})[0], next);
}

TEST_F(AddressTest, ALineThatIsNoStreetMakesNoIntersectionAndNoAddress) {
    // Ends at town(400, 400), where Oak Ave ends as well, so by its shape alone it would make an
    // intersection.
    streets.street("RAIL", {town(400, 0), town(400, 400)}).roadClass = RoadLinkRecord::shapeClass;
    // Has Oak Ave's name and the numbers 1 to 199, but runs 400 m south of it and passes through
    // the foot of both Main Streets. A search that took it for a street would list more crossings
    // and houses.
    streets.street("OAK AVE", {town(-400, 0), town(400, 0)}, 1, 199).roadClass = RoadLinkRecord::shapeClass;
    start();
    EXPECT_EQ(geocode("OAK AVE & RAIL")[7], "\"RAIL\" Not Found");
    // With nothing after the sign the answer lists the streets that cross Oak Ave: still La Brea
    // and N Main, and nothing from the line.
    EXPECT_EQ(geocode("OAK AVE &")[0], 2);
    EXPECT_EQ(results()[1],
              (QVariantList{"Oak Ave & La Brea Ave\tAlpha\tTX\t75001", "Oak Ave & N Main St\tAlpha\tTX\t75001"}));

    // The named line runs where the street does not, and takes in its numbers too.
    const std::tuple<const char*, int, const char*> houses[] = {{"150 OAK AVE", 1, ""},
                                                                {"50 OAK AVE", 1, ""},
                                                                {"OAK AVE", 2, "Multiple Matches"},
                                                                {"1 RAIL", 0, "\"RAIL\" Not Found"}};
    for (const auto& [address, count, message] : houses) {
        const QVariantList answer = geocode(address);
        EXPECT_EQ(answer[0], count) << address;
        EXPECT_EQ(answer[7], message) << address;
    }
    // Asked again because the loop ended with another address, and results() goes by the latest.
    // On the line, number 50 would be near town(-202, 0), some 400 m from the real house, so 12 m
    // tells them apart.
    geocode("50 OAK AVE");
    EXPECT_LT(metresFrom(town(-200, 400), results()[2].toList()[0], results()[3].toList()[0]), 12);
}

TEST_F(AddressTest, ALinkIsWrittenWithItsRangeOfNumbers) {
    start();
    const DataSet& data = *DataSet::shared();
    const auto cell = data.map.streets.LoadStreetCell(StreetCellOf(town(0, 0)));
    ASSERT_TRUE(cell);
    // A copy, so changing its numbers leaves the loaded cell as it is. The texts below count on
    // the cell's first link being part of N Main St in Alpha.
    RoadLinkRecord link = cell->links().front();
    // A range stored from high to low is still written with the lower number first, equal ends
    // give one number, and zeros give the name alone.
    const std::tuple<int, int, const char*> cases[] = {
        {198, 100, "100 - 198 N Main St"}, {7, 7, "7 N Main St"}, {0, 0, "N Main St"}};
    for (const auto& [from, to, text] : cases) {
        link.addressFrom = from;
        link.addressTo = to;
        EXPECT_EQ(FormatStreetLinkRange(data, link, WordForm::abbreviated), QString(text) + "\tAlpha\tTX\t75001");
    }
    // The link still has the zeros of the last case, so no number appears, here with the words
    // written in full.
    EXPECT_EQ(FormatStreetLinkAddress(data, link, WordForm::full, town(0, 0)), "N Main Street\tAlpha\tTX\t75001");
}

TEST_F(AddressTest, TurnsAPointIntoAnAddressOrAPlace) {
    start();
    // The point lies 30 m east of the street. The call returns that distance and leaves the
    // position as it was, while the address is the one abreast of it, 149.
    EXPECT_EQ(call(control, "ReverseGeoCode", positionOf(town(30, 200)) + QVariantList(4)),
              QVariantList{30} + positionOf(town(30, 200)) + QVariantList({"149 N Main St ", "Alpha", "TX", "75001"}));
    // Far from the streets laid out here, so the address is blank and the town on the map is named
    // instead.
    EXPECT_EQ(call(control, "ReverseGeoCode", positionOf(TwoStateMap::along(930, 500)) + QVariantList(4)).mid(3),
              (QVariantList{" ", "OMEGA", "OK", "73001"}));

    const QVariantList face =
        call(control, "GetBlockFaceLatLonFromLatLon", QVariantList(2) + positionOf(town(30, 200)));
    EXPECT_EQ(face[0], -1);
    // The answer lies on the street itself, not at the point 30 m beside it.
    EXPECT_LT(metresFrom(town(0, 200), face[1], face[2]), 2);
    // The road through node 2 passes 200 m south of this point, and the nearest street is over 500
    // m away, so the answer must lie on the road.
    const QVariantList road = call(control, "GetLLOfClosestRd", positionOf(town(-900, 200)) + QVariantList(4));
    EXPECT_LT(metresFrom(town(-900, 0), road[3], road[4]), 3);
    EXPECT_EQ(road[6], 1);
}

TEST_F(AddressTest, AsksForAMissingStreetFileAndUsesItOnceItIsThere) {
    start();
    const QString file = control.get("StreetPath").toString() + "dataws1.bin";
    // Moved away after start() and before the first question, so the control has set itself up but
    // has to do without the file when it looks for the street.
    ASSERT_TRUE(QFile::rename(file, file + ".away"));
    QList<int> asked;
    QObject::connect(&control, &CCartavel2::RequestStreetData, [&](int number) { asked << number; });
    // A missing file is no error to the caller: the street counts as not found and the signal
    // names the file's number, once.
    EXPECT_EQ(geocode("149 N MAIN ST", "Beta")[7], "\"MAIN\" Not Found");
    EXPECT_EQ(asked, QList{1});
    ASSERT_TRUE(QFile::rename(file + ".away", file));
    // Found by asking again, without another Initialize(), so the earlier failure must not be
    // remembered.
    EXPECT_EQ(geocode("149 N MAIN ST", "Beta")[0], 1);
}

TEST_F(AddressTest, SnapsAnObjectToAStreetAtTheStreetLevel) {
    start();
    control.resize(800, 600);
    control.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
    control.put("ScaleFactor", 1);
    control.get("Refresh");
    // The display level follows the scale only after a while, and the object is to snap at level
    // 0, so the test waits for that before it moves anything.
    ASSERT_TRUE(QTest::qWaitFor([&] { return control.get("DisplayLevel") == 0; }));
    control.get("PlaceBuiltinBMPOnMap", QVariantList{1, 1, ""} + positionOf(town(0, 0)) + QVariantList{9, 2, 0, 0, ""});
    EXPECT_EQ(control.get("MoveUserObjectEx", QVariantList{1} + positionOf(town(60, 200)) + QVariantList{true, true}),
              true);
    // Moved to 60 m east of the street, the object must end up on it; the map's own position then
    // gives the snapped point.
    EXPECT_LT(metresFrom(town(0, 200), control.get("MapLatitude"), control.get("MapLongitude")), 3);
}

class ExitTest : public AddressTest, public testing::WithParamInterface<int> {};

// The parameter is 1 or -1, the direction in which the numbers grow. With 1, mile(0) is at 95
// along the road, mile(1) at 105 and mile(3) at 125, so node 2, at 100, lies between exits 57 and
// 58; with -1 the places are mirrored about it.
TEST_P(ExitTest, GuessesAMissingExitAlongTheRoad) {
    // The numbers grow with the stored road or against it, across node 2; the last exit is on another island of roads.
    const auto mile = [](int miles) { return TwoStateMap::along(100 + GetParam() * (10 * miles - 5)); };
    addExits({{"60", mile(3)}, {"57A", mile(-1)}, {"57", mile(0)}, {"70", TwoStateMap::along(50, 300'000)}});
    start();

    // There is no 57B. The exit numbered plain 57 is taken, not 57A a mile away, and the road
    // named before the comma does not get in the way.
    const QVariantList exact = geocode("i-35, I-80 exit 57B");
    EXPECT_LT(metresFrom(mile(0), exact[5], exact[6]), 2);
    // No exit has this number, so the answer holds no position, and the list gives the neighbours
    // on either side with a guess between them.
    EXPECT_EQ(geocode("I-80 EXIT 58").mid(5), (QVariantList{0, 0, "Multiple Matches"}));
    const QVariantList list = results();
    ASSERT_EQ(list[1], (QVariantList{"I-80 Exit 57", "(Guess) I-80 Exit 58", "I-80 Exit 60"}));
    // 58 is one of the three numbers from 57 to 60, hence a third of the way along the three
    // miles, at mile(1).
    EXPECT_LT(metresFrom(mile(1), list[2].toList()[1], list[3].toList()[1]), 20);

    // Asks for exit 59 between two known ones, the first at mile(3) and the second, 57, at
    // mile(0). The guess comes back at indexes 10 and 11.
    const auto guess = [&](const char* firstNumber) {
        return call(control, "ExitGuessLoc",
                    QVariantList{"TX", "I-80", "59"} + positionOf(mile(3)) + QVariantList{firstNumber} +
                        positionOf(mile(0)) + QVariantList{"57", out, out});
    };
    const QVariantList between = guess("60");
    EXPECT_EQ(between[0], 1);
    // From 57 to 60, 59 is two thirds of the way, at mile(2).
    EXPECT_LT(metresFrom(mile(2), between[10], between[11]), 20);
    // 57A and 57 differ only in the letter, which leaves no span to divide: the call gives 0 and
    // hands back the first position.
    EXPECT_EQ(guess("57A")[0], 0);
    EXPECT_EQ(guess("57A").mid(10), positionOf(mile(3)));

    // 65 lies between 60 and 70, but no road joins those two, so both are listed without a guess.
    // 71 is past the last exit and finds nothing.
    EXPECT_EQ(geocode("I-80 EXIT 65")[0], 2);
    EXPECT_EQ(results()[1], (QVariantList{"I-80 Exit 60", "I-80 Exit 70"}));
    EXPECT_EQ(geocode("I-80 EXIT 71")[7], "Exit not found");
}

INSTANTIATE_TEST_SUITE_P(EitherWay, ExitTest, testing::Values(1, -1));

TEST_F(AddressTest, FindsRealExits) {
    const QString list = locations::geodata("exits.csv");
    if (list.isEmpty())
        GTEST_SKIP() << "The surveyed exits are not there.";
    mapc::compileExits(list, map.folder());
    start();
    QFile file(list);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first line holds the column names. The columns used are road, state, number, longitude
    // and latitude, in that order.
    const QStringList lines = QString(file.readAll()).split('\n', Qt::SkipEmptyParts).mid(1);
    // Exits whose numbers differ only in a letter count as one.
    QSet<QString> seen;
    for (const QString& line : lines) {
        const QStringList cells = line.split(',');
        // An exit listed as 12B is asked for as 12. Those without a number are left out, since
        // there would be nothing to ask.
        const QString asked = cells[0] + " EXIT " + QString::number(leadingNumber(cells[2]));
        if (leadingNumber(cells[2]) != 0)
            seen << cells[1] + asked;
    }
    // The first two letters are the state, put in front so that equal roads and numbers in two
    // states stay apart. "Any" is no city of the map: an exit is found without one.
    for (const QString& exit : seen)
        ASSERT_EQ(geocode(exit.mid(2), "Any", "", exit.left(2))[0], 1) << qPrintable(exit);
    const QStringList first = lines.first().split(',');
    const QVariantList answer = geocode(first[0] + " EXIT " + first[2], "Any", "", first[1]);
    EXPECT_LT(metresFrom(TestMap::at(first[4].toDouble(), first[3].toDouble()), answer[5], answer[6]), 3);
}

/// Two towns, at nodes 2 and 4. Lengths are multiples of a tenth of a mile; Cut Street is one-way towards the house.
///
///     Back St  +---5---+-2-H-3-+          Far St  +-4-D--
///              |10     | Cut St                   |6
///              2---5---+ (a bridge, no way up)    4
TEST_F(AddressTest, RoutesFromDoorToDoor) {
    // Both distances are in tenths of a mile. along() takes the one to the east as it is; the one
    // to the north is turned into metres, 6 becoming 965.
    const auto at = [](int east, int north) { return TwoStateMap::along(east, north * 1609 / 10); };
    // Drops the streets of the fixture, so that the routes below can use only these.
    streets.content = {};
    streets.street("FRONT ST", {at(100, 0), at(100, 10)}).fromNode = 2;
    streets.street("BACK ST", {at(100, 10), at(105, 10)});
    streets.street("BACK ST", {at(105, 10), at(110, 10)});
    // Drawn from node 2 up to Back St, so forward is towards the house. This is what makes the way
    // there and the way back differ.
    streets.street("CUT ST", {at(100, 0), at(105, 10)}).oneWay = RoadLinkRecord::forwardOnly;
    // Its far end meets the end of Back St at the same point but one level up, so a route must not
    // change streets there.
    streets.street("BRIDGE ST", {at(100, 0), at(110, 10)}).toLevel = 1;
    streets.state = "OK";
    // The fromNode and toNode settings tie the streets to the road network at nodes 2 and 4;
    // without them the two towns would have no way between them.
    streets.street("DEPOT ST", {at(900, 6), at(900, 0)}).toNode = 4;
    streets.street("FAR ST", {at(910, 6), at(900, 6)});
    start(routableStreets);

    // Sets both stops and gives the trip's length in tenths of a mile, or -1 when no trip can be
    // made.
    const auto miles = [&](MapPoint from, MapPoint to) {
        for (const auto& [number, point] : {std::pair(1, from), std::pair(2, to)})
            EXPECT_EQ(control.get("SetTripLocLatLon", QVariantList{number} + positionOf(point) + QVariantList(4, "")),
                      1);
        return control.GenerateTrip() ? control.get("TripMiles").toInt() : -1;
    };
    const MapPoint house = at(107, 11), depot = at(904, 6);
    for (const bool hub : {false, true}) {
        control.get("SetHubMode", {hub});
        // From the house to the street 1, west along Back St 2 and 5, down Front St 10, the road
        // 800, Depot St 6 and Far St 4: 828. Cut St would be shorter but runs the other way.
        EXPECT_EQ(miles(house, depot), 1 + 2 + 5 + 10 + 800 + 6 + 4);
        expectCall("GetTotalFuelTaxMilesByState", {1, "TX", 518, 0, 518}, 3);
        // The two states add up to the whole trip, 518 and 310 making 828. Oklahoma's 10 are Depot
        // St and Far St.
        expectCall("GetTotalFuelTaxMilesByState", {1, "OK", 10, 300, 310}, 3);
        // A stop 12 into the trip: 8 of them reach the corner of Front St, and 4 more go down it
        // from 10 to 6.
        control.get("BuildItinFromFORes", {QVariant(QVariantList{1 + 2 + 5 + 4})});
        const QVariantList fuelStop = call(control, "FetchItineraryData", QVariantList{2} + QVariantList(9));
        EXPECT_LT(metresFrom(at(100, 6), fuelStop[9], fuelStop[10]), 20);
        // On the way back Cut St may be used. It goes 5 east and 10 north, about 11, in place of
        // 10 and 5.
        EXPECT_EQ(miles(depot, house), 4 + 6 + 800 + 11 + 2 + 1);
        EXPECT_EQ(miles(house, at(101, 10)), 1 + 2 + 4);
        EXPECT_EQ(miles(house, at(109, 10)), 1 + 2);
        // Both stops are accepted here, but no trip comes of them.
        EXPECT_EQ(miles(house, at(500, 0)), -1);
    }

    // The loop's last trip failed, so it is made again, still in hub mode. Row 0, column 1 of the
    // matrix runs from the first stop to the second and must agree with it.
    const int driven = miles(house, depot);
    const QVariantList cell = call(control, "SquareMatrixDistTime", {out})[1].toList().at(0).toList().at(1).toList();
    EXPECT_EQ(cell.at(0), driven);
    EXPECT_NEAR(cell.at(1).toInt(), control.get("TripTime").toInt(), 5);
}

TEST_F(AddressTest, SurvivesRandomLinesAndDamagedFiles) {
    // Lakes, areas, features and exits are added so that the files have more kinds of record to be
    // altered than streets alone.
    streets.content.lakes = {{town(0, 0), town(500, 0), town(0, 500)}};
    streets.content.areas = {{.name = "Park", .labelPoint = town(0, 0), .points = streets.content.lakes[0]}};
    streets.content.features = {{1, 5, town(9, 9)}};
    streets.content.streets[0].link.fromNode = 2;
    addExits({{"1", town(0, 0)}, {"9", town(9000, 0)}});
    const QString dataFolder = map.folder();
    const QStringList words{"MAIN", "OAK", "&",  "EXIT", "I-80", "5", "99999999999",     "N",
                            "ST",   ",",   "TX", "HWY",  "%s",   "ß", QString(300, 'X'), ""};
    // A fixed seed gives the same rounds on each run, so a failure can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        mapc::Files files = mapc::encodeStreetFiles(streets.content, round % 2 ? plainStreets : routableStreets);
        for (auto& [name, bytes] : files) {
            // Files whose names end in 1.bin are altered in each round, the others about one time
            // in six. Empty ones are passed over, as the remainder below needs a size above zero.
            if (bytes.isEmpty() || (random() % 6 != 0 && !name.endsWith("1.bin")))
                continue;
            // One byte is overwritten, in every third round with 0xFF, so that large counts and
            // offsets turn up often.
            bytes[random() % bytes.size()] = char(round % 3 ? random() : 0xFF);
            // One time in eight the end is cut off as well, but at least one byte is left.
            bytes.chop(random() % 8 == 0 ? random() % bytes.size() : 0);
        }
        const QTemporaryDir folder;
        mapc::installFiles(files, folder.path());
        // The data set is shared between controls; kept, it would let this round read what an
        // earlier one had loaded.
        DataSet::resetShared();
        // Declared after the folder, so it is destroyed before its files are deleted.
        CCartavel2 damaged;
        damaged.SetDataPath(dataFolder);
        damaged.put("StreetPath", folder.path());
        ASSERT_TRUE(damaged.Initialize());

        for (int line = 0; line < 20; ++line) {
            QStringList address;
            // Four words on average, sometimes none, which makes an empty address. What the calls
            // answer is not checked; they have to return.
            while (random() % 5 != 0)
                address << words[random() % words.size()];
            call(damaged, "GeoCodeAddress", {address.join(' '), "Alpha", "TX", "75001", 0, 0, ""});
            call(damaged, "GeocodeResultsAR", {out, out, out});
        }
        call(damaged, "ReverseGeoCode", positionOf(town(30, 200)) + QVariantList(4));
        for (const int number : {1, 2})
            damaged.get("SetTripLocLatLon",
                        QVariantList{number} + positionOf(town(400 * number, 500)) + QVariantList(4, ""));
        damaged.GenerateTrip();
        damaged.put("MapLatitude", positionOf(town(0, 0))[0]);
        damaged.put("MapLongitude", positionOf(town(0, 0))[1]);
        // Brings the map to the streets at close range, so the altered files are drawn too, and a
        // picture must still come out.
        damaged.put("ScaleFactor", 1);
        EXPECT_EQ(call(damaged, "GetBMP", {out, 800, 200})[0], 1);
    }
}

} // namespace
} // namespace cartavel

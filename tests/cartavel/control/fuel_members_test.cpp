/*
 * Tests fuel planning, truck stop and terminal data, and the links between stations and roads,
 * through the control's named members. A test sets properties or changes data, lays a route where
 * it needs another, and then reads the plan or the station lists. The rows from call() and
 * expectCall() hold the return value first and then the arguments in order, with the out
 * parameters filled in. Distances along a trip are tenths of a mile, but pDoFuelOpt takes whole
 * miles, and MPG is in hundredths. Tests that save, damage or relink files ask for plans or lists
 * again afterwards, to see that answers and files still agree.
 */
#include "cartavel/control/module.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/routing/fuel/purchase_problem.h"
#include "tests/cartavel/control/station_fixture.h"

#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <sys/resource.h>

namespace cartavel {
namespace {

/// While it lives, the process can write to no file.
class FullDisk {
public:
    // Lowers the soft limit on file size to 0. The limit holds for the whole process, so an
    // instance belongs in a scope that ends before anything else has to write.
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limit_);
        // The hard limit stays as it was, because a process without privileges may raise its soft
        // limit again only up to that.
        const rlimit none{0, limit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    // Restores the limit before the signal handler, so that no write can meet the zero limit while
    // SIGXFSZ has its old effect.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limit_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    // This initializer runs before the constructor's body, so the signal is ignored by the time
    // the limit falls. By default SIGXFSZ ends the process; ignored, it lets the write fail with
    // an error that the code under test can report.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit_{};
};

// Adds short forms for planning, saving a station and reading its links to the station fixture,
// whose trip runs 87 miles from Alpha to Omega.
class FuelTest : public StationTest {
protected:
    /// "2:14 3:46": the gallons by station, or the reason why there are none.
    QString plan() {
        // The three empty values are out parameters, the first of which brings the message. A plan
        // without purchases does not return 1, so it too comes back as text, cut to 17 characters:
        // "No Fuel Purchases" just fits.
        const QVariantList outcome = call(control, "DoFuelOptimization", QVariantList(3));
        QStringList purchases;
        for (int number = 1; number <= control.get("GetFuelPurchaseCount").toInt(); ++number) {
            // Purchases count from 1. Behind the return value and the number, index 2 holds the
            // gallons, and the last out parameter is the station's id.
            const QVariantList purchase = call(control, "GetFuelPurchase", QVariantList{number} + QVariantList(10));
            purchases << purchase.last().toString() + ':' + purchase[2].toString();
        }
        return outcome[0] == 1 ? purchases.join(' ') : outcome[1].toString().left(17);
    }

    // Saves a station with fixed texts, so that only its id and position vary. The answer is 1
    // when saved and 0 when refused or not written.
    QVariant store(int tsid, MapPoint position) {
        return control.get("SetTSData", QVariantList{tsid, 1, 0, "New", "Omega", "OK", "555", "Exit 2", "", ""} +
                                            latLon(position) + QVariantList{"", "", "", ""});
    }

    // Index 2 is the out parameter after the return value and the id: the list of roads linked to
    // the station.
    QVariant roadsOf(int tsid) { return call(control, "GetHTSData", {tsid, out, 1, folder + "datawhts"})[2]; }
};

TEST_F(FuelTest, ListsTheStationsThatTheTruckPasses) {
    // Before DistanceOOR is set, stations 0 and 3 off the route are listed. At 25 those 18 and 19
    // off join them.
    expectCall("GetListofTSOnRoute", {2, list({2, 3}), list({140, 540}), list({0, 3})}, 3);
    control.put("DistanceOOR", 25);
    expectCall("GetListofTSOnRoute",
               {5, list({1, 2, 3, 4, 7}), list({0, 140, 540, 640, 870}), list({19, 0, 3, 18, 19})}, 3);

    // A multiplier of 50 adds half to each distance. The round trip is 1740 long, so stations 2
    // and 3 are passed at 140 and 540, then in reverse at 1200 and 1600; times 1.5 that is 210,
    // 810, 1800 and 2400.
    control.put("MileMultiplier", 50);
    route({"Alpha", "Omega", "Alpha"});
    const QVariantList there = call(control, "GetLocsAlongRouteHTS", {folder + "datawhts", 500, out, out, out});
    EXPECT_EQ(there[3], list({2, 3, 3, 2}));
    for (int index = 0; const int distance : {210, 810, 1800, 2400})
        EXPECT_NEAR(there[4].toList().value(index++).toInt(), distance, 3);
}

TEST_F(FuelTest, PlansByPricesFacilitiesAndTerminals) {
    // At 5 miles a gallon the 87 miles burn 17.4 gallons, so 70 gallons leave 52.6, above the end
    // fuel of 50.
    control.put("StartFuel", 70);
    control.put("EndFuel", 50);
    EXPECT_EQ(plan(), "No Fuel Purchases");
    // The start fuel lasts the trip, but would leave less than the end fuel.
    control.put("EndFuel", 100);
    // The shortage is 100 - 52.6 = 47.4 gallons, which the smallest purchase lifts to 50.
    EXPECT_EQ(plan(), "3:50");
    // From 61 gallons the trip ends with 43.6, so 56.4 are missing. The gallons read 56, but the
    // cost is taken from the unrounded amount: 56.4 at 3.000 is 169.20, given as 16'920.
    control.put("StartFuel", 61);
    expectCall("DoFuelOptimization", {1, " ", 3500, 3000}, 3);
    expectCall("GetFuelPurchase", {1, 1, 56, 3000, 2500, 16'920, "Stop 3", "Exit 1 Alpha", "TX", 3, 540, 3}, 10);
    // A number past the last purchase answers 0 and fills in nothing.
    expectCall("GetFuelPurchase", QVariantList{0, 2} + QVariantList(10), 10);
    EXPECT_EQ(control.get("GetAllStationsonRouteCount"), 2);

    // The facilities narrow the choice before prices count: station 3 is cheaper, yet the plan
    // moves to station 2. A filter that no station on the route meets gives a message instead of a
    // plan, until it is cleared.
    control.get("SetFacility", {40});
    EXPECT_EQ(plan(), "2:56");
    control.get("SetFacilities", {list({1})});
    EXPECT_EQ(plan(), "No Truck Stops ma");
    control.get("ClearFacilities");

    // The lists are indexed by station id, so the first two entries are padding here. Station 2 is
    // cheaper at retail, 10'000 against 20'000, and station 3 without tax, 8000 against 9000;
    // ExcludeTax therefore flips the plan.
    control.get("SetCustomTSPrices", {list({0, 0, 10'000, 20'000}), list({0, 0, 9000, 8000})});
    EXPECT_EQ(plan(), "2:56");
    control.put("ExcludeTax", true);
    EXPECT_EQ(plan(), "3:56");
    // A new route drops the purchases planned for the old one.
    route({"Alpha", "Omega"});
    EXPECT_EQ(control.get("GetFuelPurchaseCount"), 0);
    // 2999 is one below the retail price of 3000 that station 3 showed above.
    EXPECT_EQ(control.get("SetTruckStopPrice", {2, 2999}), 1);
    EXPECT_EQ(plan(), "2:56");

    const QVariantList yard = latLon(map.along(300));
    // Coordinates are held in millionths of a degree, but the file has degrees. The row "short"
    // lacks columns and is skipped without using up a number, so Yard becomes 100000. Its line
    // also ends in a spare tab and a carriage return, which must do no harm.
    writeFile(folder + "yards.txt", QString("Name\tLat\tLon\tRetail\tExTax\nshort\t1\nYard\t%1\t%2\t2.459\t2.10\t\r\n")
                                        .arg(yard[0].toInt() / 1e6, 0, 'f', 6)
                                        .arg(yard[1].toInt() / 1e6, 0, 'f', 6)
                                        .toLatin1());
    EXPECT_EQ(control.get("SetTerminalSrc", {folder + "yards.txt", "", 1}), 1);
    // A source that cannot be read answers 0 and leaves the terminals loaded before it in use, as
    // the next plan shows.
    EXPECT_EQ(control.get("SetTerminalSrc", {folder + "none.txt", "", 1}), 0);
    EXPECT_EQ(plan(), "100000:56");
    EXPECT_EQ(call(control, "GetTSData", QVariantList{100'000} + QVariantList(15))[4], "Yard");

    const ObjectPointer terminal = createObject("Cartavel2.Terminal");
    terminal->put("Latitude", yard[0].toInt() / 1e6);
    terminal->put("Longitude", yard[1].toInt() / 1e6);
    terminal->put("ExTaxPrice", 1);
    terminal->put("ID", 500);
    // Terminals given as objects replace those from the file and keep their own ids.
    EXPECT_EQ(control.get("SetTerminals", {list({objectValue(terminal)}), "", 1}), true);
    EXPECT_EQ(plan(), "500:56");
    // The 5 is no terminal object, so the list as a whole fails. Unlike a missing file, this
    // leaves no terminals behind: neither 500 nor 100000 is planned, and station 2 is chosen
    // again.
    EXPECT_EQ(control.get("SetTerminals", {list({objectValue(terminal), 5}), "", 1}), false);
    EXPECT_EQ(plan(), "2:56");
}

TEST_F(FuelTest, RefusesATripBeyondTheLimits) {
    struct Case {
        int legs, distanceOOR, mpg;
        QString message;
    };
    // A leg is 87 miles, so 114 legs make 9,918 miles and 115 make 10,005, which is too long. With
    // DistanceOOR at 25 more stations count on each leg, and their number stops the trip at 100
    // legs, or 8,700 miles. At one mile a gallon, 114 legs have an allowed length but no workable
    // plan.
    const Case cases[] = {{114, 5, 500, " "}, {115, 5, 500, "Trip too long"},
                          {99, 25, 500, " "}, {100, 25, 500, "Cannot optimize a trip with more than 500"},
                          {40, 5, 100, " "},  {114, 5, 100, "Unable to optimize"}};
    control.get("ClearTrip");
    expectCall("DoFuelOptimization", {0, "Trip has no route.  Generate the trip before fuel optimization.", 0, 0}, 3);
    control.put("StartFuel", 190);
    for (const auto& [legs, distanceOOR, mpg, message] : cases) {
        QStringList cities;
        // A trip of n legs needs n + 1 cities.
        while (cities.size() <= legs)
            cities << (cities.size() % 2 ? "Omega" : "Alpha");
        route(cities);
        control.put("DistanceOOR", distanceOOR);
        control.put("Mpg", mpg);
        const QVariantList outcome = call(control, "DoFuelOptimization", QVariantList(3));
        // Compares just the start of the message, as far as the case spells it out. A single space
        // is the message of success.
        EXPECT_EQ(outcome[1].toString().left(message.size()).toStdString(), message.toStdString()) << legs;
        // After a refusal the count must be 0, so the purchases of the case before may not linger.
        EXPECT_EQ(control.get("GetFuelPurchaseCount").toInt() > 0, outcome[0] == 1) << legs;
    }
}

TEST_F(FuelTest, RefusesSettingsNoTruckCanHave) {
    struct Case {
        int startFuel, endFuel, mpg, minPurchase, minFuel, maxFuel;
        QString message;
    };
    // Where a truck has several faults, the case also fixes which one is named. Start -20, minimum
    // -100 and maximum -10 gives the maximum's message; start -500 with minimum -1000 and a good
    // maximum gives the start's. MPG is in hundredths, so -500 reads as -5.
    const Case cases[] = {
        {-1, 100, 500, 50, 50, 190, "Start Fuel cannot be below 0"},
        {-500, 100, 500, 50, -1000, 190, "Start Fuel cannot be below 0"},
        {61, -1, 500, 50, 50, 190, "End Fuel cannot be below 0"},
        {61, 100, 500, 50, -100, 190, "Minimum Fuel cannot be below 0"},
        {61, 100, 500, 50, -1000, 190, "Minimum Fuel cannot be below 0"},
        {0, 100, 500, 50, 0, 0, "Maximum Fuel must be above 0"},
        {-20, 100, 500, 50, -100, -10, "Maximum Fuel must be above 0"},
        {61, 100, 500, 50, 190, 190, "Minimum Fuel must be below Maximum Fuel"},
        {191, 100, 500, 50, 50, 190, "Start Fuel cannot be above Maximum Fuel"},
        {500, 100, 500, 50, 50, 190, "Start Fuel cannot be above Maximum Fuel"},
        {61, 100, 500, 191, 50, 190, "Minimum Fuel Purchase cannot be above Maximum Fuel"},
        {61, 100, 0, 50, 50, 190, "MPG = 0"},
        {61, 100, -500, 50, 50, 190, "MPG = -5"},
    };
    // Pairs each property with its field in a case, so that one loop can fill the saved
    // properties. MPG is put separately.
    const std::pair<const char*, int Case::*> settings[] = {{"StartFuel", &Case::startFuel},
                                                            {"EndFuel", &Case::endFuel},
                                                            {"MinFuelPurchase", &Case::minPurchase},
                                                            {"MinFuel", &Case::minFuel},
                                                            {"MaxFuel", &Case::maxFuel}};
    // The trip takes the truck as saved properties bring it, a tank of 0 included, which no put takes. No way into a
    // trip takes an MPG of 0 or less: such a truck reaches a container's lists alone.
    const auto truckIs = [&](const Case& truck) {
        QVariantMap saved;
        for (const auto& [name, setting] : settings)
            saved[name] = truck.*setting;
        control.loadProperties(saved);
        control.put("Mpg", truck.mpg);
        // False when the control kept its old MPG instead, in which case the trip does not have
        // the truck that the case describes.
        return control.get("Mpg") == truck.mpg;
    };
    for (const Case& each : cases) {
        // The same truck first goes to the member that plans on lists given by the container.
        // Index 10 of the row is the list of gallons, which must come back as zeros.
        const QVariantList refused = call(control, "pDoFuelOpt",
                                          {out, list({50, 400}), list({4000, 3000}), each.startFuel, each.endFuel,
                                           each.mpg, each.minPurchase, each.minFuel, each.maxFuel, out, 800});
        EXPECT_EQ(refused[0], 0) << each.message.toStdString();
        EXPECT_EQ(refused[1], each.message);
        EXPECT_EQ(refused[10], list({0, 0})) << each.message.toStdString();

        if (truckIs(each))
            expectCall("DoFuelOptimization", {0, each.message, 0, 0}, 3);
        EXPECT_EQ(control.get("GetFuelPurchaseCount"), 0) << each.message.toStdString();
        // Puts a truck without faults back, so that the next case starts from a valid MPG and the
        // plan after the loop is the usual one.
        truckIs({61, 100, 500, 50, 50, 190});
    }
    EXPECT_EQ(plan(), "3:56");

    // At the borders that a truck can have, both members plan: empty at the start, at a station and at the end, full
    // at the start, and a smallest purchase of a full tank. The lists are the fixture's trip: 87 miles, with stations
    // at miles 14 and 54.
    const std::tuple<Case, QVariantList, QString> borders[] = {
        {{2, 0, 700, 50, 0, 50, " "}, {1, list({50, 0})}, "2:50"},
        {{0, 0, 500, 50, 0, 190, unableToOptimize}, {0, list({0, 0})}, "Insufficient Star"},
        {{190, 100, 500, 190, 50, 190, " "}, {1, list({0, 0})}, "No Fuel Purchases"},
    };
    for (const auto& [truck, answer, tripPlan] : borders) {
        const QVariantList planned = call(control, "pDoFuelOpt",
                                          {out, list({14, 54}), list({4000, 3000}), truck.startFuel, truck.endFuel,
                                           truck.mpg, truck.minPurchase, truck.minFuel, truck.maxFuel, out, 87});
        EXPECT_EQ((QVariantList{planned[0], planned[1], planned[10]}),
                  (QVariantList{answer[0], truck.message, answer[1]}));
        ASSERT_TRUE(truckIs(truck));
        EXPECT_EQ(plan(), tripPlan);
    }
}

TEST_F(FuelTest, OptionsKeepWhatIsInRange) {
    // The order matters: a refused value leaves the one accepted before it, so 2001 and 0 both
    // read back as 610. StartFuel takes -5 here and is refused later, when a plan is asked for.
    const std::tuple<const char*, int, int> puts[] = {
        {"Mpg", 610, 610},      {"Mpg", 2001, 610},  {"Mpg", 0, 610},      {"StartFuel", -5, -5},
        {"StartFuel", 501, -5}, {"MaxFuel", 0, 190}, {"DistanceOOR", 7, 7}};
    for (const auto& [name, given, read] : puts) {
        control.put(name, given);
        EXPECT_EQ(control.get(name), read) << name << given;
    }
}

TEST_F(FuelTest, WorksOnTheContainersOwnLists) {
    // Two places at the same distance are accepted as long as the list spans some length. A list
    // without length, and lists of unequal size, answer -2.
    expectCall("GetAveragePrice", {320, list({0, 100, 100, 200}), list({300, 310, 330, 340})});
    expectCall("GetAveragePrice", {-2, list({5, 5}), list({300, 310})});
    expectCall("GetAveragePrice", {-2, list({0, 5}), list({300})});
    const QVariantList plan =
        call(control, "pDoFuelOpt", {out, list({50, 400}), list({4000, 3000}), 61, 100, 500, 50, 50, 190, out, 800});
    EXPECT_EQ(plan[0], 1);
    // The second station is cheaper, so the first sells just enough to reach it with the minimum
    // left: 61 - 10 + 69 - 70 = 50. There 130 gallons make 180, and the last 400 miles burn 80,
    // which leaves the end fuel of 100.
    EXPECT_EQ(plan[10], list({69, 130}));
    // A trip of no length, or less, is no trip to plan.
    for (const int tripMiles : {0, -400}) {
        const QVariantList refused =
            call(control, "pDoFuelOpt",
                 {out, list({50, 400}), list({4000, 3000}), 61, 100, 500, 50, 50, 190, out, tripMiles});
        EXPECT_EQ(refused[0], 0) << tripMiles;
        EXPECT_EQ(refused[1], QString(unableToOptimize)) << tripMiles;
        EXPECT_EQ(refused[10], list({0, 0})) << tripMiles;
    }
}

TEST_F(FuelTest, SavingKeepsTheLinksInStep) {
    // 65'538 is 65'536 + 2. Cut to 16 bits it would be station 2, so it has to be refused rather
    // than saved over that station.
    for (const int tsid : {0, -1, 65'538})
        EXPECT_EQ(store(tsid, map.along(300)), 0) << tsid;
    EXPECT_EQ(roadsOf(3), list({2, 3}));
    // Moving station 3 far from the route must take away its old links, and the new station 20
    // must gain some, without a call to rebuild them.
    EXPECT_EQ(store(3, map.along(50, 300'000)), 1);
    EXPECT_EQ(store(20, map.along(800, 100)), 1);
    EXPECT_EQ(control.get("MaxTSID"), 20);
    // Links made for the owner alone, as they once were, are made anew with the map's mode.
    ASSERT_TRUE(QFile::setPermissions(folder + "datawhts", QFile::ReadOwner | QFile::WriteOwner));
    // The first pass reads the links as the two saves left them and then rebuilds the file; the
    // second expects the same answers from the rebuilt one.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(roadsOf(3), list({7}));
        EXPECT_EQ(call(control, "GetListofTSOnRoute", QVariantList(3))[1], list({2, 20}));
        EXPECT_EQ(control.get("HTSFromTSDat"), 1);
    }
    // Another program may read the links, as it may the map's files.
    EXPECT_EQ(QFileInfo(folder + "datawhts").permissions(), QFileInfo(folder + "dataw1.bin").permissions());
    expectCall("GetTSInRadius", {2, map.alpha, 150, list({1, 2}), list({20, 140})}, 2);

    EXPECT_EQ(control.get("SetTruckStopComments", {20, QString(250, 'x')}), 1);
    // Comments are cut to 199 characters. Id 19 lies below the highest id but was not saved, so it
    // answers 0.
    EXPECT_EQ(call(control, "FetchTruckStopData", QVariantList{20} + QVariantList(8)).last(), QString(199, 'x'));
    EXPECT_EQ(control.get("FetchTruckStopData", QVariantList{19} + QVariantList(8)), 0);

    // A file that holds no links, or a path without a file, answers 0. Reading must neither change
    // the one nor create the other.
    writeFile(folder + "other", QByteArray(20, '\0'));
    EXPECT_EQ(control.get("GetHTSData", {1, out, 0, folder + "other"}), 0);
    EXPECT_EQ(control.get("GetLocsAlongRouteHTS", {folder + "absent", 500, out, out, out}), 0);
    EXPECT_EQ(readDataFile(folder, "other"), QByteArray(20, '\0'));
    EXPECT_FALSE(QFile::exists(folder + "absent"));
}

TEST_F(FuelTest, AWriteThatFailsIsReportedAndChangesNothing) {
    QVariantList results;
    {
        const FullDisk fullDisk;
        // Collects the answers first and compares them after the scope, when files can be written
        // again.
        results = {store(20, map.along(800)), store(3, map.along(800)), control.get("SetTruckStopPrice", {2, 1000}),
                   control.get("SetTruckStopComments", {2, "Lost"})};
    }
    EXPECT_EQ(results, (QVariantList{0, 0, 0, 0}));
    EXPECT_EQ(control.get("MaxTSID"), 7);
    // Had the lost price of 1000 stayed in memory, station 2 would now be the cheapest; had
    // station 3 moved, its place on the route would be gone.
    EXPECT_EQ(plan(), "3:56");

    {
        const FullDisk fullDisk;
        results = {control.get("HTSFromTSDat")};
    }
    // A failed relinking must not block the next one, which succeeds once files can be written.
    EXPECT_EQ(results + QVariantList{control.get("HTSFromTSDat")}, (QVariantList{0, 1}));
    EXPECT_EQ(plan(), "3:56");
}

TEST_F(FuelTest, RelinkingSurvivesWhatTheContainerDoesMeanwhile) {
    // Forty more stations give the relinking more to do. They lie far from the route, so the plan
    // stays as it was.
    for (int tsid = 10; tsid < 50; ++tsid)
        ASSERT_EQ(store(tsid, map.along(tsid, 300'000)), 1);
    auto other = std::make_unique<CCartavel2>();
    control.show();
    // The timer fires while the relinking below handles events. From inside it, a second relinking
    // is refused, closing the first control has no effect, and the control whose member is still
    // running is destroyed.
    QTimer::singleShot(0, &control, [&] {
        EXPECT_EQ(control.get("HTSFromTSDat"), 0);
        control.close();
        other.reset();
    });
    // The call has to finish and answer 1 although its own control is gone by then, which the
    // empty pointer afterwards proves.
    EXPECT_EQ(other->get("HTSFromTSDat"), 1);
    EXPECT_FALSE(other);
    EXPECT_TRUE(control.isVisible());
    EXPECT_EQ(plan(), "3:56");
}

TEST_F(FuelTest, LinksToUnknownStationsAreIgnored) {
    // Adds links directly, past the checks of SetTSData. The ids cover one below zero, one under
    // the highest id and one far above it; all lie on the route itself and would be listed if
    // links alone decided.
    for (const int id : {-3, 5, 900})
        ASSERT_TRUE(DataSet::shared()->fuel.links().AddStation(id, map.along(300)));
    EXPECT_EQ(call(control, "GetListofTSOnRoute", QVariantList(3))[1], list({2, 3}));
}

TEST_F(FuelTest, DamagedFilesAreRefused) {
    const auto answersWith = [&](const QString& name, const std::optional<QByteArray>& damaged,
                                 const QString& message) {
        // Keeps the sound content so that it can be written back at the end, since the cases run
        // one after another on the same folder.
        const QByteArray whole = readDataFile(folder, name).value();
        if (damaged)
            writeFile(folder + name, *damaged);
        else
            ASSERT_TRUE(QFile::remove(folder + name));
        // Drops the data held in memory, so that the new control reads the files as they are now.
        DataSet::resetShared();
        CCartavel2 other;
        other.SetDataPath(folder);
        // A bad fuel file must not stop the map: the control still starts and generates the trip,
        // and just the fuel plan is refused.
        ASSERT_TRUE(other.Initialize());
        other.get("SetTripLocCity", {1, "Alpha"});
        other.get("SetTripLocCity", {2, "Omega"});
        EXPECT_EQ(other.GenerateTrip(), 1);
        EXPECT_EQ(call(other, "DoFuelOptimization", QVariantList(3)), (QVariantList{0, message, 0, 0}))
            << name.toStdString() << ' ' << damaged.value_or("none").size();
        // A container's own lists need the prices and links, not the truck stops.
        const QVariantList own =
            call(other, "pDoFuelOpt", {out, list({50, 400}), list({4000, 3000}), 61, 100, 500, 50, 50, 190, out, 800});
        EXPECT_EQ(own[1], name == "tsdat.bin" ? " " : message) << name.toStdString();
        // The damaged file also serves as a terminal source, where it must yield no terminal
        // 100000. The check after it makes sure that none of these calls repaired, changed or
        // created the file.
        other.get("SetTerminalSrc", {folder + name, "", 1});
        EXPECT_EQ(other.get("GetTSData", QVariantList{100'000} + QVariantList(15)), 0);
        EXPECT_EQ(readDataFile(folder, name), damaged);
        writeFile(folder + name, whole);
    };
    const QString truckStopsDamaged = "Truck stop file tsdat.bin is damaged";
    const QString pricesDamaged = "Fuel price file datawprpNew is damaged";
    // The file cut to that length, and as many bytes that are no such file.
    const std::tuple<QString, int, QString, QString> cases[] = {
        {"tsdat.bin", 100, truckStopsDamaged, truckStopsDamaged},
        {"tsdat.bin", 1000, truckStopsDamaged, truckStopsDamaged},
        {"datawprpNew", 100, pricesDamaged, fuelNotInitialized},
        {"datawprpNew", 270, pricesDamaged, fuelNotInitialized},
        {"datawhts", 3, fuelNotInitialized, fuelNotInitialized}};
    for (const auto& [name, length, cut, other] : cases) {
        answersWith(name, readDataFile(folder, name).value().left(length), cut);
        answersWith(name, QByteArray(length, '\xFF'), other);
    }
    answersWith("tsdat.bin", std::nullopt, "Truck stop file tsdat.bin not found");
}

TEST_F(FuelTest, FindsTheRoadsNearAPoint) {
    const QVariantList point = latLon(map.along(200, 1000));
    const QVariantList roads = call(control, "GetRoadsInRadius", point + QVariantList{2000, out, out, out, out});
    // Compares the first, third and fourth out lists and leaves out the second, at index 5.
    EXPECT_EQ(roads.mid(4, 1) + roads.mid(6), (QVariantList{list({2}), list({100}), list({400})}));
}

TEST_F(FuelTest, SortsFuelStopsByPlaceAndDate) {
    struct Entry {
        int id, isFuel, tenths;
        const char* date;
    };
    // Where the other stops have no dates, place alone decides and the date of stop 9 is ignored.
    // With dates throughout, time decides: stop 8 at 890 comes before stop 2 at 650, as it is a
    // day earlier. A negative id leaves nothing sorted.
    const std::pair<std::vector<Entry>, QString> cases[] = {
        {{{1, 0, 60, ""}, {2, 0, 650, ""}, {3, 0, 980, ""}, {8, 1, 890, ""}, {9, 1, 110, "5/1/2024"}}, "1 9 2 8 3"},
        {{{1, 0, 60, "5/1/2024"},
          {2, 0, 650, "5/3/24 1:00 PM"},
          {3, 0, 980, "2024-05-06"},
          {7, 1, 110, "5/7/2024"},
          {8, 1, 890, "5/2/2024"},
          {9, 1, 110, "2024-05-05T10:00:00"}},
         "1 8 2 9 3 7"},
        {{{1, 0, 60, ""}, {-4, 0, 650, ""}, {8, 1, 890, ""}}, ""},
    };
    for (const auto& [entries, expected] : cases) {
        control.get("ClearSortStops");
        for (const Entry& entry : entries)
            control.get("SetSortStop", QVariantList{entry.id, entry.isFuel} + latLon(map.along(entry.tenths)) +
                                           QVariantList{entry.date});
        const int count = control.get("SortStops").toInt();
        QStringList ids;
        for (int index = 0; index < count; ++index)
            ids << control.get("GetSortStopID", {index}).toString();
        EXPECT_EQ(ids.join(' '), expected);
        EXPECT_EQ(control.get("GetSortStopID", {count}), -1);
    }
    // Sorting must leave the control's own trip as it was.
    EXPECT_EQ(control.TripMiles(), 870);
}

} // namespace
} // namespace cartavel

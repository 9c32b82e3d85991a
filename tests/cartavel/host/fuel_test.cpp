#include "tests/cartavel/host/running_host.h"

#include <QTemporaryDir>

namespace cartavel {
namespace {

QJsonArray withOuts(QJsonArray arguments, int outs) {
    while (outs-- > 0)
        arguments.append(QJsonValue());
    return arguments;
}

void start(RunningHost& host, const QString& folder) {
    host.put("DataPath", folder);
    ASSERT_EQ(host.call("Initialize")["result"], true);
}

struct DrivenPlan {
    /// Of each purchase, in tenths of a mile.
    QJsonArray distances;
    double endFuel = 0;
};

/// Plans fuel for a trip through the zip codes, and drives the plan with a new trip's truck: 50 to 190 in the tank, 5
/// miles a gallon, but `startFuel` at the start. Rounding may take `slack` gallons off the reserve or put them over a
/// full tank. Each purchase must be `leastPurchase` gallons at least.
DrivenPlan planFuel(RunningHost& host, const QStringList& zipCodes, double slack, int leastPurchase,
                    int startFuel = 61) {
    for (int stop = 1; const QString& zipCode : zipCodes)
        host.call("SetTripLocZipCode", {stop++, zipCode});
    const QJsonObject generated = host.call("GenerateTrip");
    EXPECT_EQ(generated["result"], 1) << qPrintable(zipCodes.join(' '));
    host.put("StartFuel", startFuel);
    const QJsonObject planned = host.call("DoFuelOptimization", withOuts({}, 3));
    EXPECT_EQ(planned["result"], 1) << qPrintable(zipCodes.join(' ')) << qPrintable(planned["args"][0].toString());

    DrivenPlan plan;
    double bought = startFuel;
    const int count = host.call("GetFuelPurchaseCount")["result"].toInt();
    for (int number = 1; number <= count; ++number) {
        const QJsonValue purchase = host.call("GetFuelPurchase", withOuts({number}, 10))["args"];
        const double burnt = purchase[9].toInt() / 50.0;
        EXPECT_GE(bought - burnt, 50 - slack) << number;
        EXPECT_GE(purchase[1].toInt(), leastPurchase) << number;
        bought += purchase[1].toInt();
        EXPECT_LE(bought - burnt, 190 + slack) << number;
        EXPECT_TRUE(purchase[5].toString().startsWith("Made-up"));
        plan.distances.append(purchase[9]);
    }
    plan.endFuel = bought - host.call("TripMiles")["result"].toInt() / 50.0;
    return plan;
}

void planCoastToCoast(RunningHost& host) {
    const DrivenPlan plan = planFuel(host, {"90012", "04101", "20001"}, 2, 1);
    const QJsonArray& distances = plan.distances;
    ASSERT_FALSE(distances.isEmpty());
    const int count = int(distances.size());
    const int tripTenths = host.call("TripMiles")["result"].toInt();
    EXPECT_NEAR(plan.endFuel, 100, 2);
    EXPECT_GT(distances.last().toInt(), INT16_MAX);

    ASSERT_EQ(host.call("BuildItinFromFORes", {QJsonValue(distances)})["result"], 1);
    const QJsonValue itinerary = host.call("GetItineraryObj")["result"]["object"];
    int driven = 0, fuelStops = 0;
    for (int index = 0; index < host.ask({{"on", itinerary}, {"member", "NumStops"}})["result"].toInt(); ++index) {
        const QJsonObject stop = host.ask({{"on", itinerary}, {"member", "Stops"}, {"args", QJsonArray{index}}});
        driven += host.ask({{"on", stop["result"]["object"]}, {"member", "LegDist"}})["result"].toInt();
        if (host.call("FetchItineraryData", withOuts({index + 1}, 9))["args"][1].toString().startsWith("Fuel")) {
            EXPECT_EQ(distances.at(fuelStops++), driven);
        }
    }
    EXPECT_EQ(fuelStops, count);
    EXPECT_EQ(driven, tripTenths);
    EXPECT_EQ(host.send(R"({"member":"BuildItinFromFORes","args":[[1000,2500,4000]]})"),
              R"({"args":[[1000,1500,1500]],"events":[],"result":1})");
}

TEST(Host, PlansFuelAcrossTheStarterMapAndKeepsANewStation) {
    const QTemporaryDir folder;
    ASSERT_EQ(
        QProcess::execute(locations::built("bin/cartavel-mapc"),
                          {"--stations", locations::source("samples/stations/made_up_stations.csv"), folder.path()}),
        0);
    const QString word = QString("01").leftJustified(32, '0');
    QJsonArray station{30'000,      5,          6,       "Yard",       "Salina",   "KS",
                       "555-0100",  "Exit 252", "extra", QJsonValue(), 38'870'000, -97'610'000,
                       word + word, word,       word,    word,         1,          2,
                       3,           4,          70'000,  "ten chars!", -6,         7};
    {
        RunningHost host;
        start(host, folder.path());
        planCoastToCoast(host);
        ASSERT_EQ(host.call("SetTSDataEx", station)["result"], 1);
    }
    RunningHost host;
    start(host, folder.path());
    const QJsonValue plane = host.call("GetTSData", withOuts({30'000}, 15))["args"];
    EXPECT_NEAR(plane[10].toInt(), -138'500, 1000);
    station[10] = plane[10];
    station[11] = plane[11];
    EXPECT_EQ(host.call("GetTSDataEx", withOuts({30'000}, 23))["args"], station);
}

TEST(Host, PlansFuelAcrossTheSurveyedNetworkWhereverTheStationsCoverTheRange) {
    const QString roads = locations::geodata("roads.geojson.gz");
    if (roads.isEmpty())
        GTEST_SKIP() << "The surveyed network is not on this machine.";
    const QTemporaryDir folder;
    ASSERT_EQ(QProcess::execute(locations::built("bin/cartavel-mapc"),
                                {"--roads", roads, "--stations",
                                 locations::source("samples/stations/made_up_stations.csv"), folder.path()}),
              0);

    RunningHost host;
    start(host, folder.path());
    // The heuristic ends short on the first two: it fills the tank early, and the stations after need less than a
    // purchase. On the third it buys less than a purchase.
    for (const QStringList& zipCodes :
         {QStringList{"90012", "10007"}, QStringList{"98104", "33130"}, QStringList{"85004", "75201"}})
        EXPECT_GE(planFuel(host, zipCodes, 0.1, 50).endFuel, 100 - 0.1) << qPrintable(zipCodes.join(' '));
    // A full tank reaches Denver, but with less than the end fuel.
    EXPECT_GE(planFuel(host, {"66101", "80202"}, 0.1, 50, 190).endFuel, 100 - 0.1);
}

} // namespace
} // namespace cartavel

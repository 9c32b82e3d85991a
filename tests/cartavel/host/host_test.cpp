/*
 * Runs the host program and checks its answers for routing, address search, bad requests, numbered
 * objects and saved properties. Each test starts a process of its own, sets the folders it needs
 * before Initialize, and compares whole answer lines or single fields. State stays in the process
 * between requests, so the order of the calls matters: a failed start must leave the host able to
 * start again, and trip figures belong to the latest GenerateTrip.
 */
#include "tests/cartavel/host/running_host.h"
#include "tests/cartavel/support/two_state_map.h"

namespace cartavel {
namespace {

TEST(Host, RoutesATripAfterAFailedStart) {
    RunningHost host;
    const QTemporaryDir empty;
    host.put("DataPath", empty.path());
    EXPECT_EQ(host.send(R"({"member":"Initialize"})"),
              R"({"error":"0x800A07D2","text":"Failed to Initialize Cartavel"})");

    TwoStateMap map;
    // What the control knows of a folder that it refuses comes beside the text.
    const QString withoutTiles = map.folder();
    // The path is joined without a separator, so folder() has to end in a slash. The test also
    // relies on the next call of folder() giving a complete map, since the third start loads one.
    ASSERT_TRUE(QFile::remove(withoutTiles + "dataw4.bin"));
    host.put("DataPath", withoutTiles);
    EXPECT_EQ(host.send(R"({"member":"Initialize"})"),
              R"({"error":"0x800A07D2","reason":"dataw4.bin is missing","text":"Failed to Initialize Cartavel"})");

    // The odd spelling is deliberate: "datapath" and "INITIALIZE" must find the same members as
    // the usual case. The same process has failed to start twice by now.
    host.put("datapath", map.folder());
    ASSERT_EQ(host.call("INITIALIZE")["result"], true);
    ASSERT_EQ(host.call("SetTripLocZipCode", {1, "75001"})["result"], 1);
    ASSERT_EQ(host.call("SetTripLocZipCode", {2, "73001"})["result"], 1);
    const QJsonObject generated = host.call("GenerateTrip");
    EXPECT_EQ(generated["result"], 1);
    EXPECT_EQ(generated["events"][1],
              (QJsonObject{{"name", "ProgressIndicator"}, {"args", QJsonArray{1, 1, 1, "Calculating Leg 1 of 1"}}}));
    // The nulls are places for results, and the answer fills them in position: 30 and 300, then
    // their sum, 330.
    EXPECT_EQ(host.send(R"({"member":"GetTotalFuelTaxMilesByState","args":["OK",null,null,null]})"),
              R"({"args":["OK",30,300,330],"events":[],"result":1})");

    // A multiplier of 25 adds 25 percent, and counts from the next GenerateTrip: 870 becomes
    // 1087.5. The answers are whole numbers, hence the tolerance.
    host.put("MileMultiplier", 25);
    host.call("GenerateTrip");
    int sum = 0;
    for (int stateNo = 1; stateNo <= 63; ++stateNo)
        sum += host.call("GetTotalFuelTaxMilesByStateNo", {stateNo, 0, 0, 0})["args"][3].toInt();
    // Argument 3 is each state's total. TripMiles must equal the sum of these totals exactly, even
    // where rounding moves both away from 1087.5.
    EXPECT_NEAR(sum, 870 * 1.25, 2);
    EXPECT_EQ(host.call("TripMiles")["result"], sum);
}

TEST(Host, FindsAddressesInTheCompiledSampleTown) {
    const QTemporaryDir streets;
    const QString town = locations::source("samples/streets/made_up_town.geojson");
    ASSERT_EQ(QProcess::execute(locations::built("bin/cartavel-mapc"), {"--streets", town, streets.path()}), 0);
    EXPECT_FALSE(QFile::exists(streets.filePath("dataw5.bin")));
    TwoStateMap map;
    RunningHost host;
    // Map and streets lie in separate folders here, and both paths are set before Initialize.
    host.put("DataPath", map.folder());
    host.put("StreetPath", streets.path());
    host.call("Initialize");

    // The link runs from latitude 42.25 to 42.252251.
    const QJsonArray house =
        host.call("GeoCodeAddress", {"149 N MAIN ST", "Madeup", "NE", "", 0, 0, ""})["args"].toArray();
    // Coordinates are in millionths of a degree. Number 149 falls half way along the link: 1'125
    // of its 2'251 millionths, which gives 42'251'125.
    EXPECT_NEAR(house[4].toInt(), 42'251'125, 20);
    EXPECT_NEAR(house[5].toInt(), -101'300'000, 20);
    // The position found goes straight back in, so the reverse search must name the house that the
    // forward search started from.
    EXPECT_EQ(host.call("ReverseGeoCode", {house[4], house[5], "", "", "", ""})["args"],
              (QJsonArray{house[4], house[5], "149 N Main St ", "Madeup", "NE", "00199"}));

    // An ampersand asks for a crossing. With several matches the call reports only that, and
    // NextGeocodeResult then hands out a candidate.
    EXPECT_EQ(host.call("GeoCodeAddress", {"MAIN ST&OAK AVE", "", "", "00199", 0, 0, ""})["args"][6],
              "Multiple Matches");
    const QJsonArray crossing = host.call("NextGeocodeResult", {0, "", 0, 0})["args"].toArray();
    EXPECT_EQ(crossing[1], "N Main St & E Oak Ave\tMadeup\tNE\t00199");
    EXPECT_NEAR(crossing[2].toInt(), 42'250'000, 20);
}

TEST(Host, AnswersEveryBadRequestAndGoesOn) {
    // An unknown name and an unknown number have different codes, and so do an argument of the
    // wrong type and an "args" that is no array. The last three lines are no usable requests at
    // all and share 0x80070057. Even the empty line must get an answer, or send would wait until
    // its time is up.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"member":"TripMiles","put":1})", "0x800A017F"},
        {R"({"member":"NoSuchThing"})", "0x80020006"},
        {R"({"member":9999})", "0x80020003"},
        {R"({"member":"GetStateNo"})", "0x8002000E"},
        {R"({"member":"GetRouteCount","args":["first"]})", "0x80020005"},
        {R"({"member":"GetStateNo","args":[{"a":1}]})", "0x80020005"},
        {R"({"member":"GetStateNo","args":[{"object":1,"a":1}]})", "0x80020005"},
        {R"({"member":"GetStateNo","args":"TX"})", "0x80070057"},
        {R"({"member":"Name","on":4})", "0x80070006"},
        {R"({"create":"Nothing"})", "0x80040111"},
        {R"({"member":)", "0x80070057"},
        {"{}", "0x80070057"},
        {"", "0x80070057"},
    };
    RunningHost host;
    for (const auto& [line, code] : cases)
        EXPECT_EQ(QJsonDocument::fromJson(host.send(line))["error"].toString(), code) << line;
    // The same process took every case above, so a proper answer here shows that none of them
    // ended it.
    EXPECT_EQ(host.call("Version")["result"], "8.0.0.0");
}

TEST(Host, HandsOutObjectsByNumber) {
    RunningHost host;
    const QJsonValue number = host.ask({{"create", "Cartavel2.Terminal"}}).value("result")["object"];
    host.ask({{"on", number}, {"member", "RetailPrice"}, {"put", 2.459}});
    EXPECT_EQ(host.ask({{"on", number}, {"member", "RetailPrice"}})["result"], 2.459);
    // After the release the number no longer leads to an object, and using it is an error.
    host.ask({{"release", number}});
    EXPECT_TRUE(host.ask({{"on", number}, {"member", "RetailPrice"}}).contains("error"));
}

TEST(Host, PersistedPropertiesSurviveIntoAnotherProcess) {
    RunningHost first;
    const QJsonObject defaults = first.ask({{"save", true}})["result"].toObject();
    // A property that joins or leaves the saved set changes this count.
    ASSERT_EQ(defaults.size(), 48);

    // Every value changes, and stays within what its property can hold.
    QJsonObject changed;
    for (const QString& name : defaults.keys()) {
        const QJsonValue value = defaults[name];
        // Flipping the lowest bit changes a number by just one, 4 to 5 or 5 to 4. A text becomes
        // its property's name with a slash, so that two properties that swap their texts are
        // noticed.
        if (value.isDouble())
            changed[name] = value.toInt() ^ 1;
        else
            changed[name] = value.isBool() ? QJsonValue(!value.toBool()) : QJsonValue(name + '/');
    }
    first.ask({{"load", changed}});
    // Loading must reach the live property, not just what a later save returns.
    EXPECT_EQ(first.call("RoutingMethod")["result"], "interstate");

    RunningHost second;
    second.ask({{"load", first.ask({{"save", true}}).value("result")}});
    const QJsonObject loaded = second.ask({{"save", true}})["result"].toObject();
    // These are saved but not taken from a load, so the second process still has its defaults for
    // them.
    const QStringList neverLoaded{"StreetPath", "Mpg", "DistanceOOR"};
    for (const QString& name : defaults.keys())
        EXPECT_EQ(loaded[name], neverLoaded.contains(name) ? defaults[name] : changed.value(name)) << qPrintable(name);
}

} // namespace
} // namespace cartavel

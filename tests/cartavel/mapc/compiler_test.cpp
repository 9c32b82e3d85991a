/*
 * Runs the built cartavel-mapc program on small inputs and judges it by its exit code, its printed
 * messages and the folder it writes, which MapDataSet then loads. The Compiler fixture gives each
 * of its tests a scratch folder; within a test, successive runs write to the same output folder,
 * so what one run leaves there is what the next one meets. The surveyed network is compiled by
 * calling compileMap directly, for its report, and the matching of postal codes to towns is tested
 * on a table made by hand.
 */
#include "cartavel/mapc/compiler.h"
#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/postal_codes.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/places/postal_code.h"
#include "tests/support/locations.h"

#include <QJsonArray>
#include <QProcess>

#include <numbers>

namespace cartavel::mapc {
namespace {

using testing::HasSubstr;

// Keyed by file name, so that comparing two of these maps catches a missing or additional file as
// well as changed bytes.
std::map<QString, QByteArray> dataFilesOf(const QDir& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : folder.entryList({"dataw*.bin"}))
        files[name] = readSource(folder.filePath(name));
    return files;
}

// Road ids run from 1 up to, but not including, roadIdBound. Length is in tenths of a mile, so 777
// adds 77.7.
std::map<int, double> milesByJurisdiction(const MapDataSet& data) {
    std::map<int, double> miles;
    for (int id = 1; id < data.roads.roadIdBound(); ++id) {
        const RoadRecord road = data.roads.GetRoad(RoadKey::national(id)).value();
        miles[road.StateNo] += road.Length / 10.0;
    }
    return miles;
}

/// By the ellipsoid's two radii of curvature, which owes nothing to the compiler's way of measuring.
double milesAlong(const QJsonArray& points) {
    constexpr double radiusMiles = 3963.19, eccentricitySquared = 0.00669438, radians = std::numbers::pi / 180;
    double miles = 0;
    // Points are longitude first, then latitude, in degrees, hence axis 0 is east-west and axis 1
    // north-south. Fewer than two points give 0 miles.
    for (int i = 1; i < points.size(); ++i) {
        const auto step = [&](int axis) {
            return (points[i][axis].toDouble() - points[i - 1][axis].toDouble()) * radians;
        };
        // The latitude halfway along the step: that of its end less half the difference.
        const double latitude = points[i][1].toDouble() * radians - step(1) / 2;
        const double w = 1 - eccentricitySquared * std::pow(std::sin(latitude), 2);
        // The radius across the meridian is radiusMiles / sqrt(w); the one along it is the same
        // times (1 - eccentricitySquared) / w, so the common factor stands outside. At 33 degrees,
        // w is about 0.998 and one degree of latitude comes to about 68.9 miles.
        miles += radiusMiles / std::sqrt(w) *
                 std::hypot(step(0) * std::cos(latitude), step(1) * (1 - eccentricitySquared) / w);
    }
    return miles;
}

// Holds what a test needs to run the compiler and look at the outcome. Each run replaces
// `printed`, so a message must be checked before the next run.
struct Compiler : testing::Test {
    /// The exit code; `printed` gets the output.
    int run(const QStringList& arguments) {
        QProcess process;
        // Errors and ordinary messages arrive in one text, so the tests need not know which stream
        // a message went to.
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(locations::built("bin/cartavel-mapc"), arguments);
        // Waits without a time limit, since compiling a whole network may take longer than the
        // default of 30 seconds.
        process.waitForFinished(-1);
        printed = process.readAll().toStdString();
        // A crash gives -1, which a test that expects 0 or 1 cannot take for success or for an
        // orderly refusal.
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }
    // Writes the text over the previous roads.geojson and compiles it into `out`, so a test may
    // call this again with other roads to replace the map.
    int compile(const QByteArray& geoJson) {
        QFile file(scratch.filePath("roads.geojson"));
        file.open(QIODevice::WriteOnly);
        file.write(geoJson);
        file.close();
        return run({"--roads", file.fileName(), out});
    }

    QTemporaryDir scratch;
    // Built from `scratch`, which must therefore stay declared above it.
    QString out = scratch.filePath("map");
    std::string printed;
    MapDataSet data;
};

TEST_F(Compiler, StarterMapFindsPlacesWithTheirCountyAndRoad) {
    ASSERT_TRUE(data.load(locations::built("map")));
    // Each expected text is name, state, county and zip, joined by bars. A search by code gives
    // that code back, as 75201 does; the other United States places here show 1, and the places in
    // Quebec and Mexico show 0 and no county.
    const std::pair<const char*, const char*> cases[]{{"Ft. Worth, TX", "FORT WORTH|TX|Tarrant|1"},
                                                      {"Hilsboro", "HILLSBORO|OR|Washington|1"},
                                                      {"75201", "DALLAS|TX|Dallas|75201"},
                                                      {"St. Louis, MO", "SAINT LOUIS|MO|St Louis City|1"},
                                                      {"New York", "NEW YORK|NY|New York|1"},
                                                      {"Portland", "PORTLAND|OR|Multnomah|1"},
                                                      {"McAllen TX", "MCALLEN|TX|Hidalgo|1"},
                                                      {"Winston-Salem NC", "WINSTON SALEM|NC|Forsyth|1"},
                                                      {"Trois-Rivieres, PQ", "TROIS RIVIERES|PQ||0"},
                                                      {"Nuevo Laredo, MX", "NUEVO LAREDO|MX||0"}};
    for (const auto& [text, expected] : cases) {
        data.search.SearchText(text, 1);
        // No result becomes an empty record, so the comparison below fails with a readable text
        // instead of reading an empty optional.
        const LocationRecord place = data.search.NextSearchResult().value_or(LocationRecord());
        EXPECT_EQ(QStringList({place.name, GetStateAbbreviation(place.jurisdiction),
                               data.locations.GetCountyName(place.county - 1).trimmed(), QString::number(place.zip)})
                      .join('|'),
                  expected);
        // Within the contiguous states a place must also hang on a road of its own state, and
        // nearer than the search for roads reaches. Places elsewhere are checked by their text
        // alone.
        if (JurisdictionRegion(place.jurisdiction) == contiguousStatesRegion) {
            EXPECT_EQ(data.roads.GetRoad(place.attachment.road)->StateNo, place.jurisdiction) << text;
            EXPECT_LT(place.attachment.distanceToRoad, NearestRoad::reachMetres) << text;
        }
    }
}

TEST_F(Compiler, SameInputGivesTheSameBytesAndTheStarterNetworkIsWhole) {
    // With no --roads the program compiles its starter network, the one the built map is expected
    // to hold.
    ASSERT_EQ(run({out}), 0) << printed;
    EXPECT_THAT(printed, HasSubstr("Pieces dropped: 0."));
    // Compared inside EXPECT_TRUE, so a failure prints no file contents.
    EXPECT_TRUE(dataFilesOf(out) == dataFilesOf(locations::built("map")));
}

TEST_F(Compiler, BadFeatureIsNamedAndLeavesTheFolderAsItWas) {
    // The two points lie about 59 miles apart, but the feature states 77.7, which shows below that
    // a stated length goes before the measured one.
    const QByteArray feature = R"({"properties": {"names": ["Rte. 9"], "class": 4, "jurisdiction": "TX", "miles": 77.7,
        "staa": true}, "geometry": {"type": "LineString", "coordinates": [[-97, 32], [-96, 32]]}})";
    ASSERT_EQ(compile(R"({"features": [)" + feature + "]}"), 0) << printed;
    ASSERT_TRUE(data.load(out));
    const RoadRecord road = data.roads.GetRoad(RoadKey::national(1)).value();
    // The name is stored in capitals without its full stop, 77.7 miles as 777 tenths, and true as
    // 1.
    EXPECT_EQ(std::tuple(road.Name[0], road.Length, road.IsSTAA), std::tuple(QString("RTE 9"), 777, 1));

    const auto before = dataFilesOf(out);
    // Each case is a text in the good feature, what replaces it, and part of the message that must
    // follow. The last one drops a closing brace, which spoils the whole document, so its message
    // names no feature.
    const std::array<const char*, 3> cases[]{{"LineString", "Polygon", "feature 2: the geometry"},
                                             {"[-97, 32], ", "", "feature 2: the line has fewer"},
                                             {"[-97, 32]", "[32, -97]", "feature 2: a point"},
                                             {"[\"Rte. 9\"]", "9", "feature 2: \"names\""},
                                             {"4,", "9,", "feature 2: \"class\""},
                                             {"TX", "HI", "feature 2: \"jurisdiction\""},
                                             {"77.7", "\"77.7\"", "feature 2: the length"},
                                             {"true", "\"no\"", "feature 2: \"staa\""},
                                             {"}}", "}", "is not JSON"}};
    for (const auto& [good, bad, reason] : cases) {
        // The good feature goes first and the spoilt copy second, hence "feature 2": the count
        // starts at 1. The copy is needed because replace changes the array it is called on. Exit
        // code 1 means refused; a crash would give -1.
        EXPECT_EQ(compile(R"({"features": [)" + feature + ',' + QByteArray(feature).replace(good, bad) + "]}"), 1);
        EXPECT_THAT(printed, HasSubstr(reason));
    }
    // Checked after all the refusals, so none of them may have written or removed a data file.
    EXPECT_TRUE(dataFilesOf(out) == before);
}

TEST_F(Compiler, FilesThatNameTheFormerRoadsAreWarnedOf) {
    const QByteArray roads = R"({"features": [{"properties": {"class": 4, "jurisdiction": "TX"},
        "geometry": {"type": "LineString", "coordinates": [[-97, 32], [-96, 32]]}}]})";
    ASSERT_EQ(compile(roads), 0) << printed;
    // The folder has no dataw26.bin yet, so there is nothing to warn of, which shows that the
    // warning below comes from that file.
    EXPECT_THAT(printed, testing::Not(HasSubstr("make it again")));
    QFile hazmat(QDir(out).filePath("dataw26.bin"));
    // An empty file is enough: the warning depends on its being there, not on what it holds. The
    // compilation itself still succeeds.
    ASSERT_TRUE(hazmat.open(QIODevice::WriteOnly));
    hazmat.close();
    ASSERT_EQ(compile(roads), 0) << printed;
    EXPECT_THAT(printed, HasSubstr("dataw26.bin names the roads of the former network by their ids: make it again."));
}

TEST_F(Compiler, SaysWhichNetworkTakesThePlaceOfAFoldersRoads) {
    const QByteArray roads = R"({"features": [{"properties": {"class": 4, "jurisdiction": "TX"},
        "geometry": {"type": "LineString", "coordinates": [[-97, 32], [-96, 32]]}}]})";
    ASSERT_EQ(compile(roads), 0) << printed;
    EXPECT_THAT(printed, HasSubstr("Compiling the network of " + scratch.filePath("roads.geojson").toStdString() +
                                   " into " + out.toStdString() + ".\n"));
    // Without --roads the starter network takes the place of the one just compiled, even though
    // the run was asked about stations. The notice must therefore come first in the output, which
    // StartsWith checks.
    ASSERT_EQ(run({"--stations", locations::source("samples/stations/made_up_stations.csv"), out}), 0) << printed;
    EXPECT_THAT(printed,
                testing::StartsWith("Compiling the starter network in place of the roads in " + out.toStdString() +
                                    "; to keep a network of your own, name its file with --roads.\n"));
}

TEST_F(Compiler, FeatureThatRunsOnIntoAnotherStateIsWarnedOf) {
    // The line runs due north along 97.1 degrees west, from Texas to 35 degrees north in Oklahoma,
    // while the feature claims TX for all of it. This is a warning and not an error, so the exit
    // code stays 0.
    ASSERT_EQ(compile(R"({"features": [{"properties": {"class": 2, "jurisdiction": "TX"},
        "geometry": {"type": "LineString", "coordinates": [[-97.1, 33], [-97.1, 35]]}}]})"),
              0)
        << printed;
    EXPECT_THAT(printed, testing::ContainsRegex("Feature 1 is drawn through about [0-9]+ miles of OK"));
}

TEST_F(Compiler, PostalCodesAreFoundOnlyWhenATableIsGiven) {
    const auto canadianCodes = [](const MapDataSet& data) {
        QStringList shown;
        // Place ids start at 1, and placeCount is itself the last id.
        for (int id = 1; id <= data.locations.placeCount(); ++id) {
            const LocationRecord place = data.locations.GetLocation(id, Attach::No).value();
            if (isCanadian(place.jurisdiction))
                shown << data.locations.FormatPostalCode(place.jurisdiction, place.zip, place.postalForm).trimmed();
        }
        // Places without a code format as blanks, which trimming has made empty; dropping them
        // leaves the codes that a table has given.
        shown.removeAll("");
        return shown;
    };
    // Shows the first hit as its name and formatted code, or an empty string where nothing is
    // found.
    const auto found = [](MapDataSet& data, const char* text) {
        data.search.SearchText(text);
        const auto& hits = data.search.hits();
        if (hits.empty())
            return QString();
        const LocationRecord first = *data.locations.GetLocation(hits[0], Attach::No);
        return first.name + ' ' + data.locations.FormatPostalCode(first.jurisdiction, first.zip, first.postalForm);
    };

    ASSERT_EQ(run({out}), 0) << printed;
    ASSERT_TRUE(data.load(out, true));
    EXPECT_EQ(canadianCodes(data), QStringList());
    EXPECT_EQ(found(data, "K1A 0B1"), "");

    // Rows have 12 columns parted by tabs, four of them empty here. Ottawa appears under the one
    // area K1A, Toronto under two, M5V and M5H, and the last row is no Canadian one.
    const QStringList rows{"CA\tK1A\tOttawa (Parliament Hill)\tOntario\tON\t\t\t\t\t45.4215\t-75.7081\t6",
                           "CA\tK1A 0B1\tOttawa\tOntario\tON\t\t\t\t\t45.4236\t-75.7009\t6",
                           "CA\tM5V 3L9\tToronto\tOntario\tON\t\t\t\t\t43.6426\t-79.3871\t6",
                           "CA\tM5H 2N2\tToronto\tOntario\tON\t\t\t\t\t43.6511\t-79.3832\t6",
                           "CA\tX0A 0H0\tIqaluit\tNunavut\tNU\t\t\t\t\t63.7467\t-68.517\t6",
                           "US\t75201\tDallas\tTexas\tTX\t\t\t\t\t32.79\t-96.80\t4"};
    QFile table(scratch.filePath("CA_full.txt"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    table.write(rows.join('\n').toUtf8());
    table.close();
    ASSERT_EQ(run({"--postal-codes", table.fileName(), out}), 0) << printed;
    EXPECT_THAT(printed, HasSubstr("Gave 2 Canadian places their postal codes, and wrote 3 postal codes."));
    MapDataSet compiled;
    ASSERT_TRUE(compiled.load(out, true));
    EXPECT_EQ(found(compiled, "K1A 0B1"), "OTTAWA K1A-0B1");
    EXPECT_EQ(found(compiled, "TORONTO ON M5V 3L9"), "TORONTO M5V-3L9");
    // An area that a town has to itself is shown with its second half masked. Toronto's two areas
    // leave no single one to show, so both halves are masked; a search by full code still gives
    // that code.
    EXPECT_EQ(found(compiled, "K1A"), "OTTAWA K1A-###");
    EXPECT_EQ(found(compiled, "Ottawa, ON"), "OTTAWA K1A-###");
    EXPECT_EQ(found(compiled, "Toronto, ON"), "TORONTO ###-###");
    EXPECT_THAT(canadianCodes(compiled), testing::UnorderedElementsAre("K1A-###", "###-###"));

    const std::pair<QString, const char*> unsound[] = {
        {QString(rows[1]).replace("K1A 0B1", "K1A 0B"), "line 1: \"K1A 0B\" is no postal code."},
        {"CA\tK1A 0B1\tOttawa", "line 1: the line has 3 of the table's 12 columns."}};
    for (const auto& [row, message] : unsound) {
        table.open(QIODevice::WriteOnly);
        table.write(row.toUtf8());
        table.close();
        EXPECT_EQ(run({"--postal-codes", table.fileName(), out}), 1);
        EXPECT_THAT(printed, HasSubstr(message));
    }

    // Compiled again without the table, the folder has no postal codes of the run before.
    ASSERT_EQ(run({out}), 0) << printed;
    EXPECT_THAT(printed, HasSubstr("Removed dataw9.bin"));
    EXPECT_FALSE(QFileInfo::exists(QDir(out).filePath("dataw9.bin")));
    MapDataSet again;
    ASSERT_TRUE(again.load(out, true));
    EXPECT_EQ(found(again, "K1A 0B1"), "");
}

// Matches by name and province first, then by nearness, on places that differ in one of these at a
// time.
TEST(PostalCodes, ATownGetsTheAreasOfItsNameInItsProvinceNearIt) {
    const auto at = [](double latitude, double longitude) { return projected({latitude, longitude}); };
    // Completes an area to a full code, V6X to V6X0A0, since codes are packed whole.
    const auto area = [](const char* code) { return PackPostalCode(QString(code) + "0A0"); };
    const int bc = GetStateNo(u"BC"), on = GetStateNo(u"ON");
    const PostalCodeTable table{{{bc, "RICHMOND", area("V6X"), automaticPostalForm, at(49.17, -123.14)},
                                 {on, "RICHMOND", area("K0A"), automaticPostalForm, at(45.19, -75.84)},
                                 {on, "RICHMOND", area("N0P"), automaticPostalForm, at(42.33, -82.17)},
                                 {on, "LONDON", area("N6A"), automaticPostalForm, at(42.99, -81.25)},
                                 {on, "LONDON", area("N6B"), automaticPostalForm, at(42.98, -81.24)},
                                 {bc, "HOPE", area("V0X"), automaticPostalForm, at(49.90, -121.90)}},
                                {}};
    std::vector<Place> places{{"RICHMOND", bc, at(49.16, -123.13)},
                              {"RICHMOND", on, at(45.20, -75.85)},
                              {"LONDON", on, at(42.98, -81.25)},
                              {"HOPE", bc, at(49.38, -121.44)},
                              {"HOPE", on, at(43.90, -78.50)}};
    // London counts among the four although it gets severalZips in place of a code. Richmond in
    // Ontario takes K0A, a few hundredths of a degree away, and not N0P, almost three degrees
    // further south. Hope in British Columbia accepts V0X from half a degree off; Hope in Ontario
    // has no row in its province and keeps 0.
    EXPECT_EQ(givePostalCodes(places, table), 4);
    std::vector<int> codes;
    std::ranges::transform(places, std::back_inserter(codes), &Place::zip);
    EXPECT_EQ(codes, (std::vector{area("V6X"), area("K0A"), severalZips, area("V0X"), 0}));
}

TEST_F(Compiler, SurveyedNetworkKeepsEveryJurisdictionsMiles) {
    const QString roads = locations::geodata("roads.geojson.gz");
    if (roads.isEmpty())
        GTEST_SKIP() << "The surveyed network is not on this machine.";
    // Called directly and not through the program, because the dropped pieces in the report are
    // needed to correct the expected miles.
    const CompileReport report = compileMap(locations::built("share/cartavel"), roads, out);
    ASSERT_TRUE(data.load(out));

    std::map<int, double> expected;
    for (const QJsonValue feature : readJsonSource(roads).value("features").toArray())
        expected[GetStateNo(feature["properties"]["jurisdiction"].toString())] +=
            milesAlong(feature["geometry"]["coordinates"].toArray());
    for (const DroppedPiece& piece : report.dropped)
        for (const auto& [jurisdiction, miles] : piece.milesByJurisdiction)
            expected[jurisdiction] -= miles;

    // Not const, because looking up a jurisdiction that is absent has to yield 0 miles, which then
    // fails the comparison.
    std::map<int, double> compiled = milesByJurisdiction(data);
    ASSERT_EQ(expected.size(), 63u);
    // Allows half a percent, but at least a tenth of a mile: 50 miles for 10,000, and 0.1 for 10,
    // where half a percent would be 0.05.
    for (const auto& [jurisdiction, miles] : expected)
        EXPECT_NEAR(compiled[jurisdiction], miles, std::max(0.1, miles * 0.005)) << jurisdiction;
    EXPECT_GT(report.miles, 550'000);
}

} // namespace
} // namespace cartavel::mapc

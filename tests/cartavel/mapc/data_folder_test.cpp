/*
 * Writes small maps made in memory to a data folder and checks the result both as raw bytes and
 * through MapDataSet. The DataFolder fixture sets up four roads; a test alters them, or the
 * scenery, and then calls map.folder(), which writes the files and returns the path. Changes have
 * to come before that call to reach the disk, and a further call writes the folder again. The last
 * two tests look at what such a rewriting does to files already there.
 */
#include "cartavel/mapc/output/data_folder.h"
#include "cartavel/mapc/shapes.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "tests/cartavel/support/test_map.h"

namespace cartavel::mapc {
namespace {

using testing::ElementsAre;

/// I-35 from the south through Texas into Mexico, with US-83 branching off at node 2.
struct DataFolder : testing::Test {
    DataFolder() {
        // Ids follow the order of creation: north is 1, fork 2, border 3, the Mexican end 4 and
        // the end of US-83 5. The tests below name nodes and roads by these numbers.
        const int north = map.node({50'000, 1'250'000});
        const int fork = map.node({50'000, 1'050'000}, "Laredo", InPlace);
        const int border = map.node({50'000, 1'040'000});
        map.road(north, fork, 1243, "TX", "I-35");
        map.road(fork, border, 62, "TX", "I-35", TollClass);
        map.road(border, map.node({50'000, 1'000'000}), 249, "MX", "MX-85", PrimaryClass);
        map.road(fork, map.node({90'000, 1'050'000}), 250, "TX", "US-83", SecondaryClass);
        map.roadById(1).record.IsSTAA = 1;
    }

    // Writes the map anew before reading, so it always shows the present state of `map` and fails
    // where writing fails.
    QByteArray file(const QString& name) { return readDataFile(map.folder(), name).value(); }
    QStringList found(const QString& text) {
        data.search.SearchText(text);
        QStringList names;
        while (const auto location = data.search.NextSearchResult())
            names << location->name;
        return names;
    }

    TestMap map;
    MapDataSet data;
};

TEST_F(DataFolder, GraphHasTwoLinksARoadAndTheBorderItsNode) {
    ByteWriter graph;
    // Five nodes and eight links, two for each of the four roads. Links are grouped by the node
    // they leave, and slot 0 of each array is a filler: node 1 leads to 2, node 2 to 1, 3 and 5,
    // node 3 to 2 and 4, nodes 4 and 5 back to 3 and 2.
    for (const int value : {2,
                            5,
                            8,
                            /* targets */ 0,
                            2,
                            1,
                            3,
                            5,
                            2,
                            4,
                            3,
                            2, //
                            /* lengths */ 0,
                            1243,
                            1243,
                            62,
                            250,
                            62,
                            249,
                            249,
                            250})
        graph.i32(value);
    for (const int routingClass : {0, 2, 2, 1, 5, 1, 4, 4, 5})
        graph.i16(routingClass);
    // The links of node n run from its first link up to that of node n + 1. Node 2 starts at 2 and
    // node 3 at 5, so links 2, 3 and 4 are node 2's; the closing 9 ends node 5's.
    for (const int value : {/* roads */ 0, 1, 1, 2, 4, 2, 3, 3, 4, /* first links */ 1, 1, 2, 5, 7, 8, 9})
        graph.i32(value);
    // Road 1 alone is marked as STAA, and its two directions are links 1 and 2.
    graph.u8(0).u8(1).u8(1).zeros(6);
    EXPECT_EQ(file("dataw2.bin"), graph.data());
    EXPECT_EQ(file("dataw14.bin"), QByteArray::fromHex("02000000 0100 03000000 02000000 04000000 00000000"));
}

TEST_F(DataFolder, JunctionsAndCrossingsAreFoundByText) {
    ASSERT_TRUE(data.load(map.folder()));
    EXPECT_THAT(found("JCT US-83 & I-35 TX"), ElementsAre("Jct I-35 & US-83 by LAREDO"));
    EXPECT_THAT(found("TX-MX"), ElementsAre("TX-MX I-35"));
    // The order of the states decides which way the crossing is named. The Mexican road finds it
    // too, even without its hyphen, though the answer names I-35.
    EXPECT_THAT(found("MX-TX MX85"), ElementsAre("MX-TX I-35"));
}

TEST_F(DataFolder, RoadLiesWholeInEveryTileItTouchesAndByDescendingRank) {
    map.roadById(4).record.Type = MultiLaneClass;
    map.road(2, map.node({50'000, 1'060'000}), 62, "TX", "I-69");
    ASSERT_TRUE(data.load(map.folder()));
    const auto roadsOf = [&](int tile) {
        std::vector<int> ids;
        TileLayer layer = data.map.SelectTile(tile).roadLayers()[0];
        for (RoadShapeRecord road; layer.next(road);) {
            // The tile must give back the complete shape, not the part of it inside the tile.
            EXPECT_EQ(road.points, map.roadById(road.roadId).shape);
            ids.push_back(road.roadId);
        }
        return ids;
    };
    EXPECT_THAT(roadsOf(tileOf({50'000, 1'150'000})), ElementsAre(1));
    EXPECT_THAT(roadsOf(11), ElementsAre(1, 2, 3, 4, 5));
    // The same five roads as in tile 11, but here road 5 comes before road 4.
    EXPECT_THAT(roadsOf(0), ElementsAre(1, 2, 3, 5, 4));
}

TEST_F(DataFolder, SeaFillsItsTilesAndLakesComeLast) {
    // The second ring lies within the first and makes an island, which comes out as a Land area
    // after the Water around it.
    map.content.scenery.sea = {Box{{-350'000, 950'000}, {-50'000, 1'250'000}}.ring(),
                               Box{{-190'000, 1'010'000}, {-150'000, 1'050'000}}.ring()};
    map.content.scenery.lakes = {Box{{-40'000, 1'010'000}, {-10'000, 1'050'000}}.ring()};
    ASSERT_TRUE(data.load(map.folder()));
    const auto kindsIn = [&](int tile) {
        std::vector<int> kinds;
        TileLayer layer = data.map.SelectTile(tile).areaLayer();
        for (AreaRecord area; layer.next(area);)
            kinds.push_back(area.kind);
        return kinds;
    };
    EXPECT_THAT(kindsIn(tileOf({-250'000, 1'150'000})), ElementsAre(AreaRecord::Water));
    EXPECT_THAT(kindsIn(tileOf({-150'000, 1'050'000})), ElementsAre(AreaRecord::Water, AreaRecord::Land));
    EXPECT_THAT(kindsIn(0), ElementsAre(AreaRecord::Water, AreaRecord::Land, AreaRecord::Lake));
}

TEST_F(DataFolder, BorderIsCutAtTileEdgesAndNothingOfItIsLost) {
    const Line border{{-250'000, 950'000}, {30'000, 950'000}, {30'000, 1'300'000}, {-170'000, 910'000}};
    map.content.scenery.borders = {border};
    ASSERT_TRUE(data.load(map.folder()));
    double metres = 0;
    for (int tile = firstTileColumn; tile < tileDirectorySize; ++tile) {
        TileLayer layer = data.map.SelectTile(tile).borderLayer();
        for (WaterRecord line; layer.next(line);)
            metres += polylineLength(line.points);
    }
    // The pieces add up to the line's 1,068 km or so. A lost piece would make the sum too small,
    // and one stored in two tiles too large.
    EXPECT_NEAR(metres, polylineLength(border), 10);
}

TEST_F(DataFolder, ZipBeginningGivesOnlyTheTownNamed) {
    map.place("Dallas", "TX", {60'000, 1'200'000}, 75201, "Dallas");
    map.place("Dallas", "TX", {61'000, 1'200'000}, 75202, "Dallas");
    map.place("Garland", "TX", {70'000, 1'210'000}, 75203, "Dallas");
    ASSERT_TRUE(data.load(map.folder()));
    // All three codes begin with 752, so the name of the town has to decide.
    EXPECT_THAT(found("GARLAND TX 752"), ElementsAre("GARLAND"));
    EXPECT_EQ(file("dataw3.bin").size(), 10) << "one Dallas";
}

TEST_F(DataFolder, RewritingRemovesTheCachesAndKeepsOtherFiles) {
    const QDir folder(map.folder());
    const QStringList written = folder.entryList(QDir::AllEntries | QDir::Hidden);
    for (const char* name : {"dataw5.che", "datawhts", "datawtoll.bin"})
        ASSERT_TRUE(QFile(folder.filePath(name)).open(QIODevice::WriteOnly));
    map.folder();
    // Hidden entries are listed too, so a leftover temporary file would show. The two caches are
    // gone; the added name goes at the end because the listing is sorted and it comes last.
    EXPECT_EQ(folder.entryList(QDir::AllEntries | QDir::Hidden), written + QStringList{"datawtoll.bin"});
}

TEST_F(DataFolder, FileThatCannotBeReplacedLeavesTheFormerMap) {
    QDir folder(map.folder());
    const QByteArray roads = file("dataw5.bin");
    // A directory under the file's name keeps the new dataw8.bin from taking its place.
    ASSERT_TRUE(folder.remove("dataw8.bin") && folder.mkdir("dataw8.bin"));
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden);
    // Makes the new map differ from the former one; otherwise unchanged bytes below would prove
    // nothing.
    ++map.roadById(1).record.Length;
    EXPECT_THROW(map.folder(), CompileError);
    // Reads the folder directly, because file() would write the map again and throw.
    EXPECT_EQ(readDataFile(folder.path(), "dataw5.bin"), roads);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
}

} // namespace
} // namespace cartavel::mapc

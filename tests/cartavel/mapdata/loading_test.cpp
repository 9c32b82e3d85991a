/*
 * Loads small map folders into MapDataSet and checks what is accepted, refused, kept or rebuilt
 * when files are whole, damaged, missing or stale. Most tests damage or remove files of a
 * HandWrittenFolder, load it again and query locations, roads, tolls or search. Where a loop
 * damages one file after another, it puts the whole file back before the next, so that each
 * refusal has a single cause.
 */
#include "tests/cartavel/mapdata/hand_written_folder.h"
#include "tests/cartavel/support/damaged_bytes.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

// Each attempt uses a new MapDataSet, because one that has already loaded a folder keeps it.
TEST(Loading, RefusesFilesOfAnotherTypeOrWithImpossibleCounts) {
    const HandWrittenFolder folder(2);
    for (const char* name : {"dataw1.bin", "dataw4.bin", "dataw5.bin", "dataw6.bin", "dataw8.bin"}) {
        const QByteArray whole = folder.read(name);
        for (const QByteArray& damaged : {withInt(whole, 0, 5), withInt(whole, 4, 200'001), whole.chopped(1)}) {
            folder.write(name, damaged);
            EXPECT_FALSE(MapDataSet().load(folder.path())) << name;
        }
        folder.write(name, whole);
    }
}

TEST(Loading, RefusesAnOptionalFileWhoseCountsDisagreeWithItsLengthOrTheOthers) {
    // Each file, with the byte offset of a count and what to add to it, and the number of bytes to cut from its end.
    const struct {
        const char* file;
        int offset;
        // With a change of 0 the count is written back as it was, so the case tests the cut alone.
        int change;
        int cut;
    } cases[] = {
        {"dataw26.bin", 4, -1, 4}, {"dataw26.bin", 0, 0, 1}, {"dataw10.bin", 0, 0, 1},
        {"dataw9.bin", 8, -1, 0},  {"dataw9.bin", 12, 1, 0}, {"dataw9.bin", 0, 0, 1},
    };
    const HandWrittenFolder folder(2);
    // The whole folder must load with the same flag first, or the refusals below would prove
    // nothing.
    ASSERT_TRUE(MapDataSet().load(folder.path(), true));
    for (const auto& [name, offset, change, cut] : cases) {
        SCOPED_TRACE(testing::Message() << name << " " << change << " " << cut);
        const QByteArray whole = folder.read(name);
        folder.write(name, damaged(whole, cut, offset, ByteReader(whole, offset).i32() + change));
        EXPECT_FALSE(MapDataSet().load(folder.path(), true));
        folder.write(name, whole);
    }
}

TEST(Loading, TheFirstFolderThatLoadsStays) {
    const HandWrittenFolder broken(3), first(2), second(4);
    broken.write("dataw1.bin", broken.read("dataw1.bin").chopped(1));
    MapDataSet data;
    EXPECT_FALSE(data.load(broken.path()));
    // A failed load leaves the data set empty and still open to the next folder.
    EXPECT_EQ(data.MapDataType, 0);
    EXPECT_FALSE(data.search.SearchText("Dallas"));

    ASSERT_TRUE(data.load(first.path()));
    EXPECT_FALSE(data.locations.GetLocation(canadianPlaceIdBase + 1, Attach::No));
    // The call succeeds, yet the type stays 2 and does not become the second folder's 4. The flag
    // still takes effect: the Canadian place that was not found above is found now.
    ASSERT_TRUE(data.load(second.path(), true));
    EXPECT_EQ(data.MapDataType, 2);
    EXPECT_TRUE(data.locations.GetLocation(canadianPlaceIdBase + 1, Attach::No));
}

TEST(Loading, OptionalFilesMayBeMissingAndNothingIsWritten) {
    const HandWrittenFolder folder(2);
    for (const char* name : {"dataw3.bin", "dataw9.bin", "dataw10.bin", "dataw26.bin", "datawtoll.bin", "DATAWRDS"})
        ASSERT_TRUE(QFile::remove(folder.path(name)));
    const QStringList files = QDir(folder.path()).entryList();
    MapDataSet data;
    ASSERT_TRUE(data.load(folder.path(), true));
    // The Canadian places were asked for, but without their file the option stays off and the load
    // still succeeds.
    EXPECT_FALSE(data.locations.canadianOption());
    EXPECT_EQ(data.locations.GetCountyName(1), "");
    EXPECT_EQ(QDir(folder.path()).entryList(), files);
}

TEST(Loading, TakesSpeedsAndTollsFromTheFolder) {
    const HandWrittenFolder folder(2);
    MapDataSet data;
    ASSERT_TRUE(data.load(folder.path()));
    // The built-in table gives 68 for this pair, as place_text_test.cpp shows, so 55 can only come
    // from the folder.
    EXPECT_EQ(data.jurisdictions.GetRoadSpeed(1, 0), 55);
    EXPECT_EQ(data.jurisdictions.GetRoadSpeed(2, 0), 65);

    const QByteArray tolls = folder.read("datawtoll.bin");
    folder.write("datawtoll.bin", tolls.chopped(1));
    // A refused toll file must leave the tolls of the earlier load whole, down to the bytes that
    // they encode to.
    EXPECT_FALSE(data.tolls.Load(folder.path()));
    EXPECT_THAT(data.tolls.groupNames, ElementsAre("TWENTY LETTERS EXACT"));
    EXPECT_EQ(data.tolls.findFacility(40)->findPlaza(400)->prices.at(1).second, 4);
    EXPECT_FALSE(data.tolls.findFacility(39));
    EXPECT_EQ(data.tolls.encode(), tolls);
}

TEST(Loading, InDataType4RecordsCarryTheirIds) {
    const HandWrittenFolder folder(4);
    // Skips three records of 38 bytes and gives the fourth, Dallas 75202, the id 3. Lookups by id
    // and search hits then follow the stored id, while GetLocationByRecord still goes by position.
    folder.write("dataw1.bin", withInt(folder.read("dataw1.bin"), 4000 + 38 * 3, 3));
    MapDataSet data;
    ASSERT_TRUE(data.load(folder.path()));
    EXPECT_FALSE(data.locations.GetLocationXY(4));
    EXPECT_EQ(data.locations.GetLocationByRecord(4, Attach::No)->zip, 75202);
    data.search.SearchText("75202");
    EXPECT_THAT(data.search.hits(), ElementsAre(3));
}

TEST(RoadCache, IsUsedWhileCurrentAndRebuiltWhenStaleOrShort) {
    const HandWrittenFolder folder(3);
    // A new data set for each call makes every call read the folder again.
    const auto loadedRoad = [&] {
        MapDataSet data;
        data.load(folder.path());
        return data.roads.GetRoad(RoadKey::national(1)).value();
    };
    const auto writeCurrentCache = [&](const QByteArray& content) {
        folder.write("dataw5.che", content);
        QFile file(folder.path("dataw5.che"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // A cache counts as current when its time equals that of dataw5.bin, so the time is set
        // after the content is written.
        file.setFileTime(QFileInfo(folder.path("dataw5.bin")).lastModified(), QFileDevice::FileModificationTime);
    };
    const RoadRecord road = loadedRoad();
    // Four bytes of header, one record of 95 bytes for index 0, then byte 49 of the record of road
    // 1: offset 148.
    constexpr int lengthOfRoad1 = 4 + 95 + 49;

    folder.write("dataw5.che", "stale");
    EXPECT_EQ(loadedRoad(), road);
    const QByteArray cache = folder.read("dataw5.che");
    EXPECT_EQ(cache.size(), 4 + 2 * 95);
    EXPECT_EQ(QFileInfo(folder.path("dataw5.che")).lastModified(), QFileInfo(folder.path("dataw5.bin")).lastModified());

    // The road file still holds the old length, so 777 shows that the cache was read.
    writeCurrentCache(withInt(cache, lengthOfRoad1, 777));
    EXPECT_EQ(loadedRoad().Length, 777);
    // The time is right but one byte is missing, so the length alone must cause the rebuild.
    writeCurrentCache(cache.chopped(1));
    EXPECT_EQ(loadedRoad(), road);
    EXPECT_EQ(folder.read("dataw5.che"), cache);
}

TEST(AreaSearches, FindPlacesAndRoadsAndReportTheirProgress) {
    const HandWrittenFolder folder(2);
    MapDataSet data;
    ASSERT_TRUE(data.load(folder.path()));
    QStringList events;
    const ProgressSink progress = [&](int type, int current, int total, const QString& text) {
        events += QString("%1 %2/%3 %4").arg(type).arg(current).arg(total).arg(text);
    };

    // The centre is place 7 itself. Place 6 lies 1,000 m away and is found, place 5 at 2,000 m is
    // not. The nearer place comes second here.
    EXPECT_THAT(data.locations.FindLocationsInRadius({12'000, 1'146'609}, 10, progress),
                ElementsAre(LocationDistance{6, 1000}, LocationDistance{7, 0}));
    EXPECT_THAT(events.mid(7),
                ElementsAre("1 7/7 Calculating Distance to Location 7 of 7", "0 0/-1 Done Radius Search"));

    // Place 7 at x 12,000 passes if the tolerance handed over is at least 1,000, and place 6 at
    // 11,000 fails if it is below 2,000. Passing the same test twice shows that hits are listed
    // per object and not merged.
    const DrawnObjectTest east = [](MapPoint point, int tolerance) { return point.x + tolerance >= 13'000; };
    const std::array objects{east, east};
    EXPECT_THAT(data.locations.FindLocationsInUserDrawnObjects(objects, 10), ElementsAre(7, 7));
    EXPECT_THAT(data.roads.FindRoadsInUserDrawnObjects(objects, progress), ElementsAre(1, 1));
    // The total of 4 is two roads for each of two objects, and the objects are numbered from 0 in
    // the text.
    EXPECT_THAT(events.last(2),
                ElementsAre("1 4/4 Checking RoadID 2 of 2, User Draw Object: 1", "0 0/-1 Done Finding Roads"));

    const std::vector<LocationRecord> all = data.locations.LoadAllLocations(progress);
    ASSERT_EQ(all.size(), 6u);
    EXPECT_EQ(std::tie(all[3].name, all[3].attachment.road.id), std::tuple("GARLAND", 1));
    EXPECT_EQ(events.last(), "1 1/6 Finding Locations... (1 of 6)");
}

} // namespace
} // namespace cartavel

/*
 * Checks the street data from single records up to whole lookups: link decoding, address lines,
 * house numbers along a link, geocoding from a legacy folder and the table of exits. Links are
 * given as hand-written bytes, so the expected values can be traced field by field. The geocoding
 * test brings the parts together: it writes the index, name, city and link files, then asks for an
 * address and expects a point between the link's ends.
 */
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/streets/geocoder.h"
#include "cartavel/mapdata/streets/house_numbers.h"
#include "cartavel/mapdata/streets/street_cell.h"
#include "tests/cartavel/mapdata/hand_written_folder.h"

#include <QTemporaryDir>

namespace cartavel {
namespace {

// Integers have their low byte first: F92401 is 75001. The first point is subtracted from the
// cell's origin, so 0A00 1400 gives 1000 - 10 and 2000 - 20. Later points are single bytes with
// 127 taken off: 80 7D is 1 and -2, from (990, 1980) to (991, 1978). The second house number works
// the same way: E1 is 98, and 100 + 98 is 198. The type byte 1C is 28, which the routable mode
// keeps and the plain mode turns into 26.
TEST(StreetRecords, DecodeTheLayoutOfEachMode) {
    const std::vector<MapPoint> twoPoints{{990, 1980}, {991, 1978}};
    const std::tuple<StreetMode, const char*, RoadLinkRecord> cases[] = {
        {legacyStreets,
         "0A 00 010000 020000 0A00 1400 80 7D",
         {.roadClass = 6, .fromNode = 1, .toNode = 2, .points = twoPoints}},
        {legacyStreets, "63 070000 01 0A00 1400 80 7D", {.roadClass = 100, .nameId = 7, .points = twoPoints}},
        {plainStreets,
         "BF 14 05 070000 01 1C 04 6400 E1 030000 F92401 01 080000 010203 01 0A00 1400",
         {.jurisdiction = 5,
          .roadClass = 4,
          .prefixDirection = 1,
          .streetType = 26,
          .suffixDirection = 4,
          .nameId = 7,
          .cityId = 3,
          .zip = 75001,
          .addressFrom = 100,
          .addressTo = 198,
          .aliases = {{8, 1, 2, 3}},
          .points = {{990, 1980}}}},
        {routableStreets,
         "94 C8 6A09 010000 020000 05 070000 1C 030000 000000 0A00 1400 80 7D",
         {.jurisdiction = 5,
          .oneWay = 2,
          .roadClass = 6,
          .fromNode = 1,
          .toNode = 2,
          .streetType = 28,
          .nameId = 7,
          .cityId = 3,
          .toLevel = 1,
          .points = twoPoints}},
    };
    for (auto [mode, hex, expected] : cases) {
        SCOPED_TRACE(hex);
        const QByteArray bytes = QByteArray::fromHex(hex);
        expected.cell = 9;
        // The key handed in holds 1 and the link decoded with it is number 2.
        expected.linkNumber = 2;
        RoadLinkRecord link;
        RoadKey key{9, 1};
        ByteReader whole(bytes);
        // Reaching the end shows that no byte was left over; one byte fewer must be refused.
        EXPECT_TRUE(link.DecodeRoadLink(whole, {1000, 2000}, key, mode) && whole.atEnd());
        EXPECT_EQ(link, expected);
        ByteReader cutShort(bytesOf(bytes).first(bytes.size() - 1));
        EXPECT_FALSE(link.DecodeRoadLink(cutShort, {1000, 2000}, key, mode));
    }
}

// The expected fields are house number, direction before the name, name, street type and direction
// after it. A leading 0 or 12A is no house number and stays in the name. The street types known
// depend on the mode: RUN is one in the routable mode, while SPUR stays in the name in the plain
// one.
TEST(StreetRecords, AddressLinesSplitIntoTheirWords) {
    const std::tuple<StreetMode, const char*, AddressLine> cases[] = {
        {plainStreets, "1200  north Main St. W", {1200, 1, "Main", 41, 4}},
        {plainStreets, "0 MAIN ST", {0, 0, "0 MAIN", 41}},
        {plainStreets, "12A LA BREA PKY", {0, 0, "12A LA BREA", 26}},
        {plainStreets, "123 NORTH AVE", {123, 1, "", 3}},
        {plainStreets, "7 DEER SPUR", {7, 0, "DEER SPUR"}},
        {routableStreets, "7 DEER RUN", {7, 0, "DEER", 77}},
        {routableStreets, "LEE OVERPASS", {0, 0, "LEE", 28}},
        {routableStreets, "LEE .", {0, 0, "LEE ."}},
    };
    for (const auto& [mode, line, expected] : cases)
        EXPECT_EQ(ParseAddressLine(line, mode), expected) << line;
    EXPECT_EQ(GetStreetTypeText(139, WordForm::full, routableStreets), "Lane Circle");
}

TEST(StreetRecords, EveryHouseLeadsBackToItsNumber) {
    for (const auto& [from, to] : {std::pair(100, 198), std::pair(198, 100)}) {
        // Both segments are 250 long, the first as 150 and 200 at a right angle. House 149 is 49
        // of 98 steps along, so it falls on the middle point in either direction.
        const RoadLinkRecord link{.addressFrom = from, .addressTo = to, .points = {{0, 0}, {150, 200}, {400, 200}}};
        EXPECT_EQ(HouseNumberPoint(149, link), link.points[1]);
        // A number outside the range goes to the end nearer to it, which is the last point when
        // the numbers run downwards.
        EXPECT_EQ(HouseNumberPoint(90, link), from == 100 ? link.points.front() : link.points.back());
        // Neighbouring houses are about 5 units apart, enough for whole coordinates to keep them
        // distinct.
        for (int house = 100; house <= 198; ++house)
            EXPECT_EQ(HouseNumberAt(link, HouseNumberPoint(house, link)), house);
    }
}

TEST(StreetRecords, ALegacyFolderIsFoundFirstAndAsksForItsMissingFile) {
    const QTemporaryDir folder, first, second;
    const auto write = [](const QTemporaryDir& directory, const char* name, const ByteWriter& bytes) {
        QFile file(directory.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data());
    };
    const QByteArray link = QByteArray::fromHex("10 00 000000 000000 010000 6400 E1 010000 F92401 0000 0000 7F E3");
    write(folder, "datawtb.bin", {});
    // The 7 is the number in the name dataws7 and the one that the sink receives below.
    write(folder, "datawsb", ByteWriter().i32(401).i32(7).i32(1).i32(link.size()).i32(0));
    write(folder, "datawsr", ByteWriter().bytes(toNarrowField(u"MAIN ; FRE", 60)));
    write(folder, "cityzipblock.bin", ByteWriter().i32(8).i32(1).i32(401).i32(75001).i32(401));
    // One byte of jurisdiction and 31 of name make up a city.
    const auto city = [](const QString& name) { return char(GetStateNo(u"TX")) + toNarrowField(name, 31); };
    write(folder, "citylist.bin",
          ByteWriter().u16(2).u16(1).u16(0).u16(1).u16(0).bytes(city("ALPHA")).bytes(city("ZED")));
    write(first, "dataws7", ByteWriter().bytes(link));

    MapDataSet data;
    std::vector<int> requested;
    const auto sink = std::make_shared<StreetData::MissingFileSink>([&](int number) { requested.push_back(number); });
    data.map.streets.eventControl = sink;
    data.StreetPathSetting = folder.path();
    data.StreetDataPath1Setting = first.path();
    ASSERT_TRUE(data.map.streets.LoadStreetData());
    // The link file lies in the first folder, yet with the second path unset the lookup finds
    // nothing and asks for file 7, once.
    EXPECT_EQ(GeocodeAddress(data, {"149 Main", "Alpha", "TX"}).message, "\"Main\" Not Found");
    EXPECT_EQ(requested, std::vector{7});

    // Setting the second path is enough for the lookup to succeed, though that folder is empty.
    data.StreetDataPath2Setting = second.path();
    for (const PostalAddress& asked :
         {PostalAddress{"149 Main", "Alpha", "TX"}, {.address = "149 Main", .zip = "75001"}}) {
        const GeocodeAnswer answer = GeocodeAddress(data, asked);
        ASSERT_EQ(answer.results.size(), 1U);
        EXPECT_EQ(answer.results[0].text, "149 Main\tAlpha\tTX\t75001");
        // The link runs 100 north from its first point, since E3 is 227 - 127. House 149 is
        // halfway from 100 to 198, so it lies 50 north of the start.
        EXPECT_EQ(answer.results[0].position, (MapPoint{-4'762'500, -1'687'450}));
    }
}

TEST(StreetRecords, ExitsAreFoundByNumberAndADamagedFileLeavesTheFormerOnes) {
    const QTemporaryDir good, damaged;
    const std::vector<ExitRecord> exits{{texas, "I-35", "57", 32'000'000, -97'000'000},
                                        {texas, "I-35", "60A", 32'100'000, -97'000'000},
                                        {oklahoma, "I-35", "58", 35'000'000, -97'000'000}};
    const QByteArray file = encodeExitsFile(exits);
    const auto write = [](const QTemporaryDir& folder, const QByteArray& bytes) {
        QFile out(folder.filePath(CExitsFile::fileName));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    };
    write(good, file);
    CExitsFile table;
    ASSERT_TRUE(table.Load(good.path()));
    // The table has no 57b, so the letter is ignored and exit 57 matches; case and outer blanks do
    // not matter either.
    const ExitSearch found = table.FindExit(" i-35 exit 57b ", texas);
    ASSERT_TRUE(found.match);
    EXPECT_EQ(found.match->number, "57");
    // Exit 58 exists in Oklahoma alone, so for Texas the answer is the pair of exits on either
    // side of it.
    const ExitSearch missing = table.FindExit("I-10, I-35 EXIT 58", texas);
    ASSERT_TRUE(missing.missing);
    EXPECT_EQ(missing.missing->lower.number + " " + missing.missing->higher.number, "57 60A");
    // Beyond the highest exit there is no pair to name, so neither answer is given.
    EXPECT_FALSE(table.FindExit("I-35 EXIT 61", texas).match || table.FindExit("I-35 EXIT 61", texas).missing);

    // A file cut short, one of zero bytes and an empty one are all refused, and the exits loaded
    // before must still be found after each.
    for (const QByteArray& bad : {file.chopped(1), QByteArray(8, '\0'), QByteArray()}) {
        write(damaged, bad);
        EXPECT_FALSE(table.Load(damaged.path()));
        EXPECT_TRUE(table.FindExit("I-35 EXIT 57", texas).match);
    }
}

} // namespace
} // namespace cartavel

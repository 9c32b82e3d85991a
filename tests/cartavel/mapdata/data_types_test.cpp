/*
 * Loads a small hand-written map folder in each data type and checks that places, searches, postal
 * codes, junctions, roads, nodes and tiles read alike, apart from what a type cannot hold. The
 * expected ids and distances follow from the records in HandWrittenFolder, so the two must change
 * together. A last test damages the folder's files one at a time and checks whether the set still
 * loads, then queries the sets that do.
 */
#include "cartavel/mapdata/places/postal_code.h"
#include "tests/cartavel/mapdata/hand_written_folder.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

class EveryDataType : public testing::TestWithParam<int> {
protected:
    // The added backslash checks that a path with a closing separator loads. A failed load here
    // keeps the test body from running.
    void SetUp() override { ASSERT_TRUE(data.load(folder.path() + "\\", true)); }

    const int type = GetParam();
    const bool legacy = type == legacyDataType;
    // The order of the members matters: the folder takes the type declared above it, and the data
    // set, declared last, is destroyed before the folder it reads.
    HandWrittenFolder folder{type};
    MapDataSet data;
};

// The end of the range is exclusive, hence the + 1.
INSTANTIATE_TEST_SUITE_P(, EveryDataType, testing::Range(0, lastDataType + 1));

TEST_P(EveryDataType, APlaceHasItsCountyAndItsRoad) {
    EXPECT_EQ(data.MapDataType, type);
    const LocationRecord place = data.locations.GetLocation(5, Attach::Yes).value();
    EXPECT_EQ(std::tie(place.name, place.jurisdiction, place.zip, place.locationId),
              std::tuple("FORT WORTH", texas, 76102, 5));
    EXPECT_EQ(place.position, (MapPoint{10'000, 1'146'609}));
    EXPECT_EQ(data.locations.GetLocationXY(5), place.position);
    EXPECT_EQ(data.locations.GetCountyName(place.county), "St Mary's");
    // Legacy places carry their attachment in the file, and these are the numbers written there.
    // For the other types it is worked out from the nearest road.
    const RoadAttachment stored{{-1, 99}, {-1, 17}, {-1, 18}, 35, 85, 40'000};
    // The place lies 5,000 units along a road of 16,080, so the road's length of 100 splits into
    // 31 and 69. The 1,609 units between place and road add 10 to either side, which gives 41 and
    // 79.
    const RoadAttachment found{{-1, 1}, {-1, 1}, {-1, 2}, 41, 79, 1609};
    EXPECT_EQ(place.attachment, legacy ? stored : found);

    // Places are numbered from 1 to 7, so 0 and 8 are the nearest misses; the extremes guard the
    // arithmetic on ids.
    for (const int id : {INT32_MIN, 0, 8, 1'000'000, 1'100'000, 1'100'005, 1'999'999, 2'000'002, INT32_MAX})
        EXPECT_FALSE(data.locations.GetLocation(id, Attach::Yes)) << id;
    EXPECT_EQ(data.locations.GetCountyName(3120), "");
    EXPECT_EQ(data.locations.GetCountyName(3121), " ");
}

TEST_P(EveryDataType, SearchesByText) {
    constexpr int place = canadianPlaceIdBase;
    constexpr int code = postalCodeIdBase;
    // The legacy files have no simplified name keys, so a misspelt name finds nothing there;
    // Canadian names are not found in them either, while their postal codes are.
    const auto unlessLegacy = [&](const std::vector<int>& ids) { return legacy ? std::vector<int>() : ids; };
    // Ids are expected in this order, not as a set. "Hilsboro" hits because the stored key has its
    // double letters reduced. Place 2 has the zip 1 and is missing from the zip index, so "#####"
    // picks it out of the three called Dallas. The roads of a junction may come in either order,
    // but the two jurisdictions of a border crossing may not.
    const std::vector<std::pair<QString, std::vector<int>>> cases{
        {"Ft. Worth, TX", {5}},
        {"abbeville", {1}}, // the first entry of each index
        {"ABB AL", {1}},
        {"36310", {1}},
        {"hillsboro", {7}}, // and the last
        {"Hillsboro TX", {7}},
        {"76645-1234", {7}},
        {"Hilsboro", unlessLegacy({7})},
        {"da", {2, 3, 4}},
        {"d", {}},
        {"''", {}},
        {"TX", {2, 3, 4, 5, 6, 7}},
        {"Dallas AL", {}},
        {"Dallas TX #####", {2}},
        {"752", {3, 4, 6}},
        {"GARLAND TX 752", {6}},
        {"Hillsboro TX 7520", {3, 4, 6, 7}}, // no match: the zips' places, then the named one
        {"99999", {}},
        {"Toronto", unlessLegacy({place + 3})},
        {"ott, on", unlessLegacy({place + 1, place + 2})},
        {"k1", {place + 1, place + 2}},
        {"K1A-###", {place + 1}},
        {"K1A 0", {code + 1, code + 2, code + 3}},
        {"K1A 0B1", {code + 2}},
        {"TORONTO ON M5V 3L9", {code + 4}},
        {"K1AA", {}},
        {"jct I 80 & 6 TX", {junctionIdBase}},
        {"JCT TX-6 & I-80", {junctionIdBase}},
        {"JCT I-80 & US-6 TX", {}},
        {"JCT", {}},
        {"TX-OK", {junctionIdBase + 1}},
        {"TX/OK I80", {junctionIdBase + 1}},
        {"OK-TX", {}},
    };
    for (const auto& [text, ids] : cases) {
        // The same search object serves each case, so a search must also clear the hits of the one
        // before.
        data.search.SearchText(text);
        EXPECT_EQ(data.search.hits(), ids) << text.toStdString();
        // A limit of 1 cuts the hits to one but must not invent one where there are none.
        data.search.SearchText(text, 1);
        EXPECT_EQ(data.search.hits().size(), std::min<std::size_t>(ids.size(), 1)) << text.toStdString();
    }
}

TEST_P(EveryDataType, WalksTheHits) {
    const auto walk = [&] {
        std::vector<int> ids;
        while (const auto hit = data.search.NextSearchResult())
            ids.push_back(hit->locationId);
        return ids;
    };
    // Before the first search the walk ends at once instead of failing.
    EXPECT_THAT(walk(), ElementsAre());
    ASSERT_TRUE(data.search.SearchCityState("Dallas", texas));
    EXPECT_THAT(walk(), ElementsAre(2, 3, 4));
    ASSERT_TRUE(data.search.SearchCityStateZip("", 0, "K1A 0"));
    // Code 1, which the text search lists for the same letters, is not expected in this walk.
    EXPECT_THAT(walk(), ElementsAre(postalCodeIdBase + 2, postalCodeIdBase + 3));
}

TEST_P(EveryDataType, ReadsPostalCodesAndJunctions) {
    const LocationRecord code = data.locations.GetLocation(postalCodeIdBase + 4, Attach::No).value();
    EXPECT_EQ(std::tie(code.name, code.jurisdiction, code.position), std::tuple("TORONTO", ontario, folder.node1));
    EXPECT_EQ(data.locations.FormatPostalCode(code.jurisdiction, code.zip, code.postalForm), "M5V-3L9");
    const RoadAttachment stored{{-1, 99}, {-1, 21}, {-1, 22}, 3, 4, 5};
    // Attach::No works nothing out, so an attachment shows up only where the file stores one.
    EXPECT_EQ(code.attachment, legacy ? stored : RoadAttachment());
    // The codes are chosen by the place they belong to: code 2 lies between the others in number
    // but belongs to place 2.
    EXPECT_THAT(data.locations.postalCodes().GetPostalCodesOfFSA(canadianPlaceIdBase + 1, 10),
                ElementsAre(postalCodeIdBase + 1, postalCodeIdBase + 3));

    const LocationRecord junction = data.locations.GetLocation(junctionIdBase, Attach::Yes).value();
    EXPECT_EQ(std::tie(junction.name, junction.jurisdiction), std::tuple("Jct I-80 & TX-6 by WACO", texas));
    // The junction sits on node 1, so it is 0 from one end of the road, 100 from the other and 0
    // away from it.
    EXPECT_EQ(junction.attachment, (RoadAttachment{{-1, 1}, {-1, 1}, {-1, 2}, 0, 100, 0}));
    const LocationRecord crossing = data.locations.GetLocation(junctionIdBase + 1, Attach::No).value();
    // A border crossing belongs to two jurisdictions and therefore reports 0. Its place name uses
    // the full 21 characters of the packed field.
    EXPECT_EQ(std::tie(crossing.name, crossing.jurisdiction, crossing.position),
              std::tuple("TX-OK I-80 by ABCDEFGHIJKLMNOPQRSTU", 0, folder.node2));
}

TEST_P(EveryDataType, ReadsRoadsAndNodes) {
    // Fields that a type's file cannot hold must come back with their defaults, so the expected
    // record is filled in by type.
    RoadRecord road{{"I-80", legacy ? "" : "US-6"}, texas, 100, 2, {-1, 1}, {-1, 2}, MultiLaneClass, 1};
    road.ID = RoadKey::national(1);
    road.OneWay = type == 3 ? 2 : 0;
    if (type >= 2)
        std::tie(road.BegExitNo, road.BegExitLetter, road.EndExitNo, road.HazmatCodes) = std::tuple(12, 'A', 22, 0xE4);
    EXPECT_EQ(data.roads.GetRoad(road.ID), road);
    EXPECT_EQ(data.roads.GetRoad(RoadKey()), RoadRecord());
    EXPECT_FALSE(data.roads.GetNationalRoad({5, 1}));
    EXPECT_THAT(data.map.GetRoadShape(road.ID), ElementsAre(folder.node1, folder.node2));
    // Each hazmat class has two bits of 0xE4, which is 11 10 01 00 in binary, with class 1 in the
    // lowest pair: class 2 gives 1 and class 4 gives 3. A class past the stored ones gives 0.
    for (const auto& [hazmatClass, code] : {std::pair(1, 0), {2, 1}, {4, 3}, {11, 0}})
        EXPECT_EQ(data.roads.GetHazmatCode(1, hazmatClass), code);

    // The lookup takes precedence over the stored class, unless the caller asks for
    // RoadClassSource::Stored.
    data.roads.setCustomClassLookup([](int) { return FerryClass; });
    EXPECT_EQ(data.roads.GetRoad(road.ID)->Type, FerryClass);
    EXPECT_EQ(data.roads.GetRoad(road.ID, RoadClassSource::Stored)->Type, MultiLaneClass);

    const NodeName node = data.roads.GetNodeName(NodeKey::national(2)).value();
    EXPECT_EQ(std::tie(node.name, node.kind, node.position), std::tuple("ROSS", 3, folder.node2));
    // There are more nodes than roads.
    const NodeName last = data.roads.GetNodeNameText(NodeKey::national(3)).value();
    // The raw text keeps its padding: 14 packed bytes make 21 characters, and the longer legacy
    // field is cut to the same width.
    EXPECT_EQ(std::tie(last.name, last.attribute), std::tuple(QString("ELM MOTT").leftJustified(21), legacy ? 9 : 0));
    EXPECT_FALSE(data.roads.GetNodeName(NodeKey::national(0)));
    EXPECT_FALSE(data.roads.GetNodeName(NodeKey::national(4)));
}

template <class Record>
Record onlyRecord(TileLayer layer) {
    // EXPECT is used because a fatal ASSERT cannot return from a function with a result; on
    // failure the caller gets whatever the record then holds.
    Record record;
    EXPECT_TRUE(layer.next(record));
    EXPECT_TRUE(layer.atEnd());
    return record;
}

TEST_P(EveryDataType, DecodesEveryLayerOfATile) {
    const Tile tile = data.map.SelectTile(tileOf(folder.node1));
    const auto area = onlyRecord<AreaRecord>(tile.areaLayer());
    EXPECT_EQ(area.kind, AreaRecord::Lake);
    EXPECT_THAT(area.points, ElementsAre(folder.node1));
    EXPECT_THAT(onlyRecord<WaterRecord>(tile.borderLayer()).points, ElementsAre(folder.node1));
    // The legacy tile has its road in the second road layer, the others in the first, and its
    // record has no shield.
    const auto road = onlyRecord<RoadShapeRecord>(tile.roadLayers()[legacy ? 1 : 0]);
    EXPECT_EQ(std::tie(road.roadId, road.roadClass, road.level), std::tuple(1, 3, 2));
    EXPECT_EQ(std::tie(road.shieldKind, road.shieldStyle, road.shieldNumber),
              legacy ? std::tuple(0, 0, 0) : std::tuple(3, 4, 80));
    const auto city = onlyRecord<CityRecord>(tile.placeLayer());
    EXPECT_EQ(std::tie(city.kind, city.sizeClass, city.cityId, city.position, city.name),
              std::tuple(3, 7, 5, folder.node1, "Waco"));
    const auto junction = onlyRecord<PointIdRecord>(tile.junctionLayer());
    EXPECT_EQ(std::tie(junction.kind, junction.pointId, junction.position),
              std::tuple(2, junctionIdBase, folder.node1));
}

/// Asks the data set everything it can be asked. Only the sanitizers judge the answers.
void askEverything(MapDataSet& data) {
    for (const char* text :
         {"da", "TX", "Dallas TX ##", "GARLAND 752", "ott ON", "K1", "K1A 0", "JCT I-80 TX", "TX-OK"})
        for (data.search.SearchText(text, 10); const auto hit = data.search.NextSearchResult();)
            data.locations.FormatPostalCode(hit->jurisdiction, hit->zip, hit->postalForm);
    data.locations.postalCodes().GetPostalCodesOfFSA(canadianPlaceIdBase + 1, 10);
    data.locations.FindLocationsInRadius({}, 100'000);
    data.locations.LoadAllLocations();
    data.roads.ComputeRoadCenters();
    data.roads.GetNodeName(NodeKey::national(3));
    data.map.GetRoadShape(RoadKey::national(1));
    data.map.FindNearestRoad(HandWrittenFolder::node2);
    // Layer and record are taken by value, so each walk starts afresh. It ends only when next
    // returns false, which damaged bytes must not prevent.
    const auto walk = [](TileLayer layer, auto record) {
        while (layer.next(record)) {
        }
    };
    const Tile tile = data.map.SelectTile(tileOf(HandWrittenFolder::node1));
    walk(tile.areaLayer(), AreaRecord());
    walk(tile.borderLayer(), WaterRecord());
    walk(tile.placeLayer(), CityRecord());
    walk(tile.junctionLayer(), PointIdRecord());
}

/// The header, and in the rest whatever is not padding, thinned out where the file is long.
std::vector<int> placesToDamage(const QByteArray& file) {
    constexpr int most = 120;
    std::vector<int> all;
    // A byte counts as padding when it and the three before it are zero, so the first three zeros
    // of a run are still damaged.
    for (int i = 0; i < file.size(); ++i)
        if (i < 24 || file.mid(i - 3, 4) != QByteArray(4, '\0'))
            all.push_back(i);
    std::vector<int> chosen;
    // The first 24 positions are kept in full and the limit applies to the rest. With 1,200
    // candidates the step is 11, which leaves 24 + 107 positions.
    for (int i = 0; i < std::ssize(all); i += i < 24 ? 1 : int(all.size()) / most + 1)
        chosen.push_back(all[i]);
    return chosen;
}

/// Whether a folder with a damaged copy of the file loads: true or false where that is known, else nothing.
std::optional<bool> loadsWithDamaged(const QString& file, bool legacy, bool cut, int position) {
    constexpr int typeBytes = 4;
    // Without them there is no map, and their lengths follow from what they hold. The legacy places and roads have
    // no counts, so that a cut between two records leaves a shorter list.
    const QStringList needed = legacy
                                   ? QStringList{"dataw4", "dataw6"}
                                   : QStringList{"dataw1.bin", "dataw4.bin", "dataw5.bin", "dataw6.bin", "dataw8.bin"};
    // Optional files with counts: one of another type is absent. The junctions' length is their count.
    const QStringList counted{"dataw9.bin", "dataw26.bin"};
    const QStringList typedOptional = counted + QStringList{"dataw10.bin"};
    // Read for whatever they hold.
    const QStringList lenient{"DATAWRDS", "datawtoll.bin", legacy ? "dataw3" : "dataw3.bin", "dataw9", "dataw9.1"};

    // Legacy files have no type word at their start, except for the optional ones that share the
    // newer layout.
    const bool inTypeWord = position < typeBytes && (!legacy || typedOptional.contains(file));
    if (lenient.contains(file))
        return true;
    // A cut inside the type word of a counted file is left open here, since the file may then pass
    // for absent.
    if (cut && (needed.contains(file) || (counted.contains(file) && !inTypeWord)))
        return false;
    // A flipped type word names another type. That makes dataw10.bin count as absent, so the
    // folder loads, but in dataw5.bin it refuses the whole folder.
    if (!cut && inTypeWord)
        return typedOptional.contains(file) ? std::optional(true)
               : needed.contains(file)      ? std::optional(false)
                                            : std::nullopt;
    return std::nullopt;
}

/// Each file cut short at and flipped in chosen bytes. Only the sanitizers judge the answers of a folder that loads.
TEST_P(EveryDataType, DamagedFilesAreRefusedOrReadHarmlessly) {
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
        const QByteArray whole = folder.read(name);
        for (const int position : placesToDamage(whole)) {
            QByteArray flipped = whole;
            // Both masks are nonzero, so the byte always changes. 0xFF flips the sign bit as well
            // and 0x7F leaves it, so that counts and offsets can turn out negative as well as too
            // large.
            flipped[position] = char(whole[position] ^ (position % 3 ? 0xFF : 0x7F));
            for (const bool cut : {true, false}) {
                folder.write(name, cut ? whole.left(position) : flipped);
                // A fresh data set for each damage keeps one outcome from affecting the next.
                MapDataSet victim;
                const bool loads = victim.load(folder.path(), true);
                const std::optional<bool> expected = loadsWithDamaged(name, legacy, cut, position);
                // Where the outcome is not known, it is compared with itself, which always passes.
                EXPECT_EQ(loads, expected.value_or(loads))
                    << name.toStdString() << (cut ? " cut at " : " flipped at ") << position;
                if (loads)
                    askEverything(victim);
            }
        }
        // The file is restored before the next one is damaged, so a refusal can be put down to a
        // single file.
        folder.write(name, whole);
    }
}

} // namespace
} // namespace cartavel

/*
 * Writes road graph files byte by byte and checks that the loader accepts the sound ones and
 * refuses the rest. GraphColumns holds a small graph that a test can alter column by column before
 * encoding it in the current or the legacy layout. The graph tests load those bytes directly,
 * while the damage test puts altered files into a complete map and runs an engine on them. The
 * metric test goes on to route on its graph and compares the distances.
 */
#include "tests/cartavel/routing/routing_fixture.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/packed_name.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

/// A graph's columns as its file holds them, from link 0 and node 0. As it stands it is the triangle 1, 2, 3.
struct GraphColumns {
    // Entry 0 is a placeholder in each column. A road is stored as two links, one for each way:
    // links 1 and 3 are road 1, from node 1 to 2 and back.
    std::vector<int> targets{0, 2, 3, 1, 3, 1, 2};
    std::vector<int> lengths{0, 10, 30, 10, 15, 30, 15};
    std::vector<int> roads{0, 1, 3, 1, 2, 3, 2};
    // The links of node n run from entry n up to, but not including, entry n + 1. Node 1 has links
    // 1 and 2, and the last entry closes node 3.
    std::vector<int> firstLinks{0, 1, 3, 5, 7};

    // The legacy layout has no type at the front, no road column and no closing bytes, and it
    // stores lengths in 16 bits instead of 32.
    QByteArray encode(int dataType) const {
        const bool legacy = dataType == legacyDataType;
        ByteWriter out;
        const auto column = [&](const std::vector<int>& values, bool narrow) {
            for (const int value : values)
                narrow ? out.i16(value) : out.i32(value);
        };
        if (!legacy)
            out.i32(dataType);
        // The counts leave out the placeholder, and for nodes also the closing entry: 5 - 2 = 3
        // nodes and 7 - 1 = 6 links.
        out.i32(std::ssize(firstLinks) - 2).i32(std::ssize(targets) - 1);
        column(targets, false);
        column(lengths, legacy);
        column(std::vector<int>(targets.size(), LimitedAccessClass), true);
        column(legacy ? std::vector<int>() : roads, false);
        column(firstLinks, false);
        return out.zeros(legacy ? 0 : std::ssize(targets)).data();
    }
};

class GraphFiles : public RoutingTest {
protected:
    void write(const QString& name, const QByteArray& bytes) { writeFile(folder.filePath(name), bytes); }
    std::optional<RoadGraph> load(int dataType) { return LoadRoadGraph(folder.path(), dataType); }

    QTemporaryDir folder;
};

TEST_F(GraphFiles, AreRefusedWhenShortOrInconsistent) {
    const QByteArray good = GraphColumns().encode(2);
    write("dataw2.bin", good);
    ASSERT_TRUE(load(2));
    EXPECT_TRUE(load(2)->borderLinks.empty()) << "the built-in rows are not this graph's";
    // The file says type 2, so asking for type 4 must fail although the bytes are sound.
    EXPECT_FALSE(load(4));

    // In turn: a link to node 5 of 3, a negative length, first links that decrease, and one that
    // points past the last link. The replacements at bytes 4 and 8 overwrite the node count with
    // the largest int and the link count with -1, which tests the size calculation before anything
    // is read.
    std::vector<QByteArray> damaged{
        GraphColumns{.targets = {0, 2, 3, 1, 3, 1, 5}}.encode(2),
        GraphColumns{.lengths = {0, 10, 30, -1, 15, 30, 15}}.encode(2),
        GraphColumns{.firstLinks = {0, 1, 5, 3, 7}}.encode(2),
        GraphColumns{.firstLinks = {0, 1, 3, 5, 8}}.encode(2),
        QByteArray(good).replace(4, 4, "\xFF\xFF\xFF\x7F"),
        QByteArray(good).replace(8, 4, "\xFF\xFF\xFF\xFF"),
    };
    // Each shorter length is tried, from an empty file to one that lacks a single byte.
    for (qsizetype size = 0; size < good.size(); ++size)
        damaged.push_back(good.left(size));
    for (const QByteArray& bytes : damaged) {
        write("dataw2.bin", bytes);
        EXPECT_FALSE(load(2)) << bytes.toHex().toStdString();
    }
}

TEST_F(GraphFiles, DamagedOnesAreRefusedOrRoutedOnHarmlessly) {
    layOutRedRiver();
    map.road(5, map.node({120'000, 1'010'000}), 50, "MX", "MX-2");
    const QDir written(map.folder());
    int tripsMade = 0;
    for (const char* name : {"dataw2.bin", "dataw14.bin", "dataw5.bin"}) {
        const QByteArray whole = readDataFile(written.path(), name).value();
        for (qsizetype position = 0; position < whole.size(); ++position) {
            QByteArray flipped = whole;
            // Two bytes in three are inverted, which tends to give absurd values. Every third
            // changes just its two lowest bits, so that the number stays plausible and gets past
            // the simpler checks.
            flipped[position] = char(whole[position] ^ (position % 3 ? 0xFF : 0x03));
            for (const QByteArray& damaged : {whole.left(position), flipped}) {
                writeFile(written.filePath(name), damaged);
                // Each engine gets its own data set, so nothing loaded from an earlier damaged
                // file can help or spoil this one.
                CMapEngine victim(listener, std::make_shared<DataSet>());
                victim.SetDataPath(written.path() + '/');
                // A returned error means that the damage was noticed, which is one of the two
                // accepted outcomes.
                if (victim.Initialize())
                    continue;
                for (int slot = 0; const int road : {1, 6, 7})
                    victim.GetTrip()->SetStop(slot++, stopOn(road, 20));
                // Whether a trip is found does not matter here, as long as routing on the damaged
                // data returns.
                tripsMade += victim.GenerateTrip() != 0;
            }
        }
        // The file is restored so that the next one is damaged alone.
        writeFile(written.filePath(name), whole);
    }
    // Guards against a loader that refuses everything, which would leave the routing untested.
    EXPECT_GT(tripsMade, 0);
}

TEST_F(GraphFiles, LegacyOnesKeepOnlyTheBorderRowsThatMatch) {
    write("dataw232", GraphColumns().encode(legacyDataType));
    write("dataw8.32", ByteWriter().i32(1).i32(3).i32(1).i32(2).i32(3).i32(2).data());
    ByteWriter rows;
    rows.i16(4);
    // Four rows of four numbers. The 2 and 3 of the first fit link 4, which runs from node 2 to
    // node 3. The others leave no link in the result, and one of them names a node 99 that does
    // not exist.
    for (const int value : {2, 0, 3, 0, /**/ 1, 3, 2, 0, /**/ 3, 1, 2, 1, /**/ 99, 1, 0, 0})
        rows.i32(value);
    write("dataw14", rows.data());

    const RoadGraph graph = load(legacyDataType).value();
    EXPECT_EQ(graph.linkLength, GraphColumns().lengths);
    // The legacy graph file carries no road column, so the roads of the links have to be recovered
    // from the other data.
    EXPECT_EQ(graph.linkRoad, GraphColumns().roads);
    EXPECT_THAT(graph.borderLinks, ElementsAre(4));

    // One missing byte in the border rows refuses the whole graph, while rows that merely do not
    // match are dropped.
    write("dataw14", rows.data().chopped(1));
    EXPECT_FALSE(load(legacyDataType));
}

TEST_F(GraphFiles, OfTheMetricTypeRouteInMetresAndHeedOneWayRoads) {
    constexpr int metric = 3;
    addNodes(3);
    ByteWriter roads;
    roads.i32(metric).i32(4);
    // Road 1 is open from node 1 to node 2 only. The lengths become metres at 161 for each tenth
    // of a mile, so 100 turns into 16,100.
    for (const auto& [low, high, tenths, oneWay] : {std::array{1, 2, 100, 1}, {2, 3, 150, 0}, {1, 3, 300, 0}}) {
        map.road(low, high, tenths, "TX");
        roads.bytes(encodePackedName(u"I-20", 30)).u8(GetStateNo(u"TX")).u8(LimitedAccessClass).zeros(2);
        roads.i32(tenths * 161).u24(low).u24(high).zeros(6).u8(oneWay).zeros(3);
    }
    write("dataw5.bin", roads.data());
    write("dataw8.bin", ByteWriter().i32(metric).i32(3).zeros(3 * 15).data());
    write("dataw2.bin",
          GraphColumns{
              {0, 2, 3, 3, 1, 2}, {0, 16'100, 48'300, 24'150, 48'300, 24'150}, {0, 1, 3, 2, 3, 2}, {0, 1, 3, 4, 6}}
              .encode(metric));
    // The type is set first because the files opened next are of that type.
    engine.data().MapDataType = metric;
    ASSERT_TRUE(engine.data().roads.Open(folder.path()) && router().Initialize(folder.path()));

    // Expected distances are in tenths of a mile. Going back from 70 to 20 on the one-way road
    // means driving round the triangle: 30 to its end, then 150, 300 and 20. The last case goes by
    // way of nodes 2 and 3, since the short way back to node 1 is closed.
    const std::tuple<Stop, Stop, int> cases[] = {
        {stopOn(1, 20), stopOn(1, 70), 50},
        {stopOn(1, 70), stopOn(1, 20), 30 + 150 + 300 + 20},
        {stopOn(2, 10), stopOn(1, 90), 140 + 300 + 90},
        {stopOn(1, 10), stopOn(3, 10), 90 + 150 + 290},
    };
    for (const auto& [from, to, tenths] : cases) {
        EXPECT_EQ(route({from, to}), tenths);
        EXPECT_EQ(milesInAllStates(), tenths);
        // The search tree must give the same distance as the finished route and as the sum over
        // the states.
        EXPECT_EQ(router().SearchFromStop(from, {})->GetDistanceToStop(to), tenths);
    }
}

} // namespace
} // namespace cartavel

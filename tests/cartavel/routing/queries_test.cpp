/*
 * Runs road, place, distance and toll queries on a small map and compares the results, down to the
 * bytes of the files written. The fixture extends the Red River map and then starts the engine on
 * it. The tests pass the engine's data set to the queries, and the one on routes first generates
 * the trip that its queries read. Expected numbers follow from the lengths and coordinates laid
 * out here.
 */
#include "cartavel/routing/queries/along_route.h"
#include "cartavel/routing/queries/distance_files.h"
#include "cartavel/routing/queries/road_search.h"
#include "cartavel/routing/queries/toll_chains.h"
#include "tests/cartavel/routing/routing_fixture.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

class Queries : public RoutingTest {
protected:
    void SetUp() override {
        layOutRedRiver();
        map.content.network.nodes[2].name = "RED RIVER";
        map.road(5, map.node({110'000, 1'010'000}), 60'000, "IN", "MA-1", TollClass);
        map.road(7, map.node({130'000, 1'010'000}), 10'000, "OH", "US-30/MAIN");
        map.place("Denton", "TX", {22'000, 1'010'000}, 76201);
        map.place("Norman", "OK", {76'000, 1'010'000}, 73069);
        map.place("Lima", "OH", {130'000, 1'010'000}, 45801);
        // Having no zip, this place stays out of the zip matrix, which holds three places, but
        // counts in the other matrix, which holds four.
        map.place("Gainesville", "TX", {40'000, 1'006'781});
        start();
    }

    DataSet& data() { return engine.data(); }

    QTemporaryDir out;
};

TEST_F(Queries, FindRoadsByNameAndByArea) {
    const std::pair<QString, std::vector<int>> cases[] = {{"i-35", {2, 3}}, {" I35, tx ", {2}}, {"US-81,OK", {5}},
                                                          {"main", {8}},    {"MA IN", {7}},     {"I-99", {}}};
    for (const auto& [text, ids] : cases)
        EXPECT_EQ(GetListOfRoads(data(), text), ids) << text.toStdString();

    // At the height of nodes 1 to 5 the triangle spans x from 15,000 to 50,000. Road 1 is found
    // though node 1 lies outside at 10,000; road 4 is not, though it starts inside at node 2.
    EXPECT_THAT(RoadsInPolygon(data(), {{0, 1'000'000}, {70'000, 1'000'000}, {30'000, 1'020'000}}, {}),
                ElementsAre(1, 2));
}

TEST_F(Queries, ListWhatLiesAlongTheRoute) {
    route({stopOn(1, 60), stopOn(6, 30), stopOn(6, 70)});
    EXPECT_THAT(nodesAlongRoute(trip()), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(roadsAlongRoute(trip()), ElementsAre(1, 2, 3, 6));
    // Node 3 is 30,000 metres from this point, so the result is in tenths of a kilometre, not of a
    // mile.
    EXPECT_EQ(distanceToRoute(data(), trip(), {50'000, 1'040'000}), 300);
    EXPECT_EQ(distanceToRoute(data(), trip(), {-900'000, 1'040'000}), std::nullopt);

    // 910 tenths of a mile are 1464 of a kilometre; the places lie a fifth and half of the way along the nodes.
    EXPECT_THAT(placesAlongRoute(data(), trip(), 40, {}),
                ElementsAre(PlaceAlongRoute{292, 0, 1}, PlaceAlongRoute{732, 3219, 4}));
}

TEST_F(Queries, WriteTheDistancesBetweenAllZips) {
    ASSERT_EQ(SquareMatrixZips(data(), {}, out.filePath("zips"), engine.progressSink()), 3);
    const QByteArray file = readDataFile(out.path(), "zips").value();
    ASSERT_EQ(file.size(), 8 + 3 * 40 + 9 * 4);
    EXPECT_EQ(file.mid(8, 40), ByteWriter().bytes("LIMA").zeros(31).i32(45801).u8(GetStateNo(u"OH")).data());
    // The last row is Denton's: 40 + 500 + 300 + 100 + 60,000 + 10,000 to Lima, 40 + 500 + 300 +
    // 30 to Norman, 0 to itself.
    EXPECT_EQ(file.right(12), ByteWriter().i32(70'940).i32(870).i32(0).data());
    EXPECT_EQ(listener.events.last(), "0 0/-1 Idle");

    EXPECT_EQ(SquareMatrixZips(data(), {}, out.filePath("missing/zips"), {}), 0);
    EXPECT_EQ(SquareMatrixZips(data(), {}, "/dev/full", {}), 0);
}

TEST_F(Queries, WriteTheDistancesBetweenAllPlacesTheLastOneIncluded) {
    ASSERT_TRUE(SquareMatrixITS(data(), {}, out.path(), {}));
    EXPECT_EQ(readDataFile(out.path(), "dataLocs.bin"),
              ByteWriter().i32(0).i32(1).i32(2).i32(3).i32(4).zeros(4 * (200'000 - 5)).data());
    // The pairs run 1-2, 1-3, 1-4, 2-3, 2-4, 3-4. Lima, place 3, is over 70,000 away from the
    // others, more than 16 bits hold, and gets 65,535. Denton to Gainesville is 40 + 250 + 20, the
    // 20 being 3,219 metres beside the road.
    EXPECT_EQ(readDataFile(out.path(), "dataDists.bin")->mid(4),
              ByteWriter().u16(870).u16(65'535).u16(310).u16(65'535).u16(600).u16(65'535).data());
    EXPECT_FALSE(SquareMatrixITS(data(), {}, out.filePath("missing"), {}));
}

TEST_F(Queries, ListTollRoadsAsChainsOfNodes) {
    using Chains = std::vector<TollChain>;
    // Segments join at either end and in either direction. A repeated segment or one that closes a
    // loop adds no node, and {2, 3} fuses two chains into one.
    const std::pair<Chains, Chains> cases[] = {
        {{{1, 2}, {3, 2}, {3, 4}}, {{4, 3, 2, 1}}},
        {{{5, 6}, {5, 6}}, {{5, 6}}},
        {{{1, 2}, {2, 3}, {3, 1}}, {{1, 2, 3}}},
        {{{1, 2}, {3, 4}, {8, 9}, {2, 3}, {3, 2}}, {{8, 9}, {1, 2, 3, 4}}},
    };
    for (const auto& [segments, expected] : cases) {
        Chains chains;
        for (const TollChain& segment : segments)
            AddSegment(chains, segment);
        EXPECT_EQ(chains, expected);
    }

    TollChainSet chains = findTollChains(data());
    chains.begin()->second.push_back({1, 2});
    EXPECT_EQ(tollChainText(chains, data()).replace("\r\n", "|"),
              "#|IN|MA-1|5,|7,|#Sequence Break-------------------|1,|2,|#|OK|I-35|3,RED RIVER|4,|");
    // The three characters of "../" each become an underscore, so no path separator is left in the
    // file name.
    EXPECT_EQ(tollChainImageName(GetStateNo(u"OK"), "../I-44", 2), "OK____I-44_2.jpg");
}

} // namespace
} // namespace cartavel

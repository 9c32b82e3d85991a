/*
 * Builds maps of a few straight roads and checks which road a point is attached to, how far it is
 * and how the road's length is divided between its nodes. The fixture's load() turns plain
 * coordinates into the data files, writes them to a scratch folder and loads them, so it must run
 * before attachmentOf() or any other query. Road ids follow the order of the list from 1, which
 * the expected ids rely on.
 */
#include "tests/cartavel/mapdata/hand_written_folder.h"

namespace cartavel {
namespace {

using testing::ElementsAre;

class NearestRoadTest : public testing::Test {
protected:
    struct Road {
        MapPoint from;
        MapPoint to;
        int jurisdiction = texas;
    };

    /// Straight roads of `Length` 100, each in the tile of its first point; road k has the nodes 2k - 1 and 2k.
    void load(const std::vector<Road>& roads) {
        std::vector<MapPoint> nodes;
        std::vector<RoadRecord> records;
        std::map<int, TileContent> tiles;
        for (const Road& road : roads) {
            nodes.insert(nodes.end(), {road.from, road.to});
            // The node count after both ends are added is the id of the higher node, and half of
            // it is the road's id: the second road gets nodes 3 and 4 and id 2.
            const int high = int(nodes.size());
            records.push_back({.StateNo = road.jurisdiction, .Length = 100, .LoNode{-1, high - 1}, .HiNode{-1, high}});
            tiles[tileOf(road.from)].roads.push_back(
                {.roadId = high / 2, .label = "I-80", .points{road.from, road.to}});
        }
        folder.write("dataw1.bin", encodePlaceFile({}, {}, {}));
        folder.write("dataw4.bin", encodeTileFile(tiles));
        folder.write("dataw5.bin", encodeRoadFile(records));
        folder.write("dataw6.bin", encodeNodeFile(nodes));
        folder.write("dataw8.bin", encodeNodeNameFile(std::vector<NodeName>(nodes.size())));
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_TRUE(data.load(folder.path()));
    }

    RoadAttachment attachmentOf(MapPoint point, int filter = anyRegion) {
        return data.map.FindNearestRoad(point, filter).location.attachment;
    }

    ScratchFolder folder;
    MapDataSet data;
};

// The point is 4,000 m along 16,090 m, which gives 25 and 75 of the length 100. The 1,609 m to the
// road add 10 to both sides, hence 35 and 85. The second road has no extent, so its whole length
// goes to the far node: 0 + 10 and 100 + 10.
TEST_F(NearestRoadTest, SharesTheRoadsLengthOutBetweenItsNodes) {
    load({{{0, 1'050'000}, {16'090, 1'050'000}}, {{500'000, 500'000}, {500'000, 500'000}}});
    const NearestRoad nearest = data.map.FindNearestRoad({4000, 1'051'609});
    EXPECT_EQ(nearest.location, (LocationRecord{.name = "LatLon Generated",
                                                .jurisdiction = texas,
                                                .position{4000, 1'051'609},
                                                .pointFlag = true,
                                                .pointMark = true,
                                                .attachment{{-1, 1}, {-1, 1}, {-1, 2}, 35, 85, 1609}}));
    EXPECT_EQ(attachmentOf({500'000, 501'609}), (RoadAttachment{{-1, 2}, {-1, 3}, {-1, 4}, 10, 110, 1609}));
}

TEST_F(NearestRoadTest, ARoadOutOfReachIsStillNamed) {
    load({{{0, 1'050'000}, {16'090, 1'050'000}}});
    // Reach ends just below 32,000 m: 31,999 m is within it, 32,000 m is not.
    EXPECT_TRUE(data.map.FindNearestRoad({4000, 1'081'999}).withinReach);
    EXPECT_FALSE(data.map.FindNearestRoad({4000, 1'082'000}).withinReach);
    EXPECT_EQ(attachmentOf({4000, 1'082'000}).road.id, 1);
    // The road ends 73,910 m away, but the stored distance stops at 65,535.
    EXPECT_EQ(attachmentOf({90'000, 1'050'000}).distanceToRoad, 65'535);
    EXPECT_EQ(attachmentOf({INT32_MIN, INT32_MAX}), RoadAttachment());
}

TEST_F(NearestRoadTest, ANearerRoadAcrossAnEdgeOrACornerWins) {
    const MapPoint centre{-250'000, 1'050'000};
    const auto at = [&](int east, int north, int metres) {
        return MapPoint{centre.x + east * metres, centre.y + north * metres};
    };
    // The first entry makes a road of no extent at the centre. For the others the query at 49 km
    // is much nearer to the road that starts at 51 km than to the centre, so a search that stops
    // at its own tile would answer road 1.
    const std::vector<std::pair<int, int>> sides{{0, 0}, {1, 0},  {-1, 0}, {0, 1},  {0, -1},
                                                 {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
    std::vector<Road> roads;
    for (const auto& [east, north] : sides)
        roads.push_back({at(east, north, 51'000), at(east, north, 60'000)});
    load(roads);
    for (int id = 1; const auto& [east, north] : sides)
        EXPECT_EQ(attachmentOf(at(east, north, 49'000)).road.id, id++) << east << ' ' << north;
}

// Seen from the origin, the Mexican road is nearest, then Ontario's, then the Texan one, so a
// filter must pass over nearer roads to reach its own.
TEST_F(NearestRoadTest, KeepsToTheRegion) {
    load({{{0, 1000}, {900, 1000}, mexico}, {{0, 2000}, {900, 2000}, ontario}, {{0, 3000}, {900, 3000}, texas}});
    for (const auto& [filter, id] : {std::pair(anyRegion, 1), {anyRegionButMexico, 2}, {0, 2}, {1, 3}, {2, 1}})
        EXPECT_EQ(attachmentOf({}, filter).road.id, id) << filter;
}

TEST_F(NearestRoadTest, ShapesAreFoundInTheTilesBetweenTheEndNodes) {
    load({{{250'000, 0}, {10'000, 180'000}}, {{-900'000, 0}, {-900'000, 700}}});
    // The repeated key counts once, and the empty and unknown keys are left out without failing
    // the call.
    const RoadShapeSet shapes = data.map.GetRoadShapes(std::vector<RoadKey>{{-1, 2}, {-1, 1}, {-1, 1}, {}, {-1, 9}});
    ASSERT_EQ(shapes.size(), 2u);
    // 240,000 m west and 180,000 m north make 300,000 m.
    EXPECT_EQ(shapes.at({-1, 1}).length, 300'000);
    EXPECT_THAT(data.map.GetRoadShape({-1, 2}, 1), ElementsAre(MapPoint{-900'000, 0}));
}

} // namespace
} // namespace cartavel

/*
 * Checks how source roads become a network: how they are joined at shared ends, cut, rounded to
 * tenths of a mile and given a direction, and how the text table of highways becomes source roads
 * in the first place. The network tests draw roads on a small grid and state their miles apart
 * from the drawing, so lengths can be followed exactly through each cut. The table tests go
 * through a file on disk, a small gazetteer and made-up state outlines.
 */
#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/network/build_network.h"
#include "cartavel/mapc/network/links.h"
#include "cartavel/mapc/network/state_lines.h"
#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel::mapc {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shapes are given in thousands and shifted north, so {10, 0} becomes (10000, 1000000). The shape
// is taken by value because it is changed here. Roads join where their end points are equal.
SourceRoad road(const QString& jurisdiction, double miles, Line shape, const QString& name = "I-20") {
    for (MapPoint& point : shape)
        point = {point.x * 1000, 1'000'000 + point.y * 1000};
    return {{name}, LimitedAccessClass, GetStateNo(jurisdiction), false, miles, shape};
}

std::map<QString, int> tenthsByJurisdiction(const Network& network) {
    std::map<QString, int> tenths;
    for (const Road& each : network.roads)
        tenths[GetStateAbbreviation(each.record.StateNo)] += each.record.Length;
    return tenths;
}

TEST(Network, RoundingDoesNotAddUpAlongAHighway) {
    std::vector<SourceRoad> roads;
    for (int i = 0; i < 200; ++i)
        roads.push_back(road(i < 100 ? "TX" : "LA", i < 100 ? 0.04 : 1.06, {{i, 0}, {i + 1, 0}}));
    // Each road rounded alone would give Texas 100 times 0 tenths and Louisiana 100 times 11, or
    // 1100. Carrying the remainder along gives the true 4.0 and 106.0 miles.
    EXPECT_EQ(tenthsByJurisdiction(buildNetwork(roads)), (std::map<QString, int>{{"TX", 40}, {"LA", 1060}}));
}

TEST(Network, LoopsParallelsAndLongShapesAreCutWithoutLosingMiles) {
    Line winding;
    for (int i = 0; i < 600; ++i)
        winding.push_back({10 + i, i % 2});
    // Three roads join the same two points, one returns to its start, one has no length, and one
    // has 600 points. A loop needs two more nodes, since a single one would leave two roads
    // between the same pair.
    const Network network =
        buildNetwork({road("TX", 7, {{0, 0}, {10, 0}}), road("TX", 7.1, {{10, 0}, {0, 0}}),
                      road("TX", 9, {{0, 0}, {5, 5}, {10, 0}}), road("TX", 3.3, {{0, 0}, {-1, 1}, {-1, -1}, {0, 0}}),
                      road("TX", 0, {{0, 0}, {0, 0}}), road("TX", 500.3, winding)});
    std::set<std::pair<int, int>> ends;
    for (const auto& [record, shape] : network.roads) {
        EXPECT_LT(record.LoNode.id, record.HiNode.id);
        // No two roads may join the same pair of nodes.
        EXPECT_TRUE(ends.emplace(record.LoNode.id, record.HiNode.id).second);
        EXPECT_LE(shape.size(), 255u);
        // Node ids start at 1, hence the subtraction. A shape runs from the lower node to the
        // higher one, whichever way it was drawn.
        EXPECT_EQ(shape.front(), network.nodes[record.LoNode.id - 1].position);
        EXPECT_EQ(shape.back(), network.nodes[record.HiNode.id - 1].position);
    }
    // 7 + 7.1 + 9 + 3.3 + 0 + 500.3 miles is 526.7, so the cuts have neither lost nor added a
    // tenth.
    EXPECT_EQ(tenthsByJurisdiction(network)["TX"], 5267);
}

TEST(Network, JunctionOnTheBorderStaysOpenToDomesticTraffic) {
    // Three Michigan roads and one from Ontario meet at {0, 0}. The border node expected below has
    // just two roads, so it is not that junction, and no miles change.
    const Network network = buildNetwork({road("MI", 5, {{0, 0}, {-8, 0}}), road("MI", 5, {{0, 8}, {0, 0}}),
                                          road("ON", 0.3, {{1, 0}, {0, 0}}), road("MI", 5, {{0, 0}, {0, -8}})});
    const std::vector<Links> links = linksByNode(network);
    std::vector<std::size_t> roadsAtBorderNodes;
    for (const Links& each : links)
        if (isOnNationalBorder(network, each))
            roadsAtBorderNodes.push_back(each.size());
    EXPECT_THAT(roadsAtBorderNodes, ElementsAre(2));
    EXPECT_EQ(tenthsByJurisdiction(network), (std::map<QString, int>{{"MI", 150}, {"ON", 3}}));
}

TEST(Network, DirectionIsTheSignpostedOneWhereTheNumberTells) {
    // I-35 gets 1 although it is drawn mostly eastward, and US-80 gets 2 although it is drawn
    // southward: their numbers decide. TX-80 on the very same line gets 3, and I-635 gets 4, both
    // from the way they are drawn.
    const std::tuple<const char*, MapPoint, int> cases[]{
        {"I-35", {9, 1}, 1}, {"US-80", {1, -9}, 2}, {"TX-80", {1, -9}, 3}, {"I-635", {-9, 1}, 4}};
    for (const auto& [name, end, direction] : cases)
        EXPECT_EQ(buildNetwork({road("TX", 6, {{0, 0}, end}, name)}).roads[0].record.Direction, direction) << name;
}

TEST(Network, MainRouteKeepsItsDirectionWhereItBendsBack) {
    // I-55 goes on from state to state but twice dips southward, from 50 to 48 and from 90 to 89.
    // Those two pieces must keep the direction of the whole route.
    std::vector roads{road("MO", 9, {{0, 50}, {9, 48}}, "I-55"), road("MO", 9, {{0, 0}, {0, 50}}, "I-44"),
                      road("IL", 9, {{9, 48}, {20, 90}}, "I-55"), road("IL", 9, {{20, 90}, {25, 89}}, "I-55")};
    // Makes I-55 continuous through the I-44 road. That road is not counted below, where the first
    // name has to be I-55.
    roads[1].names << "I-55";
    std::vector<int> directions;
    for (const Road& each : buildNetwork(roads).roads)
        if (each.record.Name[0] == "I-55")
            directions.push_back(each.record.Direction);
    EXPECT_THAT(directions, ElementsAre(1, 1, 1));
}

TEST(Network, WhatIsCutOffIsDroppedAndCounted) {
    std::vector roads{road("PE", 2.5, {{50, 0}, {54, 0}}), road("NB", 1, {{0, 0}, {1, 0}}),
                      road("NB", 1, {{2, 0}, {3, 0}}), road("NB", 1, {{2, 0}, {1, 0}}),
                      road("PE", 4, {{60, 0}, {54, 0}})};
    const std::vector<DroppedPiece> dropped = dropCutOffRoads(roads);
    // The three NB roads form one chain, the last of them drawn backwards. They stay although the
    // two PE roads have more miles, 6.5 against 3; the dropped ones leave the vector itself.
    EXPECT_EQ(roads.size(), 3u);
    ASSERT_EQ(dropped.size(), 1u);
    EXPECT_EQ(dropped[0].milesByJurisdiction, (std::map<int, double>{{GetStateNo(u"PE"), 6.5}}));
}

struct HighwayTable : testing::Test {
    std::vector<Stretch> read(const QByteArray& text) {
        QFile file(folder.filePath("roads.txt"));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        file.close();
        const int texas = GetStateNo(u"TX");
        // Two towns share the name Fort Worth, so the expected miles also show which one is
        // chosen: the one with 900,000, a degree south of Gainesville.
        return readHighwayTable(folder.path(), Gazetteer({{"Fort Worth", texas, 10, false, {30, -99}},
                                                          {"Fort Worth", texas, 900'000, false, {32, -96}}},
                                                         {{76240, "Gainesville", texas, "Cooke", {33, -96}}}));
    }

    QTemporaryDir folder;
};

TEST_F(HighwayTable, SharedStretchesMergeAndStateLinesSplitTheirMiles) {
    // A town without a state takes the one before it, and a setting such as toll or =80 holds for
    // the stretch to the next town, here across the line break.
    const std::vector<Stretch> stretches = read("road US-77 primary  # comment\n"
                                                "  Gainesville, TX; Ft. Worth\n"
                                                "road I-35 limited staa\n"
                                                "  Fort Worth, TX; Gainesville; toll; =80\n"
                                                "  Ardmore, OK; free; Davis\n"
                                                "point Ardmore, OK = 34 -96\n"
                                                "point Davis, OK = 35 -96\n"
                                                "winding limited 1.1\n");
    JurisdictionOutlines outlines;
    const auto addBand = [&](const QString& code, double south, double north) {
        Line ring = Box{{-99'000, projected({south, -96}).y}, {99'000, projected({north, -96}).y}}.ring();
        ring.push_back(ring.front());
        outlines.add(GetStateNo(code), {ring});
    };
    // This band lies inside Oklahoma's. It gives the stretch from Ardmore to Davis another state's
    // ground to stray over, which must bring a warning but no split.
    addBand("AR", 34.3, 34.7);
    addBand("TX", 30, 33.25);
    addBand("OK", 33.25, 37);

    QStringList roads;
    for (const SourceRoad& each : splitAtStateLines(stretches, outlines))
        roads << QString("%1 %2 class %3 %4")
                     .arg(each.names.join('/'), GetStateAbbreviation(each.jurisdiction))
                     .arg(each.routingClass)
                     .arg(each.miles, 0, 'f', 1);
    // A degree of latitude is 68.9 miles here.
    EXPECT_THAT(roads, ElementsAre("I-35/US-77 TX class 2 75.8", "I-35 TX class 1 20.0", "I-35 OK class 1 60.0",
                                   "I-35 OK class 2 75.8"));
    const QStringList warnings = strayStretches(stretches, outlines);
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_THAT(warnings[0].toStdString(), HasSubstr("from Ardmore, OK to Davis, OK"));
}

TEST_F(HighwayTable, EveryMistakeIsReportedWithItsLine) {
    EXPECT_THAT([&] { read("road I-35 limited\n  Fort Worth, TX; Atlantis\n\n  =far\nroad US-1 gravel\nraod\n"); },
                testing::ThrowsMessage<CompileError>(
                    testing::AllOf(HasSubstr("roads.txt:2: \"Atlantis, TX\""), HasSubstr("roads.txt:4: \"far\""),
                                   HasSubstr("roads.txt:5: \"gravel\""), HasSubstr("roads.txt:6: "))));
}

} // namespace
} // namespace cartavel::mapc

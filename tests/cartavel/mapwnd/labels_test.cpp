/*
 * Checks how labels and road shields find their places on the map. Most tests hand a placer the
 * labels to show and the areas to keep clear, call Place once everything is added, and look at the
 * positions that come back. The candidates along a line and the grid of taken rectangles are also
 * tested by themselves, the grid against a plain search. The last tests cover which shield a road
 * name gets and how many shields fit along a road.
 */
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapwnd/labels/label_grid.h"
#include "cartavel/mapwnd/labels/label_painters.h"
#include "cartavel/mapwnd/labels/label_placer.h"
#include "cartavel/mapwnd/labels/shield_rule.h"
#include "cartavel/mapwnd/labels/shield_spots.h"
#include "cartavel/mapwnd/render/map_fonts.h"
#include "cartavel/mapwnd/render/painting_team.h"

#include <functional>
#include <random>

namespace cartavel {
namespace {

constexpr QRect view(0, 0, 800, 600);

class LabelTest : public testing::Test {
protected:
    const CLabelFill small{labelFont(12), 0};
    const CLabelFill large{labelFont(30), 0};
    CLabelPlacer placer{view};
    PaintingTeam team;
};

TEST_F(LabelTest, ACrowdNeverOverlapsKeepsEveryStopAndFallsAlikeEachTime) {
    // The generator is made anew in each call, so both calls add the same crowd. They share one
    // placer, so the comparison at the end also fails if anything left from the first round
    // changes the second.
    const auto placeCrowd = [this] {
        std::mt19937 random;
        for (int town = 0; town < 600; ++town)
            placer.AddPointLabel(town % 3 ? small : large, {int(random() % 800), int(random() % 600)},
                                 town % 3 ? "Ada" : "Springfield", 7 + town % 2);
        // The stops run diagonally from (38, 28) to (760, 560), through the middle of the crowd.
        // They carry 5 against the towns' 7 and 8, and all twenty must keep their label although
        // they are added last.
        for (int stop = 1; stop <= 20; ++stop)
            placer.AddPointLabel(small, {38 * stop, 28 * stop, 8, 8}, "Stop", 5);
        return placer.Place(team);
    };
    const std::vector<PlacedLabel> placed = placeCrowd();
    EXPECT_GT(placed.size(), 100U);
    EXPECT_EQ(std::ranges::count(placed, "Stop", &PlacedLabel::text), 20);
    for (auto label = placed.begin(); label != placed.end(); ++label) {
        const QRect bounds = label->position.bounds;
        // Looking only at the labels before this one tests each pair once.
        ASSERT_TRUE(
            std::none_of(placed.begin(), label, [&](auto& other) { return other.position.bounds.intersects(bounds); }));
        // The point is that of the seventh stop, (266, 196).
        ASSERT_FALSE(bounds.contains(38 * 7, 28 * 7)) << "covers a stop";
    }
    const auto centre = [](const PlacedLabel& label) { return label.position.centre; };
    EXPECT_TRUE(std::ranges::equal(placed, placeCrowd(), {}, centre, centre));
}

TEST_F(LabelTest, ALabelGoesUpperRightUnlessTheEdgeOrARouteIsThere) {
    placer.AddPointLabel(small, {100, 100}, "Free", 9);
    placer.AddPointLabel(small, {795, 100}, "Edge", 9);
    placer.AddPointLabel(small, {100, 300}, "Route", 9);
    placer.avoid({110, 290, 1, 1});
    const std::vector<PlacedLabel> placed = placer.Place(team);
    // The checks below go by index, so they also need labels of equal rank to come back in the
    // order they were added.
    ASSERT_EQ(placed.size(), 3U);
    EXPECT_EQ(placed[0].position.bounds.bottomLeft(), QPoint(103, 100));
    // To the right of x = 795 only a few pixels are left, so the label moves to the left of its
    // point, with the same gap of 3.
    EXPECT_EQ(placed[1].position.bounds.bottomRight(), QPoint(792, 100));
    // The single pixel to avoid lies above and to the right of the point, which makes the label
    // drop below it on the same side.
    EXPECT_EQ(placed[2].position.bounds.topLeft(), QPoint(103, 300));
}

/// The areas to keep off are held against a position by their rows, the tall ones that begin far above it too.
TEST_F(LabelTest, ALabelTakesThePositionThatMeetsFewestAreasToKeepOff) {
    placer.AddPointLabel(small, {400, 300}, "Clear", 9);
    // This column and the next stand 15 pixels to either side of the point and cross every row of
    // the view, so a label beside the point meets one of them. The pixel at (400, 290) spoils the
    // place above, which leaves the one straight below.
    placer.avoid({415, 0, 1, 600});
    placer.avoid({385, -200, 1, 800});
    placer.avoid({400, 290, 1, 1});
    // These two hundred areas share rows with the label but lie 300 pixels to its right, so they
    // must not count against any position.
    for (int y = 0; y < 600; y += 3)
        placer.avoid({700, y, 2, 2});
    const std::vector<PlacedLabel> placed = placer.Place(team);
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_EQ(placed[0].position.centre.x(), 400);
    EXPECT_GT(placed[0].position.centre.y(), 300);
}

TEST_F(LabelTest, ALabelGoesAroundATakenAreaOrIsLeftOut) {
    placer.AddPointLabel(small, {400, 300}, "Aside", 9);
    // The area begins 3 pixels right of the point and reaches 30 above and below it, so only the
    // left side stays open.
    placer.take({403, 270, 200, 60});
    placer.AddPointLabel(small, {100, 100}, "Covered", 9);
    // This one surrounds the point at (100, 100) on all sides, so its label has nowhere to go and
    // is dropped.
    placer.take({0, 50, 200, 100});
    const std::vector<PlacedLabel> placed = placer.Place(team);
    ASSERT_EQ(placed.size(), 1U);
    EXPECT_LT(placed[0].position.bounds.right(), 400);
}

TEST_F(LabelTest, ALabelWithNoWholePositionInTheViewIsLeftOut) {
    // The taken area leaves the dot at x = 20 only its positions to the left, which the edge cuts.
    const std::function<void(CLabelPlacer&)> cases[] = {
        [&](CLabelPlacer& placer) {
            placer.AddFixedLabel(small, {5, 300}, "Colorado Springs", 7);
        },
        [&](CLabelPlacer& placer) {
            placer.AddFixedLabel(small, {400, 596}, "Monterrey", 7);
        },
        [&](CLabelPlacer& placer) {
            placer.take({18, 150, 200, 100});
            placer.AddPointLabel(small, {20, 200}, "Thompson", 9);
        },
        [&](CLabelPlacer& placer) {
            // Only the last 60 of the line's 260 pixels are in view, and its middle, at x = -70,
            // is outside.
            placer.AddLineLabel(small, QPolygon{{-200, 500}, {60, 500}}, "Main St", 12);
        },
    };
    for (const auto& addLabel : cases) {
        // A new placer for each case keeps the taken area of one from affecting the others.
        CLabelPlacer placer(view);
        addLabel(placer);
        for (const PlacedLabel& label : placer.Place(team))
            ADD_FAILURE() << label.text.toStdString() << " is placed, at " << label.position.bounds.x() << ", "
                          << label.position.bounds.y();
    }
}

TEST_F(LabelTest, NoLabelTouchesATakenArea) {
    std::mt19937 random;
    std::vector<QRect> taken{{0, 20, 100, 230}};
    // The areas start up to 50 pixels outside the view on each side, so some are cut by its edge
    // or miss it altogether.
    for (int area = 0; area < 300; ++area)
        taken.emplace_back(int(random() % 900) - 50, int(random() % 700) - 50, 5 + random() % 60, 5 + random() % 30);
    for (const QRect area : taken)
        placer.take(area);
    for (int town = 0; town < 400; ++town)
        placer.AddPointLabel(small, {int(random() % 800), int(random() % 600)}, "Ada", 7 + town % 3);
    // The roads fall 80 pixels over 790, so their names are set at a slant.
    for (int y = 0; y < 600; y += 50)
        placer.AddLineLabel(small, QPolygon{QPoint(0, y), QPoint(790, y + 80)}, "Long Road", 12);

    const std::vector<PlacedLabel> placed = placer.Place(team);
    // Without enough labels placed, the loop below would pass while checking hardly anything.
    EXPECT_GT(placed.size(), 50U);
    for (const PlacedLabel& label : placed) {
        // The area is wrapped in a candidate because Overlaps takes the slant into account. The
        // upright bounds of a slanted name can meet an area that the name itself misses.
        for (const QRect area : taken)
            ASSERT_FALSE(LabelCandidate(area).Overlaps(label.position)) << label.text.toStdString();
    }
}

TEST_F(LabelTest, ARoadNameGivesWayToAPlace) {
    // The middle of this road is (300, 200), exactly where the large place name is fixed.
    placer.AddLineLabel(small, QPolygon{QPoint(100, 300), QPoint(500, 100)}, "Main St", 12);
    placer.AddLineLabel(small, QPolygon{QPoint(100, 500), QPoint(110, 500)}, "Too short", 12);
    placer.AddLineLabel(small, QPolygon{QPoint(100, 400), QPoint(500, 400)}, "Elm St", 12);
    placer.AddFixedLabel(large, {300, 200}, "Springfield", 7);
    // The order matters here: Springfield was added last, but its 7 puts it ahead of the road
    // names with 12.
    EXPECT_THAT(placer.Place(team), testing::ElementsAre(testing::Field(&PlacedLabel::text, "Springfield"),
                                                         testing::Field(&PlacedLabel::text, "Elm St")));
}

TEST(LineLabel, PrefersTheMiddleAndReadsFromTheLeftEitherWay) {
    QPolygon line({{0, 0}, {60, 60}, {120, 120}, {180, 180}, {240, 240}});
    // The second pass runs over the reversed line and must give the same ranks and the same angle,
    // or the name would be upside down on one of them.
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<int> ranks;
        for (const LabelCandidate& candidate : candidatesAlong(line, {50, 10})) {
            ranks.push_back(candidate.rank);
            EXPECT_EQ(candidate.angle, -135);
        }
        // The lowest rank is the preferred one, and it falls next to the middle of the line.
        EXPECT_EQ(ranks, (std::vector{5, 4, 1, 5}));
        std::ranges::reverse(line);
    }
    const LabelCandidate slanted({100, 100}, {100, 10}, 1, -135);
    EXPECT_TRUE(slanted.Overlaps({{120, 120}, {10, 10}, 1}));
    // The slanted label is 100 long but only 10 thick. The box at (120, 80) lies about 28 pixels
    // from its long axis, too far to touch, although it is inside the label's upright bounds.
    EXPECT_FALSE(slanted.Overlaps({{120, 80}, {10, 10}, 1}));
}

TEST(LabelGrid, ClaimsExactlyWhatNoTakenRectangleMeets) {
    // Against every rectangle taken so far, among them some that run beyond the view, across many cells, or backwards.
    std::mt19937 random(3);
    const auto any = [&](int least, int most) { return least + int(random() % unsigned(most - least + 1)); };
    LabelGrid grid(view.size());
    std::vector<QRect> taken;
    int claimed = 0;
    for (int round = 0; round < 3000; ++round) {
        // One round in ten may give a rectangle up to 300 wide or high. A least size of -3 also
        // brings in empty and backwards ones, which must be read as QRect reads them.
        const int extent = round % 10 == 0 ? 300 : 40;
        const QRect rect(any(-60, 840), any(-60, 640), any(-3, extent), any(-3, extent));
        if (round % 4 == 0) {
            // Marking takes a rectangle whatever it meets, even outside the view, whereas a claim
            // may be refused.
            grid.mark(rect);
            taken.push_back(rect);
            continue;
        }
        const bool free =
            view.contains(rect) && std::ranges::none_of(taken, [&](QRect other) { return other.intersects(rect); });
        // A refused claim is not added to the list, so if the grid kept any trace of it, later
        // rounds would disagree.
        ASSERT_EQ(grid.claim(rect), free) << round;
        if (free) {
            taken.push_back(rect);
            ++claimed;
        }
    }
    // Makes sure that claims were also granted, not just refused.
    EXPECT_GT(claimed, 20);
}

TEST(ShieldRule, KnowsARouteByItsName) {
    using enum ShieldKind;
    // The road lies in Texas, so a plain "Hwy 71" counts as a Texas route and "OK 71" gets no
    // shield. A suffix or a leading zero also rules a name out.
    const std::tuple<const char*, ShieldKind, int> onATexasRoad[] = {
        {"I-80", interstate, 80}, {"I-80 BUS", none, 0},      {"us 6", usRoute, 6}, {"TX 71", stateRoute, 71},
        {"OK 71", none, 0},       {"Hwy 71", stateRoute, 71}, {"I-080", none, 0},   {"", none, 0}};
    for (const auto& [name, kind, number] : onATexasRoad) {
        const RoadLabel label = ShieldForRoad(name, GetStateNo(u"TX"));
        EXPECT_EQ(std::pair(label.kind, label.number), std::pair(kind, number)) << name;
    }
    // With no state to compare, any state's route will do here, but the lower-case "us 6" accepted
    // above is not.
    EXPECT_EQ(ShieldForName("IA 5").kind, stateRoute);
    EXPECT_EQ(ShieldForName("us 6").kind, none);
}

TEST(ShieldSpots, DependOnLevelKindAndLength) {
    using enum ShieldKind;
    // Each row gives the kind, the level, the length of the road in pixels and the number of
    // shields expected. At level 5, for example, a US route gets none at 400 pixels and one at
    // 500.
    const std::tuple<ShieldKind, int, int, std::size_t> cases[] = {
        {stateRoute, 1, 20, 1},  {stateRoute, 2, 700, 0}, {none, 1, 700, 0},      {usRoute, 4, 180, 0},
        {usRoute, 4, 700, 2},    {usRoute, 5, 400, 0},    {usRoute, 5, 500, 1},   {usRoute, 7, 700, 0},
        {interstate, 6, 240, 1}, {interstate, 7, 240, 0}, {interstate, 9, 700, 2}};
    for (const auto& [kind, level, length, shields] : cases) {
        std::vector<QPoint> points;
        for (int x = 0; x <= length; x += 10)
            points.emplace_back(x, 100);
        const auto spots = shieldSpots(points, kind, level, view.size());
        ASSERT_EQ(spots.size(), shields) << level << ' ' << length;
        // One shield goes in the middle, two go a quarter of the length to either side of it: for
        // 700 pixels, near 175 or 525. Only the first try of each spot is checked, within the 10
        // pixels between points.
        for (const std::vector<QPoint>& tries : spots)
            EXPECT_NEAR(std::abs(tries.front().x() - length / 2), shields == 2 ? length / 4 : 0, 10);
    }
}

} // namespace
} // namespace cartavel

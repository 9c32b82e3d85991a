/*
 * Drives a map view through scaling, panning, zooming and framing, and checks where its rectangle
 * ends up on the plane, then tests the helpers that draw on top of it. The view tests share one
 * settings object and one view, and read the outcome through a reference to the view's own state.
 * A new scale factor or a zoom is followed by RefreshView before the state is read, while Pan and
 * ZoomToRect are checked without one. The remaining tests call free functions for levels,
 * polygons, the scale bar and the legend, and need no view.
 */
#include "cartavel/mapwnd/display_settings.h"
#include "cartavel/mapwnd/overlays/legend_picture.h"
#include "cartavel/mapwnd/overlays/scale_bar.h"
#include "cartavel/mapwnd/render/drawing_resources.h"
#include "cartavel/mapwnd/render/map_fonts.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/mapwnd/view/map_view.h"
#include "cartavel/mapwnd/view/polygon.h"

namespace cartavel {
namespace {

// The members depend on their order: the view is built from the settings, and the reference is
// taken from the view. Tests change the settings after construction and expect the view to follow.
class ViewTest : public testing::Test {
protected:
    // Setting the factor and refreshing belong together here, because the checks read the
    // rectangle that the refresh leaves behind.
    void scaleTo(int factor) {
        view.SetScaleFactor(factor);
        view.RefreshView();
    }

    DisplaySettings settings;
    MapView view{settings};
    // This follows each change of the view, so a test that compares before and after has to take a
    // copy first.
    const ViewState& state = view.state();
};

TEST_F(ViewTest, TheScaleChoosesTheLevelAndItsTiles) {
    // Miles across the window, expected level, expected tiles. The six tiles of the last case are
    // two runs of three neighbours, 81 apart.
    const std::tuple<int, int, std::vector<int>> cases[] = {
        {3000, 9, {0}}, {1000, 6, {7, 11}}, {100, 2, {3627, 3628, 3629, 3708, 3709, 3710}}};
    for (const auto& [miles, level, tiles] : cases) {
        scaleTo(miles);
        EXPECT_EQ(view.DisplayLevel(), level) << miles;
        EXPECT_EQ(view.visibleTiles(), tiles) << miles;
    }
}

TEST(DisplayLevel, ThresholdsAreStrictAndStreetLevelsIgnoreTheOffset) {
    // At exactly 5000 metres the level is still 8, and 5000.5 gives 9. An offset of 2 lifts 50
    // metres from 1 to 3, but with streets the same input gives 0. An offset of -8 stops at level
    // 1, so level 0 needs the streets.
    const std::tuple<float, int, bool, int> cases[] = {{5000, 0, false, 8}, {5000.5, 0, false, 9}, {175, 0, false, 1},
                                                       {176, 0, true, 2},   {2000, 5, false, 9},   {400, -8, false, 1},
                                                       {50, 2, false, 3},   {175, 2, true, 1},     {50, 2, true, 0}};
    for (const auto& [metres, offset, streets, level] : cases)
        EXPECT_EQ(displayLevelFor(metres, offset, streets), level) << metres;
}

TEST_F(ViewTest, ScaleStaysWithinItsLimits) {
    view.SetScaleUnits(scaleKilometres);
    // Changing the units converts the factor instead of keeping the number: 3000 miles times 1.609
    // is 4827.
    EXPECT_EQ(view.ScaleFactor(), 4827);
    // Factors are kilometres now and widths are metres, so 100 becomes 100,000. Zero and negative
    // factors end at the lower limit, and INT_MAX must reach the upper one without overflowing on
    // the way.
    const std::pair<int, int> widths[] = {{INT_MAX, 8'000'001}, {-5, 4001}, {100, 100'000}, {0, 4001}};
    for (const auto& [factor, width] : widths) {
        scaleTo(factor);
        EXPECT_EQ(state.width, width) << factor;
    }
    // The loop ended at the smallest width. In a window of 800 by 600 its height is 4001 * 3 / 4 =
    // 3000.75, which becomes 3001.
    EXPECT_EQ(state.height, 3001);

    // Loaded streets lower the limit: the width drops from 4001 to 800 metres, one metre for each
    // pixel.
    view.setStreetsLoaded([] { return true; });
    view.Zoom(0);
    view.RefreshView();
    EXPECT_EQ(state.width, 800);
    EXPECT_EQ(view.DisplayLevel(), streetLevel);
}

TEST_F(ViewTest, RefreshingAgainMovesNothing) {
    for (const int limits : {0, limitEastWest | limitNorthSouth}) {
        // The second centre lies far to the north-west, where the view is most likely to be pushed
        // back from an edge.
        for (const MicroDegrees centre : {MicroDegrees{40'000'000, -98'000'000}, {70'000'000, -170'000'000}}) {
            settings.LimitAltitude = limits;
            view.setCentre(centre);
            scaleTo(4000);
            EXPECT_GE(state.x0, limits ? -4'647'057 : planeLimits.left);
            EXPECT_LE(state.y0, limits ? 6'277'067 : planeLimits.top);
            // A copy is essential, since comparing the reference with itself would pass whatever
            // the refresh did.
            const ViewState first = state;
            view.RefreshView();
            EXPECT_EQ(state, first);
        }
    }
}

TEST_F(ViewTest, PansStopAtThePlanesEdges) {
    scaleTo(1000);
    const ViewState start = state;
    view.Pan(Compass::northWest, 0.5);
    // Half a view to the north-west lowers x and raises y, because y grows northwards on the plane
    // while x0 and y0 are the left and top edges.
    EXPECT_EQ(QPoint(state.x0, state.y0), QPoint(start.x0 - start.width / 2, start.y0 + start.height / 2));
    // A hundred views would overshoot by far, so the lower right corner has to land exactly on the
    // plane's corner.
    view.Pan(Compass::southEast, 100);
    EXPECT_EQ(QPoint(state.x0 + state.width, state.y0 - state.height), QPoint(planeLimits.right, planeLimits.bottom));
}

TEST_F(ViewTest, ZoomsCentreOnThePointedSpotInEitherProjection) {
    for (const bool reproject : {false, true}) {
        settings.Reproject = reproject;
        view.setCentre({45'000'000, -120'000'000});
        scaleTo(400);
        const MapPoint spot = view.transform().ClientToMap({600, 150});
        EXPECT_EQ(view.transform().MapToClient(spot), QPoint(600, 150));
        const double dueNorth = view.transform().GeoToClient({46, -120})->x();
        // Only when reprojected does a place due north of the centre stand straight above it,
        // within a pixel of the middle column at 400. Otherwise the meridian leans.
        EXPECT_EQ(std::abs(dueNorth - 400) < 1, reproject);

        // Zooming in halves the factor and brings the spot to the middle of the window. Zooming
        // out there doubles it again and leaves the spot in place.
        view.ZoomInAt({600, 150});
        view.RefreshView();
        EXPECT_EQ(view.ScaleFactor(), 200);
        EXPECT_EQ(view.transform().MapToClient(spot), QPoint(400, 300));
        view.ZoomOutAt({400, 300});
        view.RefreshView();
        EXPECT_EQ(view.ScaleFactor(), 400);
        EXPECT_EQ(view.transform().MapToClient(spot), QPoint(400, 300));
    }
}

TEST_F(ViewTest, AFramedRectangleFitsWhole) {
    // The height of 600,000 decides, which makes the width 800,000. The middle of the rectangle is
    // x = 50,000, so the left edge is 50,000 - 400,000 = -350,000.
    ASSERT_TRUE(view.ZoomToRect({0, 2'000'000, 100'000, 1'400'000}, RectUnits::planeMetres));
    EXPECT_EQ(std::tuple(state.x0, state.y0, state.width, state.height),
              std::tuple(-350'000, 2'000'000, 800'000, 600'000));
    EXPECT_EQ(view.DisplayLevel(), 4);
}

TEST(Polygon, LargeAndFlatOnesHaveACentroid) {
    const QPolygon large({{0, 0}, {200'000, 0}, {200'000, 100'000}, {0, 100'000}});
    // The area of 20,000,000,000 does not fit in 32 bits, so the sums must be made in a wider
    // type.
    EXPECT_EQ(PolygonArea(large), 2e10);
    EXPECT_EQ(PolygonCentroid(large), QPoint(100'000, 50'000));
    // Points on one line enclose no area, so the usual division by the area is impossible and the
    // middle of the line is expected.
    EXPECT_EQ(PolygonCentroid(QPolygon({{0, 4}, {10, 4}, {20, 4}})), QPoint(10, 4));
}

TEST(ScaleBar, ShowsARoundDistance) {
    // The third number of a bar is its length in pixels. At 600,000 / 800 = 750 metres per pixel,
    // 30 miles or about 48,280 metres take 64.
    const std::tuple<int, bool, ScaleBar> cases[] = {{600'000, false, {30, "Miles", 64, 6}},
                                                     {24'000, true, {1, "Kms", 33, 1}},
                                                     {4000, true, {300, "Meters", 60, 1}},
                                                     {4000, false, {1100, "Feet", 67, 1}}};
    for (const auto& [width, kilometres, bar] : cases)
        EXPECT_EQ(scaleBarFor({.width = width, .metersPerPixel = width / 800.0F}, 100, kilometres), bar) << width;
}

TEST(Legend, IsAsWideAsItsLongestRoadClassAllowsAndSpellsMilesOutWhereTheyFit) {
    const DisplaySettings settings;
    const QFontMetrics metrics(captionFont());
    const LegendPicture legend = BuildLegend(settings, DrawingResources(settings), {}, 1);
    // The text is measured in the same font as the caption, so the result does not depend on which
    // font the machine supplies.
    EXPECT_EQ(legend.bodyWidth, metrics.horizontalAdvance("Limited Acc") + 35);

    // 150 miles of a view 2,000 miles wide, at 800 pixels.
    const int milesWidth = metrics.horizontalAdvance("Miles");
    // The full word needs more than its own width plus 10 pixels: at 11 it stays, at 10 it is
    // shortened. Kilometres keep their unit even on a bar of 10 pixels.
    const std::tuple<ScaleBar, QString> cases[] = {{{150, "Miles", 58, 3}, "Miles"},
                                                   {{1, "Miles", milesWidth + 11}, "Miles"},
                                                   {{1, "Miles", milesWidth + 10}, "Mi"},
                                                   {{1, "Kms", 10}, "Kms"}};
    for (const auto& [bar, unit] : cases)
        EXPECT_EQ(writtenUnit(bar, milesWidth), unit) << bar.pixels;
}

} // namespace
} // namespace cartavel

/*
 * Checks the closest display level, where single streets are drawn, named and picked. The tests
 * describe a few streets in TestStreets, have folder() write them out, point StreetPathSetting at
 * the result and call LoadStreetData(); streets have to be added before folder(), and look() then
 * draws them. Pixels, hover tips and click signals show what was made of the data. The last test
 * needs no window and joins street pieces directly.
 */
#include "cartavel/mapwnd/streets/street_labels.h"

#include "cartavel/mapwnd/gradient/voronoi_sweep.h"
#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/overlays/legend_picture.h"
#include "cartavel/mapwnd/render/drawing_resources.h"
#include "tests/cartavel/mapwnd/window_fixture.h"
#include "tests/cartavel/support/test_streets.h"

#include <QSignalSpy>

namespace cartavel {
namespace {

class StreetLevelTest : public MapWindowTest {
protected:
    static constexpr QRgb localColour = 0xFFFF00FF;

    void SetUp() override {
        MapWindowTest::SetUp();
        streets.street("N MAIN ST", {km(1, 1), km(1, 2)}, 100, 198);
        streets.street("OAK AVE", {km(0.5, 1.8), km(2, 1.8)});
        // Applies to streets added from here on, so KING ST alone lies in Canada and depends on
        // CanadaStreetsSetting.
        streets.state = "ON";
        streets.street("KING ST", {km(0.5, 0.5), km(2, 0.5)});
        // The small diamond inside the large one is an island: (2, 1) in the middle is land, while
        // (2.25, 1) is water.
        streets.content.lakes = {diamond(2, 1, 0.4), diamond(2, 1, 0.1)};
        streets.content.areas = {{.kind = 5, .extentB = 35, .labelPoint = km(0.3, 1), .points = diamond(0.3, 1, 0.2)}};
        streets.content.features = {{2, 77, km(1.5, 1.3)}};
        engine.data().StreetPathSetting = streets.folder(routableStreets);
        ASSERT_TRUE(engine.data().map.streets.LoadStreetData());
        // The legend could cover some of the sampled points.
        settings.ShowLegendBox = false;
        settings.roadStyles[LocalClass] = {localColour, dashSolid, 2};
        look(5, km(1, 1));
    }

    void click(short action, MapPoint point) {
        settings.LeftButtonAction = action;
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, pixelOf(point));
    }

    TestStreets streets;
};

/// At two spots a large and a small place, the larger with the longer name at one and with the shorter at the other.
class StreetLevelPlacesTest : public StreetLevelTest {
protected:
    void addToMap() override {
        // The two places of a pair are 50 metres apart, 10 pixels at this scale, so their names
        // compete for the same room. The last argument, 600'000 against 1000, decides which one
        // wins.
        map.place("Bigtown Metropolis", "NE", km(0, 2.2), 68010, {}, 600'000);
        map.place("Ham", "NE", km(0, 2.25), 68011, {}, 1000);
        map.place("Hamlet Crossing Junction", "NE", km(2, 0.2), 68012, {}, 1000);
        map.place("Ox", "NE", km(2, 0.25), 68013, {}, 600'000);
    }

    /// Of the names, right of the spot and beyond the short ones.
    int farNamePixels(MapPoint spot) {
        // Starting 70 pixels to the right skips names as short as "Ham" and "Ox", so red found
        // here can only belong to the long name of the pair.
        constexpr QRgb nameRed = 0xFFDF2020;
        return pixelsOf(nameRed, QRect(pixelOf(spot) + QPoint(70, -30), QSize(100, 50)));
    }
};

TEST_F(StreetLevelPlacesTest, TheLargerOfTwoPlacesAtOneSpotIsNamed) {
    EXPECT_EQ(window.DisplayLevel(), 0);
    EXPECT_GT(farNamePixels(km(0, 2.2)), 20);
    EXPECT_EQ(farNamePixels(km(2, 0.2)), 0);
}

TEST_F(StreetLevelTest, DrawsWhatTheScaleAndTheCountryAllow) {
    EXPECT_EQ(window.DisplayLevel(), 0);
    EXPECT_EQ(colourAt(km(1, 1.1)), localColour);
    EXPECT_EQ(colourAt(km(2.25, 1)), water);
    EXPECT_EQ(colourAt(km(2, 1)), land);
    EXPECT_LT(qGreen(colourAt(km(0.3, 1))), qGreen(land) * 2 / 3);
    EXPECT_EQ(colourAt(km(1.5, 1.3), {5, 0}), QColor(Qt::blue).rgb());
    EXPECT_EQ(window.GetObjectsOnMap(true).at(0).id, 77);

    EXPECT_EQ(colourAt(km(0.6, 0.5)), land);
    engine.data().CanadaStreetsSetting = true;
    redraw();
    EXPECT_EQ(colourAt(km(0.6, 0.5)), localColour);

    // At 15 metres per pixel the streets are gone even though ShowStreets is still on.
    look(15, km(1, 1));
    EXPECT_EQ(colourAt(km(1, 1.1)), land);
    settings.ShowStreets = false;
    redraw();
    EXPECT_EQ(window.DisplayLevel(), 1);
}

TEST_F(StreetLevelTest, ThinWhiteStreetsKeepACasingOnAGradient) {
    settings.roadStyles[LocalClass] = {0xFFFFFFFF, dashSolid, 0};
    window.userGradient().SetSites({{km(1, 1), 2}});
    for (const bool gradient : {false, true}) {
        settings.ShowUserGradientMap = gradient;
        redraw();
        EXPECT_EQ(colourAt(km(1, 1.5)), 0xFFFFFFFF);
        // With the gradient on, the ground here is as white as the street, so only the dark pixel
        // on its edge keeps the street visible. Without it the street is a single pixel between
        // land.
        EXPECT_EQ(colourAt(km(1, 1.5), {-2, 0}), gradient ? 0xFFFFFFFF : land);
        EXPECT_EQ(colourAt(km(1, 1.5), {-1, 0}), gradient ? 0xFF404040 : land);
    }
}

TEST_F(StreetLevelTest, AnswersThePointer) {
    QSignalSpy hovers(&window, &CMapWnd::EnterHover);
    settings.TrackRoads = true;
    QTest::mouseMove(window.viewport(), pixelOf(km(1.02, 1.505)));
    // The number follows from the position along the street: 0.505 of the way from 100 to 198 is
    // 149.5, shown as 149.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.hoverTipText() == u"149 N Main St Alpha TX 75001"; }, 2000))
        << qPrintable(window.hoverTipText());
    ASSERT_EQ(hovers.size(), 1);
    // The sixth argument is the id, as in the hover strings of the mouse tests.
    EXPECT_EQ(hovers[0][5], 2);
    QTest::mouseMove(window.viewport(), pixelOf(km(1.7, 1.81)));
    // Moving on hides the old tip at once; the new one comes after the delay.
    EXPECT_EQ(window.hoverTipText(), "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.hoverTipText().startsWith("Oak Ave"); }, 2000));

    QSignalSpy clicks(&window, &CMapWnd::ClickOnMap);
    // The end of N MAIN ST at (1, 1) is nearer, some 0.36 km against 0.67 km, but it is no
    // junction; the crossing with OAK AVE is picked. The signal carries just a fixed id, and
    // pickedJunction() has the details.
    click(clickNearestJunction, km(1.3, 1.2));
    EXPECT_EQ(clicks.at(0)[6], CMapEngine::pickedJunctionId);
    EXPECT_EQ(window.pickedJunction().point, km(1, 1.8));
    EXPECT_EQ(window.pickedJunction().text, "N Main St & Oak Ave\tAlpha\tTX\t75001");

    click(clickHighlightRoad, km(1.7, 1.7));
    // The click was east of the crossing and this point is west of it, so the whole street is
    // highlighted and not just the piece that was hit.
    EXPECT_EQ(colourAt(km(0.6, 1.8)), settings.StreetHighlightColor);
}

class NumberedStreetTest : public MapWindowTest {};

TEST_F(NumberedStreetTest, HasNoLabel) {
    TestStreets streets;
    streets.street("ALDER RD", {km(0.5, 1.5), km(2, 1.5)}).roadClass = MultiLaneClass;
    streets.street("BIRCH RD", {km(0.5, 0.5), km(2, 0.5)}).roadClass = MultiLaneClass;
    const QString folder = streets.folder(routableStreets);
    // Has to come after folder() has written the data and before LoadStreetData() reads it. The
    // attributes make a difference between two streets of the same class and length: ALDER RD
    // loses its text and BIRCH RD keeps it.
    mapc::installFiles({{StreetFileNames::nameAttributes, QByteArray::fromHex("0000 06 00  0700 FF 01")}}, folder);
    engine.data().StreetPathSetting = folder;
    ASSERT_TRUE(engine.data().map.streets.LoadStreetData());
    settings.ShowLegendBox = false;
    look(10, km(1, 1));

    const auto textAlong = [&](double north) {
        // The band reaches 0.2 km, or 20 pixels, to either side. The streets are 1 km apart, so
        // neither band catches the other's text.
        return pixelsOf(0xFF000000, {pixelOf(km(0.5, north + 0.2)), pixelOf(km(2, north - 0.2))});
    };
    EXPECT_EQ(textAlong(1.5), 0);
    EXPECT_GT(textAlong(0.5), 0);
}

TEST_F(NumberedStreetTest, ItsShieldKeepsOffTheLegend) {
    // The middle of the freeway lies under the legend, of which only the tab is out.
    TestStreets streets;
    streets.street("I-80", {km(-2.8, 1.8), km(-2.6, 1.8), km(-2.4, 1.8), km(1, 1.8)}).roadClass = LimitedAccessClass;
    engine.data().StreetPathSetting = streets.folder(routableStreets);
    ASSERT_TRUE(engine.data().map.streets.LoadStreetData());
    look(10, km(1, 1));
    ASSERT_EQ(pixelOf(km(-2.4, 1.8)), QPoint(60, 220));

    constexpr QRgb shieldBlue = 0xFF0000FF;
    const LegendPicture legend = BuildLegend(settings, DrawingResources(settings), {}, 1);
    EXPECT_EQ(pixelsOf(shieldBlue, legend.area(true).adjusted(legend.tabWidth, 0, 0, 0)), 0);
    // The shield is moved along the freeway, not dropped.
    EXPECT_GT(pixelsOf(shieldBlue), 50);
}

TEST(StreetLabels, JoinPiecesWhicheverWayTheyRun) {
    const QPoint a(0, 0), b(5, 0), c(9, 0), d(9, 9), far(50, 50);
    // The first piece grows at both ends, and pieces that run the other way are turned round; the
    // repeated piece from c to b adds nothing. The last piece stays by itself: far + b lies on it,
    // but lines are joined at their ends alone.
    const auto runs = joinedLines({QPolygon({c, b}), QPolygon({a, far + b}), QPolygon({c, d}), QPolygon({c, b}),
                                   QPolygon({a, b}), QPolygon({far, far + c})});
    ASSERT_EQ(runs.size(), 2U);
    EXPECT_EQ(runs[0], QPolygon({far + b, a, b, c, d}));
}

} // namespace
} // namespace cartavel

/*
 * Renders the fixture's small map and samples pixels at known map points to check what is drawn,
 * in which colour and on top of what. RenderTest gives the first two trips colours of their own,
 * so that a sample beside a shared road tells whose route is in front. A setting changed between
 * two samples takes a redraw() or look() before the next one. The last tests send the same picture
 * to files, the clipboard and a painter, and check that the window's own view is left as it was.
 */
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/labels/stop_label.h"
#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/overlays/legend_picture.h"
#include "cartavel/mapwnd/render/drawing_resources.h"
#include "cartavel/routing/itinerary/wall_clock.h"
#include "tests/cartavel/mapwnd/window_fixture.h"

#include <QClipboard>
#include <QPrinter>
#include <QProcess>

namespace cartavel {
namespace {

// Samples are compared as whole QRgb values, so the alpha byte has to be FF here too.
constexpr QRgb black = 0xFF000000;
constexpr QRgb white = 0xFFFFFFFF;
constexpr QRgb shieldBlue = 0xFF0000FF;
constexpr QRgb firstTrip = 0xFFFF8000;
constexpr QRgb secondTrip = 0xFF8000FF;
/// Clear of the road's own pen, but within a route's.
constexpr QPoint besideRoad(0, 3);

class RenderTest : public MapWindowTest {
protected:
    RenderTest() {
        settings.tripRouteStyles[0].colour = firstTrip;
        settings.tripRouteStyles[1].colour = secondTrip;
    }
};

TEST_F(RenderTest, EveryLevelShowsSeaLandRoadsAndTheRouteAndRendersAlikeTwice) {
    // Names, shields and stop marks could cover the sampled points, so they are switched off.
    settings.ShowCities = settings.ShowShields = settings.ShowTripLocCity = settings.ShowTripLocDot = false;
    routeTrip();
    // One scale for each level from 1 to 9; level moves on inside the DisplayLevel() check, so
    // that line has to run exactly once per round.
    for (int level = 1; const int metresPerPixel : {150, 200, 400, 800, 1500, 2000, 3000, 4000, 5500}) {
        SCOPED_TRACE(level);
        look(metresPerPixel);
        EXPECT_EQ(window.DisplayLevel(), level++);
        // Close in, the point at sea lies outside the window: 200 km are 1333 pixels at 150 metres
        // per pixel, but the window is 800 wide. The column is therefore capped at 790, which is
        // still water.
        EXPECT_EQ(screen().pixel(std::min(pixelOf(km(200, 0)).x(), 790), 310), water);
        EXPECT_EQ(screen().pixel(250, 130), land);
        EXPECT_EQ(colourAt(km(15, 0)), settings.roadStyles[TollClass].colour);
        EXPECT_EQ(colourAt(km(15, 0), besideRoad), firstTrip);
        const QImage first = screen();
        redraw();
        EXPECT_EQ(screen(), first);
    }
}

TEST_F(RenderTest, DrawsIslandsLakesBordersAndShieldsAsSwitched) {
    look(170);
    const auto nearBorder = QRect(pixelOf(km(19, -10)), pixelOf(km(21, -30)));
    EXPECT_EQ(colourAt(km(60, -15)), land);
    EXPECT_EQ(colourAt(km(-25, -20)), water);
    // If the border were missing, the strip could be land throughout. The limit demands that more
    // than four pixels per row, on average, show something else.
    EXPECT_LT(pixelsOf(land, nearBorder), nearBorder.height() * (nearBorder.width() - 4));
    EXPECT_GT(pixelsOf(shieldBlue), 50);
    const QRect label(pixelOf(km(-40, 0)) + QPoint(-80, -25), QSize(160, 50));
    EXPECT_GT(pixelsOf(white, label), 100);

    settings.ShowLakes = settings.ShowShields = settings.ShowCities = false;
    redraw();
    EXPECT_EQ(colourAt(km(-25, -20)), land);
    EXPECT_EQ(pixelsOf(shieldBlue), 0);
    EXPECT_EQ(pixelsOf(white, label), 0);
}

TEST_F(RenderTest, ZoomingOutDropsMinorRoadsButNotThoseOfARoute) {
    settings.roadStyles[LocalClass] = {0xFF00AA00, dashSolid, 3};
    redraw();
    EXPECT_EQ(colourAt(km(0, -20)), 0xFF00AA00);
    look(400);
    EXPECT_EQ(colourAt(km(0, -20)), land);

    Stop farm;
    farm.position = km(0, -25);
    farm.attachment = {RoadKey::national(lane), NodeKey::national(2), NodeKey::national(5), 155, 31};
    // SetTripLocText() counts locations from 1 and SetStop() from 0, so Westby is the origin and
    // the farm the second stop. The farm is attached part way along the lane, between its two
    // nodes.
    ASSERT_TRUE(engine.SetTripLocText(1, "Westby, NE"));
    trip().SetStop(1, farm);
    ASSERT_TRUE(engine.GenerateTrip());
    redraw();
    EXPECT_EQ(colourAt(km(0, -20)), 0xFF00AA00);
    // The lane runs north to south here, so the route's wider pen is sampled to the side, not
    // below as with besideRoad.
    EXPECT_EQ(colourAt(km(0, -20), {3, 0}), firstTrip);
    EXPECT_EQ(colourAt(km(0, -29), {3, 0}), land) << "the route ends at its stop, not at the road's end";
    EXPECT_EQ(colourAt(km(-10, 4), besideRoad), firstTrip) << "and follows the road's bend";
}

TEST_F(RenderTest, ASharedRoadShowsTheFrontTripAndAClickBringsAnotherToTheFront) {
    routeTrip();
    // SetCurrentTrip() counts from 1 while CurrentTripIndex() counts from 0, so this trip is index
    // 1 in the window. It runs from Easton to a stop on the highway and shares the road through
    // (8, 0) with the first trip.
    engine.SetCurrentTrip(2);
    ASSERT_TRUE(engine.SetTripLocText(1, "Easton, IA"));
    Stop north;
    north.position = km(0, 30);
    north.attachment = {RoadKey::national(highway), NodeKey::national(2), NodeKey::national(4), 186, 0};
    trip().SetStop(1, north);
    ASSERT_TRUE(engine.GenerateTrip());
    redraw();
    // The engine already works on the second trip, yet the first is still drawn in front: the
    // window keeps its own front trip, which changes with the click below.
    EXPECT_EQ(colourAt(km(8, 0), besideRoad), firstTrip);

    // (0, 20) lies on the second route but not on the first, so the click can mean no other trip.
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, pixelOf(km(0, 20)));
    EXPECT_EQ(window.CurrentTripIndex(), 1);
    EXPECT_EQ(colourAt(km(8, 0), besideRoad), secondTrip);

    trip().DisplayTrip = false;
    redraw();
    EXPECT_EQ(colourAt(km(8, 0), besideRoad), firstTrip);
}

TEST_F(RenderTest, MarksHighlightedRoadsStepsAndCustomClasses) {
    settings.roadHighlights[highway] = {1, 0xFF00FF00};
    router().settings().SetCustomRoadType(lane, TollClass);
    routeTrip();
    EXPECT_EQ(colourAt(km(0, 25), {4, 0}), 0xFF00FF00);
    EXPECT_EQ(colourAt(km(0, -25)), settings.roadStyles[TollClass].colour);
    EXPECT_NE(colourAt(km(0, -25), {6, 0}), land);

    // Six pixels from the middle is beyond a route's ordinary pen, so this spot takes the trip's
    // colour only once the step is highlighted.
    EXPECT_EQ(colourAt(km(8, 0), {0, 6}), land);
    engine.HighlightDrivingDirection(1, 2, true);
    redraw();
    EXPECT_EQ(colourAt(km(8, 0), {0, 6}), firstTrip);
}

TEST_F(RenderTest, AStopsLabelHoldsThePartsAskedFor) {
    routeTrip();
    const auto label = [this](int index) {
        return FormatStopLabel(*trip().GetStop(index), index, settings, engine.data().locations);
    };
    EXPECT_EQ(label(0), "Westby");
    settings.ShowTripLocLocNo = settings.ShowTripLocState = settings.ShowTripLocZipCode = true;
    EXPECT_EQ(label(0), "Org Westby NE 68001");
    EXPECT_EQ(label(1), "1 Easton IA 50001");
}

TEST_F(RenderTest, PlaceNamesKeepOffTheLabelsOfObjectsAndTheLegend) {
    constexpr QRgb nameColour = 0xFF00FF00;
    const MapPoint westby = km(-40, 0);
    // Text in one flat colour of its own can be counted by exact match; a shadow would mix in
    // other pixels.
    settings.UseShadowText = false;
    settings.TextColor = nameColour;
    const auto namePixels = [&] {
        const QPoint dot = pixelOf(westby);
        // The 8 by 8 pixels around the dot are taken off again, so that what remains is the name
        // and not the mark of the place.
        return pixelsOf(nameColour, QRect(dot - QPoint(70, 30), QSize(140, 60))) -
               pixelsOf(nameColour, QRect(dot - QPoint(4, 4), QSize(8, 8)));
    };
    redraw();
    ASSERT_GT(namePixels(), 30);

    // Two long labels beside Westby cover every position that its name could take.
    const MarksLook mark{{markSquare, 4, black}, {markSquare, 4, black}};
    for (const double north : {1.5, 4.75})
        window.userObjects().Place(int(north * 4), {km(-48.75, north), mark, {3, 9}, "Depot Depot Depot"});
    redraw();
    EXPECT_EQ(namePixels(), 0);

    // Under the legend, which has only its tab out.
    window.userObjects().DeleteAll();
    // The centre is chosen to put Westby 350 pixels left of and 180 above the middle: at 0.125 km
    // per pixel that is 43.75 km and 22.5 km, which gives pixel (50, 120).
    look(125, km(-40 + 350 * 0.125, -180 * 0.125));
    ASSERT_EQ(pixelOf(westby), QPoint(50, 120));
    EXPECT_EQ(namePixels(), 0);
}

TEST_F(RenderTest, ShieldsKeepOffTheLegend) {
    // The shield of I-80 would lie under the legend, of which only the tab is out.
    const LegendPicture legend = BuildLegend(settings, DrawingResources(settings), {}, 1);
    // area(true) is where the legend lies when it is out; cutting off the tab leaves the ground
    // that looks free while it is in.
    const QRect underBody = legend.area(true).adjusted(legend.tabWidth, 0, 0, 0);
    look(125, km(22.5, -14));
    EXPECT_EQ(pixelsOf(shieldBlue, underBody), 0);
    EXPECT_GT(pixelsOf(shieldBlue), 50);

    // The counter-check: with the legend switched off the shield does take this place, so the zero
    // above is not just a shield that was never headed there.
    settings.ShowLegendBox = false;
    redraw();
    EXPECT_GT(pixelsOf(shieldBlue, underBody), 50);
}

TEST_F(RenderTest, TheTruckDrivesAtSixtyMilesAnHourFromTheItinerarysStart) {
    routeTrip();
    // An hour at the start, which the truck does not wait for.
    trip().itinerary.stops = {{.Duration = 600, .position = km(-40, 0)}};
    trip().itinerary.options.ArriveFlag = 1;
    // 30 miles from Westby is 48 km along the route, whose bend makes it 43 km to the crossroads.
    const std::pair<int, std::optional<MapPoint>> cases[] = {{-30, std::nullopt}, {30, km(5.2, 0)}, {90, std::nullopt}};
    for (const auto& [minutesGone, place] : cases) {
        // A negative value puts the start in the future. At a mile a minute, 30 minutes before the
        // start and 90 miles after it are both off the route, so no truck is expected then.
        trip().itinerary.options.dateTime = wallClock(QDateTime::currentDateTime()).addSecs(-60 * minutesGone);
        redraw();
        // The truck is kept among the user's objects under the id -1.
        const CMapPointObject* truck = window.userObjects().FindObject(-1);
        ASSERT_EQ(truck != nullptr, place.has_value()) << minutesGone;
        if (truck) {
            // 500 metres is less than 19 seconds of driving, which leaves room for the time
            // between reading the clock and drawing.
            EXPECT_LT(distanceBetween(truck->position, *place), 500) << minutesGone;
        }
    }
}

TEST(FuelMapColours, RunFromWhiteTowardsRed) {
    EXPECT_EQ(fuelMapColours(2), (std::vector<QRgb>{white, 0xFF00C000}));
}

TEST_F(RenderTest, SavesAndCopiesTheSameGroundAtAnySize) {
    const QTemporaryDir folder;
    // A size of zero stands for the window's own.
    EXPECT_EQ(window.GetBMP(0, 0).size(), QSize(800, 600));
    const ViewState before = window.view();
    ASSERT_TRUE(window.SaveBMP(folder.filePath("map.bmp"), 1600, 1200, true));
    ASSERT_TRUE(window.SaveJPG(folder.filePath("map.jpg"), 0, 0, false, 90));
    // The name "clipboard" sends the picture there instead of to a file. At 400 by 300 it is half
    // the window's size, so its pixels are looked up at half the window's coordinates, and those
    // of the 1600 by 1200 file at twice.
    ASSERT_TRUE(window.SaveBMP("clipboard", 400, 300, false));
    ASSERT_TRUE(window.SaveLegendBMP(folder.filePath("legend.bmp")));
    EXPECT_EQ(window.view(), before);
    EXPECT_TRUE(settings.ShowLegendBox);

    const QImage bmp(folder.filePath("map.bmp"), "BMP");
    EXPECT_EQ(bmp.pixel(2 * pixelOf(km(-25, -20))), water);
    EXPECT_EQ(bmp.pixel(1, 600), black);
    EXPECT_EQ(bmp.pixel(60, 22), white) << "the legend";
    const QImage jpg(folder.filePath("map.jpg"), "JPEG");
    // JPEG is lossy, so the colour may be a little off. Land shows where the other file has the
    // legend, since this one was saved without it.
    EXPECT_NEAR(qBlue(jpg.pixel(60, 22)), qBlue(land), 4);
    EXPECT_EQ(QApplication::clipboard()->image().pixel(pixelOf(km(-25, -20)) / 2), water);
    EXPECT_EQ(QImage(folder.filePath("legend.bmp")).pixel(60, 2), white);
}

TEST_F(RenderTest, AFailedExportSaysSo) {
    // The two paths fail at different stages: /dev/full opens but refuses the data when it is
    // written, while the folder of the other does not exist, so it cannot be opened.
    for (const QString path : {"/dev/full", "/no/such/folder/map"}) {
        EXPECT_FALSE(window.SaveBMP(path, 20, 20, false));
        EXPECT_FALSE(window.SaveJPG(path, 20, 20, false, 75));
        EXPECT_FALSE(window.SaveLegendJPG(path));
    }
    EXPECT_TRUE(window.GetBMP(INT_MAX, INT_MAX).isNull());
    const QTemporaryDir folder;
    // A window that was never shown has no legend picture to save.
    EXPECT_FALSE(CMapWnd(engine).SaveLegendBMP(folder.filePath("never drawn.bmp")));
}

TEST_F(RenderTest, PrintsTheWindowsPictureIntoTheRectangle) {
    QImage page(2000, 2000, QImage::Format_RGB32);
    page.fill(white);
    QPainter painter(&page);
    EXPECT_FALSE(window.PrintMap(painter, 0, 0, 0, 100, false));
    // The numbers are top, left, height and width: the picture starts at x = 100, y = 300 and is
    // twice the window's size, so x = 1710 is just past its right edge at 1700.
    ASSERT_TRUE(window.PrintMap(painter, 300, 100, 1200, 1600, false));
    painter.end();
    EXPECT_EQ(page.pixel(QPoint(100, 300) + 2 * pixelOf(km(-25, -20))), water);
    EXPECT_EQ(page.pixel(1710, 900), white);

    const QTemporaryDir folder;
    QPrinter printer;
    printer.setOutputFileName(folder.filePath("map.pdf"));
    // The operands run from left to right, and the file is complete only after end(), so the
    // reader must not start earlier.
    ASSERT_TRUE(painter.begin(&printer) && window.PrintMap(painter, 0, 0, -1, -1, false) && painter.end());
    QProcess reader;
    // Needs pdftotext on the search path. Finding the name shows that labels are printed as text
    // and not as part of an image.
    reader.start("pdftotext", {printer.outputFileName(), "-"});
    ASSERT_TRUE(reader.waitForFinished());
    EXPECT_TRUE(reader.readAll().contains("Westby"));
}

} // namespace
} // namespace cartavel

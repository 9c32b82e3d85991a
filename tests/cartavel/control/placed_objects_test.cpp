/*
 * Tests what is drawn over the map: placed shapes, texts and pictures, truck stops, a trip's
 * stations and truck, and the land coloured by fuel price. The tests place objects through the
 * control, then compare pixels of the picture, lists of ids, clicks or hover tips. Pixels are
 * turned into coordinates for the current view, so they have to be computed after a change of view
 * or projection. In the lists, type 3 stands for placed objects and type 4 for truck stops.
 */
#include "cartavel/mapwnd/objects/symbols.h"
#include "cartavel/mapwnd/render/drawing_resources.h"
#include "cartavel/routing/itinerary/itinerary.h"
#include "cartavel/routing/itinerary/wall_clock.h"
#include "tests/cartavel/control/shown_control_fixture.h"

#include <QMenu>
#include <QPainter>

namespace cartavel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Colours as the members take them, without the opacity byte that the picture's pixels carry.
constexpr int red = 0xFF0000, blue = 0x0000FF;
constexpr QRgb opaqueRed = 0xFFFF0000, opaqueBlue = 0xFF0000FF;

// Shortens placing, clicking and hovering to one call each, and turns the answers about objects
// into texts that are easy to compare.
class PlacedObjectsTest : public ShownControlTest {
protected:
    /// A red square of 20 pixels with a blue dot in it.
    QVariant placeMark(int id, QPoint pixel, int level = 9) {
        return control.get("PlaceShapeOnMap", {id, latAt(pixel), lonAt(pixel), "", level, 2, 0, 6, blue, 1, 20, red, 0,
                                               0, QString("tip %1").arg(id)});
    }

    /// As "type:id".
    QStringList listed(bool visibleOnly = false) {
        // The row holds the count, the argument, the ids and then the types, so index 3 comes
        // first in the text.
        const QVariantList answer = call(control, "GetObjectsOnMap", {visibleOnly, out, out, out, out});
        QStringList objects;
        for (int i = 0; i < answer[0].toInt(); ++i)
            objects << answer[3].toList()[i].toString() + ':' + answer[2].toList()[i].toString();
        return objects;
    }

    QStringList clicked(QPoint pixel) {
        click(pixel);
        QStringList objects;
        // Each call takes the next hit of the click, until an answer other than 1 shows that none
        // are left.
        for (QVariantList next; (next = call(control, "GetNextClickObject", {out, out}))[0] == 1;)
            objects << next[2].toString() + ':' + next[1].toString();
        return objects;
    }

    QString tipAt(QPoint pixel) {
        moveTo(pixel);
        // The tip appears after a delay, so this waits up to two seconds; an empty text means that
        // none came.
        return QTest::qWaitFor([&] { return !window.hoverTipText().isEmpty(); }, 2000) ? window.hoverTipText() : "";
    }

    const QPoint spot{300, 100};
};

TEST_F(PlacedObjectsTest, AnIdHoldsOneObjectAndARefusalChangesNothing) {
    ASSERT_EQ(placeMark(1, spot), 1);
    const QVariantList two{30'000'000, 31'000'000};
    // In turn: id 0, symbols 0 and 77, a picture file that does not exist, an unknown location,
    // and 3 points from lists of 2. All but the first use the id of the mark, which must survive
    // them.
    const std::pair<const char*, QVariantList> refused[] = {
        {"PlaceBuiltinBMPOnMap", {0, 1, "", latAt(spot), lonAt(spot), 9, 2, 0, 0, ""}},
        {"PlaceBuiltinBMPOnMap", {1, 0, "", latAt(spot), lonAt(spot), 9, 2, 0, 0, ""}},
        {"PlaceBuiltinBMPOnMap", {1, 77, "", latAt(spot), lonAt(spot), 9, 2, 0, 0, ""}},
        {"PlaceBMPOnMap", {1, "", latAt(spot), lonAt(spot), 9, 2, "missing.bmp", -1, 0, 0, ""}},
        {"PlaceShapeOnMapLocation", {1, 999, "", 9, 2, 0, 6, blue, 1, 20, red, 0, 0, ""}},
        {"PlacePolylineOnMap", {1, two, two, 3, red, 0, 1, 9, 0, 2}},
    };
    for (const auto& [member, arguments] : refused)
        EXPECT_EQ(control.get(member, arguments), 0) << member;
    // The centre shows the dot, and 8 pixels away the square, which reaches 10 from its centre.
    EXPECT_EQ(picture().pixel(spot), opaqueBlue);
    EXPECT_EQ(picture().pixel(spot + QPoint(8, 8)), opaqueRed);

    // A valid line under the same id replaces the mark. Lines are neither listed nor moved by
    // MoveUserObject, but they can be deleted, once.
    EXPECT_EQ(control.get("PlacePolylineOnMap", {1, two, two, 2, red, 0, 1, 9, 0, 2}), 1);
    EXPECT_THAT(listed(), IsEmpty());
    EXPECT_EQ(control.get("MoveUserObject", {1, 0, 0}), false);
    EXPECT_EQ(control.get("DeleteObjectOnMap", {1}), 1);
    EXPECT_EQ(control.get("DeleteObjectOnMap", {1}), 0);
}

TEST_F(PlacedObjectsTest, EachKindIsDrawnWhereItWasPutInEitherProjection) {
    const QTemporaryDir folder;
    QImage file(20, 20, QImage::Format_RGB32);
    file.fill(opaqueRed);
    // Gives the corner pixel a colour of its own, which is passed below as the transparent one.
    file.setPixel(0, 0, 0xFF102030);
    file.save(folder.filePath("square.bmp"));

    for (const bool reproject : {false, true}) {
        // The projection is set before the view and the coordinates, since the same pixel means
        // another place in the other projection.
        control.put("Reproject", reproject);
        look(200);
        const int lat = latAt(spot), lon = lonAt(spot);
        const QPoint a = spot + QPoint(-30, -20), b = spot + QPoint(30, -20), c = spot + QPoint(0, 40);
        const QVariantList lats{latAt(a), latAt(b), latAt(c)}, lons{lonAt(a), lonAt(b), lonAt(c)};
        // A line that ends far off the screen must keep its direction.
        const QPoint far = spot + QPoint(20'000, 5'000), near = spot - QPoint(200, 50);
        // The objects share id 1, so each replaces the one before and is alone in its picture. The
        // 0x302010 for the bitmap is the corner's 0x102030 with red and blue exchanged.
        const std::pair<const char*, QVariantList> cases[] = {
            {"PlaceShapeOnMapOL", {1, lat, lon, "", 9, 2, 9, 0, 0, 3, 12, red, 0, 0, "", blue, 2}},
            {"PlaceCircleOnMap", {1, lat, lon, 10, 8, "", "", 0, red, 0, 9, 2}},
            {"PlaceFixedRadiusCircleOnMap", {1, lat, lon, 2000, 8, "", "", 0, red, 0, 9, 2}},
            {"PlaceTextOnMap", {1, lat, lon, "Sans bold", "I", 9, 2, 50, red, 2, blue, 0, 0}},
            {"PlacePolygonOnMap", {1, lats, lons, 3, blue, 0, 1, true, int(opaqueRed), 9, 0, 2}},
            {"PlaceEllipseOnMap", {1, lats[0], lons[0], lats[2], lons[1], blue, 0, 1, 1, int(opaqueRed), 9, 0, 2}},
            {"PlacePolylineOnMap",
             {1, QVariantList{latAt(near), latAt(far)}, QVariantList{lonAt(near), lonAt(far)}, 2, red, 0, 4, 9, 0, 2}},
            {"PlaceBMPOnMap", {1, "", lat, lon, 9, 2, folder.filePath("square.bmp"), 0x302010, 0, 0, ""}},
        };
        for (const auto& [member, arguments] : cases) {
            ASSERT_EQ(control.get(member, arguments), 1) << member;
            const QImage image = picture();
            EXPECT_EQ(image.pixel(spot), opaqueRed) << member << reproject;
            // This pixel lies outside each of the shapes, so a shape that is too large or
            // misplaced shows up here.
            EXPECT_EQ(image.pixel(spot + QPoint(40, -12)), land) << member << reproject;
        }
        // The bitmap is still on the map, centred on the spot, so its corner is 10 pixels up and
        // left. Being transparent, it must show the land.
        EXPECT_EQ(picture().pixel(spot - QPoint(10, 10)), land);
        EXPECT_EQ(control.get("PtInPolygon", {lats, lons, 3, lat, lon}).toBool(), true);
        EXPECT_EQ(control.get("PtInPolygon", {lats, lons, 3, latAt(near), lonAt(near)}), 0);
    }
}

TEST_F(PlacedObjectsTest, LevelsAndHidingDecideWhatIsDrawnButHiddenObjectsStillAnswerClicks) {
    placeMark(1, spot);
    control.get("ShowUserObject", {1, false});
    EXPECT_EQ(picture().pixel(spot), land);
    EXPECT_THAT(clicked(spot), ElementsAre("3:1"));

    control.get("ShowUserObject", {1, true});
    // The view is at level 2: the range 2 to 2 draws the mark, while ranges just above or below do
    // not.
    for (const auto& [low, high, colour] : {std::tuple(2, 2, opaqueBlue), {3, 9, land}, {0, 1, land}}) {
        control.get("SetObjectDisplayLevelRange", {1, low, high});
        EXPECT_EQ(picture().pixel(spot), colour) << low;
    }
    // Unlike hiding, a range that leaves out the current level also takes the object out of reach
    // of clicks.
    EXPECT_THAT(clicked(spot), IsEmpty());

    control.get("PlaceFixedRadiusCircleOnMap", {2, latAt(spot), lonAt(spot), 2000, 8, "Tahoma", "", 0, red, 0, 9, 2});
    // The circle answers clicks up to about 10 pixels from its centre: 9 hits and 11 misses.
    EXPECT_THAT(clicked(spot + QPoint(9, 0)), ElementsAre("3:2"));
    EXPECT_THAT(clicked(spot + QPoint(11, 0)), IsEmpty());
    // The mark still gives its tip, although its range of 0 to 1 leaves it undrawn at this level.
    EXPECT_EQ(tipAt(spot), "tip 1");
}

TEST_F(PlacedObjectsTest, AClickListsTruckStopsFirstAndAHundredObjectsAtMost) {
    const QPoint station = pixelOf(map.along(200, 300));
    for (int id = 1; id <= 150; ++id)
        placeMark(id, station);
    control.get("DisplayTruckStoponMap", {1, 9, 0, 0, ""});
    const QStringList hits = clicked(station);
    // The limit of 100 applies to the placed objects alone, and the station comes on top. Later
    // objects come first, so 150 leads them.
    EXPECT_EQ(hits.size(), 101);
    EXPECT_THAT(hits.mid(0, 2), ElementsAre("4:1", "3:150"));
}

TEST_F(PlacedObjectsTest, ADragMovesAnObjectUnlessTheContainerRefuses) {
    placeMark(1, spot);
    control.put("LeftButtonAction", int(clickDragObject));
    short answer = 0;
    // The container answers through the last parameter, a reference, so the handler has to set it
    // before the signal returns.
    QObject::connect(&control, &CCartavel2::DragDone,
                     [&](int, int, int, int, int, const QString&, short& doIt) { doIt = answer; });
    const QPoint target(500, 200);
    // With the answer 0 the mark stays where it was, even though the drag itself was completed.
    drag(spot, target);
    EXPECT_EQ(picture().pixel(spot), opaqueBlue);
    answer = 1;
    drag(spot, target);
    EXPECT_EQ(picture().pixel(spot), land);
    EXPECT_EQ(picture().pixel(target), opaqueBlue);
}

TEST_F(PlacedObjectsTest, SnapsCentresAndFrames) {
    placeMark(1, spot);
    // This mark lies left of the screen, so the list of visible objects must leave it out.
    placeMark(-5, {-900, 0});
    EXPECT_THAT(listed(), ElementsAre("3:-5", "3:1"));
    EXPECT_THAT(listed(true), ElementsAre("3:1"));

    const QPoint beside = pixelOf(map.along(300, 4000));
    // The target is off the road. The two flags snap the mark to the road and centre the view on
    // it, and the centre is at pixel (400, 300).
    EXPECT_EQ(control.get("MoveUserObjectEx", {1, latAt(beside), lonAt(beside), true, true}), true);
    EXPECT_EQ(picture().pixel(400, 300), opaqueBlue);
    EXPECT_LE((pixelOf(map.along(300)) - QPoint(400, 300)).manhattanLength(), 1);

    control.get("FrameObjectsOnMap");
    // Framing widens the view so that the far mark fits as well, yet the centre stays on the road
    // point.
    EXPECT_NEAR(window.view().height, 850'000, 2000);
    EXPECT_LE((pixelOf(map.along(300)) - QPoint(400, 300)).manhattanLength(), 1);
}

TEST_F(PlacedObjectsTest, TruckStopsAreChosenByChainFacilityCardAndStatus) {
    // Builds a list of 57 zeros with a 1 at each given index. An empty QVariant in a case passes
    // no list, which is not the same as a list of zeros.
    const auto flags = [](std::initializer_list<int> set) {
        QVariantList list(57, 0);
        for (const int index : set)
            list[index] = 1;
        return QVariant(list);
    };
    const struct {
        int all, unaffiliated;
        QVariant chains, facilities, cards;
        int status;
        QString shown;
    } cases[] = {
        {1, 0, {}, {}, flags({5}), 0, "1234"},
        {1, 0, {}, flags({0, 1}), {}, 0, "1"},
        {1, 0, {}, {}, {}, 1, "3"},
        {0, 0, flags({12}), {}, {}, 0, "13"},
        {0, 0, flags({12}), {}, {}, 2, "1"},
        {0, 0, flags({44}), {}, {}, 0, "2"},
        {0, 1, flags({}), {}, {}, 1, "4"},
        {0, 0, flags({}), {}, {}, 2, "124"},
        {0, 0, flags({5, 12}), {}, flags({0, 6}), 0, "1"},
    };
    for (const auto& [all, unaffiliated, chains, facilities, cards, status, shown] : cases) {
        // The return value is the number of stations shown. The ids have one digit, so it equals
        // the length of the expected text. Each call replaces what the one before displayed.
        EXPECT_EQ(control.get("DisplayTSbyChainFacilityFuelCardStatus",
                              {all, unaffiliated, chains, facilities, cards, 9, 0, 0, status}),
                  int(shown.size()));
        EXPECT_EQ(listed().join("").remove("4:"), shown);
    }
    // A chain argument that is not a list is refused, and station 1 from the last case stays on
    // the map.
    EXPECT_EQ(control.get("DisplayTSbyChainFacility", {0, 1, "no array", out, 9, 0, 0}), 0);
    EXPECT_THAT(listed(), ElementsAre("4:1"));

    const QPoint station = pixelOf(map.along(200, 300));
    EXPECT_EQ(picture().pixel(station - QPoint(0, 8)), symbolPicture(32).pixel(symbolSize / 2, symbolSize / 2 - 8));
    window.settings().ShowFuelPricesInToolTip = true;
    EXPECT_EQ(tipAt(station), "Stop 1\nRetail Price: 3.5000\nExTax Price:  3.2500");
}

TEST_F(PlacedObjectsTest, AStationShowsTheSymbolAskedForOrElseItsChains) {
    const QPoint station = pixelOf(map.along(200, 300)), upper(0, -6);
    // Symbol 15 exists and is used. The number 77 and the missing file do not give a symbol, so
    // the station falls back to 32, that of its chain.
    const std::pair<QVariant, int> cases[] = {{15, 15}, {77, 32}, {"no such file.bmp", 32}};
    for (const auto& [source, symbol] : cases) {
        EXPECT_EQ(control.get("DisplayTruckStoponMapEx", {1, 9, 0, 0, "", source}), 1);
        // Compares a pixel 6 above the centre, with the same offset from the middle of the
        // symbol's own picture.
        EXPECT_EQ(picture().pixel(station + upper),
                  symbolPicture(symbol).pixel(QPoint(symbolSize, symbolSize) / 2 + upper));
    }

    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    EXPECT_EQ(control.get("PaintTSLogo", {QVariant::fromValue(&painter), 10, 20, 15, 3}), 1);
    // The logo starts at (10, 20) and is enlarged 3 times, so pixel (15, 15) of the symbol lands
    // at 3 * 15 from there.
    EXPECT_EQ(page.pixel(10 + 3 * 15, 20 + 3 * 15), symbolPicture(15).pixel(15, 15));
}

TEST_F(PlacedObjectsTest, ATripShowsItsStationsStopsAndTruck) {
    control.get("SetTripLocCity", {1, "Alpha"});
    control.get("SetTripLocCity", {2, "Omega"});
    ASSERT_EQ(control.GenerateTrip(), 1);
    CTrip& trip = *ControlState::of(control).engine.GetTrip();
    // Fills in the plan by hand with stations 1 and 2, and marks the icons as outdated so that
    // they are built from it.
    trip.fuelPlan.purchases = {{{1}}, {{2}}};
    trip.ShowFuelOptStationsOnMap = trip.stationIconsDirty = true;
    const MapPoint rest = map.along(400, 9000);
    // The rest stop is put well off the road, where no other symbol can cover it.
    trip.itinerary.stops = {{.position = map.along(60)}, {stRest, 400, 100, 340, 400, {}, rest}};
    // The truck set out half an hour ago, so it is on its way.
    trip.itinerary.options.ArriveFlag = 1;
    trip.itinerary.options.dateTime = wallClock(QDateTime::currentDateTime()).addSecs(-1800);
    // The container displays station 2 itself, with its own tip, while the plan shows the same
    // station.
    control.get("DisplayTruckStoponMap", {2, 9, 0, 0, "mine"});

    EXPECT_EQ(picture().pixel(pixelOf(rest)), land);
    EXPECT_THAT(listed(), ElementsAre("3:-1", "4:1", "4:2"));
    control.put("DisplayItinerary", true);
    EXPECT_EQ(picture().pixel(pixelOf(rest)), symbolPicture(restSymbol).pixel(symbolSize / 2, symbolSize / 2));
    control.GenerateTrip();
    // A new trip removes the truck and the icons that came from the plan. Station 2 stays, because
    // the container had asked for it, and keeps the tip "mine".
    EXPECT_THAT(listed(), ElementsAre("4:2"));
    EXPECT_EQ(tipAt(pixelOf(map.along(500, 300))), "mine");
}

TEST_F(PlacedObjectsTest, TheMenuColoursTheLandByFuelPricesWhichFollowAChange) {
    // Without the smooth gradient a pixel has exactly one of the 32 colours and can be compared
    // for equality.
    control.put("SmoothGradient", false);
    QTest::mouseClick(window.viewport(), Qt::RightButton, {}, spot);
    QMenu* menu = window.findChild<QMenu*>();
    menu->actions().last()->trigger();
    menu->close();

    const std::vector<QRgb> colours = fuelMapColours(32);
    const QPoint cheapest = pixelOf(map.along(500, 30'000)), dearest = pixelOf(map.along(940, 30'000));
    EXPECT_EQ(picture().pixel(cheapest), colours.front());
    EXPECT_EQ(picture().pixel(dearest), colours.back());
    // Changes the price in the data alone. The land near station 2 must turn from the cheapest
    // colour to the dearest in the next picture, with no further call to the control.
    ControlState::of(control).engine.data().fuel.SetStationPrice(2, 5);
    EXPECT_EQ(picture().pixel(cheapest), colours.back());
}

TEST_F(PlacedObjectsTest, ALabelLooksTheSameInACrowd) {
    const int id = 1000;
    // Covers the area right of the symbol, where its label is drawn.
    const QRect label(spot + QPoint(symbolSize / 2, 0), QSize(60, 30));
    const QImage bare = picture().copy(label);
    control.get("PlaceBuiltinBMPOnMap", {id, 1, "H", latAt(spot), lonAt(spot), 9, 2, 0, 0, ""});
    const QImage alone = picture().copy(label);
    // The 999 marks stand 100 pixels to the left, so they add to the number of objects without
    // covering the label.
    for (int other = 1; other < id; ++other)
        placeMark(other, spot - QPoint(100, 0));
    const QImage inCrowd = picture().copy(label);

    // Proves that the label is inside the rectangle; otherwise the comparison below would pass on
    // bare land.
    ASSERT_NE(alone, bare);
    int largestDifference = 0;
    for (int y = 0; y < label.height(); ++y) {
        for (int x = 0; x < label.width(); ++x)
            largestDifference =
                std::max(largestDifference, std::abs(qGray(alone.pixel(x, y)) - qGray(inCrowd.pixel(x, y))));
    }
    // Small differences in the smoothing of the letters are allowed, but not a label drawn in
    // another way.
    EXPECT_LT(largestDifference, 64);
}

TEST_F(PlacedObjectsTest, ASymbolsLabelIsOutlinedAsShadowedText) {
    const QRect label(spot + QPoint(symbolSize / 2, 0), QSize(60, 30));
    // Land and label are both white, so just the outline can bring dark pixels into the rectangle.
    // With it the darkest grey is under 64, and without it not.
    control.put("LandColor", 0xFFFFFF);
    control.put("LocationColor", 0xFFFFFF);
    control.get("PlaceBuiltinBMPOnMap", {1000, 1, "H", latAt(spot), lonAt(spot), 9, 2, 0, 0, ""});
    for (const bool shadowed : {true, false}) {
        control.put("UseShadowText", shadowed);
        const QImage shown = picture().copy(label);
        int darkest = 255;
        for (int y = 0; y < label.height(); ++y) {
            for (int x = 0; x < label.width(); ++x)
                darkest = std::min(darkest, qGray(shown.pixel(x, y)));
        }
        EXPECT_EQ(darkest < 64, shadowed);
    }
}

TEST_F(PlacedObjectsTest, TollChainsAreMarkedAndPictured) {
    const QTemporaryDir folder;
    control.get("GenerateTollChains", {folder.filePath("chains.txt"), folder.path(), 0});
    // With 0 as the last argument the chains are marked on the map. With 1 one picture is written
    // to the folder instead, and the marks are gone afterwards.
    EXPECT_THAT(listed(), ElementsAre("3:1", "3:2"));
    control.get("GenerateTollChains", {folder.filePath("chains.txt"), folder.path(), 1});
    EXPECT_EQ(QDir(folder.path()).entryList({"*.jpg"}).size(), 1);
    EXPECT_THAT(listed(), IsEmpty());
}

TEST(Symbols, AreAllDifferent) {
    for (int number = 1; number <= symbolCount; ++number) {
        // Compares each pair once, as the inner loop stops below the outer number. Symbols count
        // from 1.
        for (int other = 1; other < number; ++other)
            EXPECT_NE(symbolPicture(number), symbolPicture(other)) << number << ' ' << other;
    }
}

} // namespace
} // namespace cartavel

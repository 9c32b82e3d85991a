/*
 * Sends synthetic mouse, menu and scroll bar input to a shown map window and checks the signals,
 * the view and the pixels that result. MouseTest plugs its own TwoObjects into the window's
 * extensions, so that hit tests and drags meet two known objects, and turns the click and hover
 * signals into short strings in events. Where the action of a button matters, a test sets it in
 * settings before it clicks. Since events keeps growing within a test, later checks either count
 * on the earlier entries or empty the list first.
 */
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/overlays/hover_tip.h"
#include "cartavel/mapwnd/overlays/trip_tip.h"
#include "tests/cartavel/mapwnd/window_fixture.h"

#include <QMenu>
#include <QScrollBar>

namespace cartavel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A marker and a truck stop that share an id.
struct TwoObjects : PlacedObjects {
    void draw(RenderFrame&, int) override {}
    std::optional<ObjectHit> hitTest(MapPoint point, float metersPerPixel) override {
        // The reach is five pixels at whatever scale is shown: at 125 metres per pixel, a point
        // less than 625 metres away is a hit.
        for (const ObjectHit& object : {marker, truckStop}) {
            if (distanceBetween(point, object.position) < 5 * metersPerPixel)
                return object;
        }
        return std::nullopt;
    }
    std::optional<QString> tipAt(MapPoint, float) override { return std::nullopt; }
    // The shared id cannot tell the two objects apart, so find() and move() both mean the marker.
    // A truck stop that was let through to move() would therefore show up as a displaced marker.
    std::optional<ObjectHit> find(int) override { return marker; }
    void move(int, MapPoint position) override { marker.position = position; }

    ObjectHit marker;
    ObjectHit truckStop;
};

class MouseTest : public MapWindowTest {
protected:
    MouseTest() {
        // The flag after the id is what sets the two apart: clicks report the marker as type 3 and
        // the truck stop as type 4, both with id 7.
        objects.marker = {7, false, km(10, 20), "Depot"};
        objects.truckStop = {7, true, km(20, 20)};
        window.extensions().objects = &objects;
        QObject::connect(&window, &CMapWnd::ClickOnMap, [this](short button, int, int, int, int, short type, int id) {
            events << QString("click %1: %2 %3").arg(button).arg(type).arg(id);
        });
        QObject::connect(&window, &CMapWnd::EnterHover, [this](int, int, int, int, short type, int id) {
            events << QString("hover %1 %2").arg(type).arg(id);
        });
    }

    // The held buttons have to be part of the event, or a move in the middle of a drag would look
    // like plain hovering. sendEvent() returns once the window has handled the event, so callers
    // can check the outcome at once.
    void moveTo(QPoint pixel, Qt::MouseButtons held = {}) {
        QMouseEvent event(QEvent::MouseMove, pixel, window.viewport()->mapToGlobal(pixel), Qt::NoButton, held, {});
        QApplication::sendEvent(window.viewport(), &event);
    }

    void drag(QPoint from, QPoint to) {
        QTest::mousePress(window.viewport(), Qt::LeftButton, {}, from);
        moveTo(to, Qt::LeftButton);
        QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, to);
    }

    // Relies on the click returning while the menu is still open, and on the newest menu being the
    // last one among the window's children.
    QMenu& openMenu(QPoint pixel) {
        QTest::mouseClick(window.viewport(), Qt::RightButton, {}, pixel);
        return *window.findChildren<QMenu*>().last();
    }

    TwoObjects objects;
    QStringList events;
};

// The first drag is 100 pixels high but only 4 wide, and falling short in one direction is enough
// to make it a click that leaves the view and the picture alone. The second is 5 by 5 and zooms
// without reporting a click, although it runs up and to the left.
TEST_F(MouseTest, ANarrowDragIsAClickAndFiveByFiveAZoom) {
    settings.LeftButtonAction = clickReport;
    const ViewState start = window.view();
    const QImage clean = screen();
    drag({200, 100}, {204, 200});
    EXPECT_THAT(events, ElementsAre("click 1: 0 0"));
    EXPECT_EQ(window.view(), start);
    EXPECT_EQ(screen(), clean);

    // Near the middle of the second box, and taken before the zoom changes the transform. It has
    // to end up in the middle of the 800 by 600 window; the exact middle is (202.5, 102.5), so a
    // pixel of rounding is allowed.
    const MapPoint target = window.transform().ClientToMap({202, 102});
    drag({205, 105}, {200, 100});
    QApplication::processEvents();
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(window.view().width, 4001);
    EXPECT_LE((pixelOf(target) - QPoint(400, 300)).manhattanLength(), 1);
}

TEST_F(MouseTest, EachActionReportsItsLocation) {
    // A row holds the action, the spot to click and the expected button, type and id; an empty
    // string means that no click is signalled. The spot (5, 10) gives type 1, type 2 or silence
    // depending on the action alone.
    const std::tuple<short, MapPoint, const char*> cases[] = {{0, km(10, 20), "click 1: 3 7"},
                                                              {0, km(-9, 20), "click 1: 0 0"},
                                                              {-1, km(10, 20), "click 1: 0 0"},
                                                              {3, km(5, 10), "click 1: 1 2"},
                                                              {4, km(5, 10), "click 1: 2 2"},
                                                              {5, km(20, 20), "click 1: 4 7"},
                                                              {5, km(5, 10), ""},
                                                              {8, km(5, 10), ""},
                                                              {9, km(2, -20), "click 1: 5 4"},
                                                              {10, km(5, 10), ""}};
    for (const auto& [action, point, expected] : cases) {
        settings.LeftButtonAction = action;
        QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, pixelOf(point));
        // Emptying events here keeps one row's report from leaking into the next.
        EXPECT_EQ(std::exchange(events, {}).join(""), expected) << action;
    }

    // At this scale the minor road that was reported as 4 above is no longer drawn, so the click
    // goes to road 2 although the minor one is nearer.
    look(400);
    settings.RightButtonAction = clickNearestRoad;
    QTest::mouseClick(window.viewport(), Qt::RightButton, Qt::ShiftModifier | Qt::AltModifier, pixelOf(km(8, -20)));
    EXPECT_THAT(events, ElementsAre("click 2: 5 2")) << "a road that is not drawn cannot be picked";
    EXPECT_EQ(window.LastClickFlags(), 5);
}

// The window is deleted inside its own signal, so it must not touch its members after emitting
// ClickOnMap. That takes a window of its own on the heap, apart from the fixture's.
TEST_F(MouseTest, AClickGivesItsPositionAndItsReceiverMayDestroyTheWindow) {
    auto* doomed = new CMapWnd(engine);
    doomed->resize(800, 600);
    doomed->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(doomed));
    QPoint position;
    QObject::connect(doomed, &CMapWnd::ClickOnMap, [&](short, int latitude, int longitude) {
        position = {latitude, longitude};
        delete doomed;
    });
    QTest::mouseClick(doomed->viewport(), Qt::LeftButton);
    // Without a position, mouseClick() hits the middle of the viewport. Latitude and longitude are
    // in millionths of a degree, so both errors together must stay below 0.2 degrees.
    EXPECT_LT((position - QPoint(40'000'000, -98'000'000)).manhattanLength(), 200'000);
}

TEST_F(MouseTest, ADraggedObjectMovesUnlessRefusedAndATruckStopNever) {
    settings.LeftButtonAction = clickDragObject;
    short answer = 0;
    // The receiver writes its verdict into doIt and the window reads it after the emit, which
    // works because the connection is direct. 0 refuses the move and 1 allows it.
    QObject::connect(&window, &CMapWnd::DragDone, [&](int, int, int, int, int, const QString& text, short& doIt) {
        events << text;
        doIt = answer;
    });
    drag(pixelOf(km(10, 20)), {100, 500});
    // Moves are allowed before the truck stop is dragged, so a refusal cannot be what holds it in
    // place. DragDone is not emitted for it at all, and the drag ends as a click on nothing.
    answer = 1;
    drag(pixelOf(km(20, 20)), {100, 500});
    EXPECT_THAT(events, ElementsAre("Depot", "click 1: 0 0"));
    EXPECT_EQ(objects.marker.position, km(10, 20));

    drag(pixelOf(km(10, 20)), {100, 500});
    EXPECT_EQ(events.size(), 3);
    EXPECT_EQ(pixelOf(objects.marker.position), QPoint(100, 500));
}

TEST_F(MouseTest, OverlaysComeAndGoWithoutARender) {
    settings.TrackRoads = true;
    const QImage clean = screen();
    renders = 0;
    int paints = 0; // A container may draw over each of them.
    QObject::connect(&window, &CMapWnd::MapRedraw, [&] { ++paints; });
    // Three moves give two signals: the first two points lie on the same road, and EnterHover
    // reports entering a road, not moving along it.
    for (const MapPoint point : {km(0.2, 20), km(0.2, 25), km(10, 0.2)})
        moveTo(pixelOf(point));
    EXPECT_THAT(events, ElementsAre("hover 5 3", "hover 5 2"));
    EXPECT_NE(colourAt(km(10, 0), {0, 3}), land);
    moveTo({700, 50});
    EXPECT_EQ(screen(), clean);

    QTest::mousePress(window.viewport(), Qt::LeftButton, {}, {1, 1});
    moveTo({799, 599}, Qt::LeftButton);
    EXPECT_NE(screen(), clean);
    // What counts is the box at the release, here one pixel each way, so this is a click despite
    // the large box on the way.
    QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, {2, 2});
    EXPECT_NE(screen(), clean) << "the click names the nearest road";
    EXPECT_EQ(renders, 0);
    EXPECT_GT(paints, 0);
    redraw();
    EXPECT_EQ(screen(), clean);
}

TEST_F(MouseTest, RestingNearTheRouteTellsItsStep) {
    routeTrip();
    // The route is felt up to about 40 pixels away: at 39 the tip appears after a delay, at 41 it
    // is gone at once.
    moveTo(pixelOf(km(15, 0)) + QPoint(0, 39));
    EXPECT_EQ(window.hoverTipText(), "");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window.hoverTipText().isEmpty(); }));
    EXPECT_EQ(window.hoverTipText(), stepTipText(trip().legs()[0], 1, false).trimmed());
    moveTo(pixelOf(km(15, 0)) + QPoint(0, 41));
    EXPECT_EQ(window.hoverTipText(), "");
}

TEST(HoverTip, ReadsAsTheDirectionsDoAndStaysInView) {
    CLeg leg;
    leg.steps = {
        {.StateNo = GetStateNo(u"CO"), .Distance = 5, .Time = 9, .RoadName = "I-76", .ToJunctionName = "Sterling"},
        {.Direction = 2,
         .TollFlag = true,
         .StateNo = GetStateNo(u"NE"),
         .Distance = 123,
         .Time = 1234,
         .RoadName = "I-80",
         .ToJunctionName = "Omaha"}};
    // Distance and Time are in tenths, so 5 reads as 0.5mi and 9 as 0.9min. With no Direction set,
    // the text leaves out the road as well.
    EXPECT_EQ(stepTipText(leg, 0, false), " for 0.5mi in CO\nTo:   Sterling.\nTime: 0hr 0.9min");
    // 12.3 miles make 19.8km, and 123.4 minutes make 2hr 3.4min. The From line comes from the
    // ToJunctionName of the step before.
    EXPECT_EQ(stepTipText(leg, 1, true),
              "E on I-80(toll) for 19.8km in NE\nFrom: Sterling\nTo:   Omaha.\nTime: 2hr 3.4min");
    // There is no room to the right of x = 790, so the tip is pushed back until it ends at the
    // last column, 799.
    EXPECT_EQ(HoverTip("One\nTwo", {790, 3}, {800, 600}).area().topRight(), QPoint(799, 0));
    EXPECT_EQ(HoverTip(QString("line\n").repeated(50), {}, {800, 600}).text().count("line"), 10);
}

TEST_F(MouseTest, TheLegendSlidesOutAndInAndIsWrittenInBlack) {
    const QRect body(30, 70, 60, 120);
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, {5, 60});
    ASSERT_TRUE(QTest::qWaitFor([this] { return screen().pixel(90, 23) == qRgb(255, 255, 255); }));
    EXPECT_GT(pixelsOf(qRgb(0, 0, 0), body), 10);
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, {5, 60});
    EXPECT_TRUE(QTest::qWaitFor([&] { return pixelsOf(land, body) == body.width() * body.height(); }));
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(MouseTest, TheContextMenuZoomsAndCarriesTheContainersItems) {
    // The ids run 0, 1, 2 and then 9 five times, which fills the menu's limit of eight items.
    for (int item = 0; item < 8; ++item)
        EXPECT_TRUE(window.AddCustomMenuItem(item == 0 ? "-" : QString::number(item), item < 3 ? item : 9));
    EXPECT_FALSE(window.AddCustomMenuItem("Ninth", 0));
    // An empty text matches by id alone, so this removes all five items numbered 9. Adding "2"
    // again further down changes the id of the existing item instead of listing it twice.
    window.DeleteCustomMenuItem("", 9);
    window.DeleteCustomMenuItem("-", 0);
    EXPECT_TRUE(window.AddCustomMenuItem("2", 22));
    window.EnableCustomMenuItem("", 1, false);
    QObject::connect(&window, &CMapWnd::CustomMenuEx, [this](const QString& text, int userId, short type, int id) {
        events << QString("%1 %2: %3 %4").arg(text).arg(userId).arg(type).arg(id);
    });

    QMenu& menu = openMenu(pixelOf(km(20, 20)));
    QStringList items;
    for (const QAction* action : menu.actions())
        items << action->text() + (action->isChecked() ? "*" : "") + (action->isEnabled() ? "" : " off");
    EXPECT_THAT(items, ElementsAre("Zoom &In", "Zoom &Out", "Show &Legend*", "&Roads In Legend*", "1 off", "2"));
    menu.actions().last()->trigger();
    EXPECT_THAT(events, ElementsAre("2 22: 4 7"));
    // trigger() does not close the popup, so the mnemonic of "Zoom &In" still reaches it.
    QTest::keyClick(&menu, Qt::Key_I);
    EXPECT_EQ(window.view().width, 50'000);
}

TEST_F(MouseTest, ScrollBarsMoveTheViewAndADraggedThumbDrawsLess) {
    window.ShowScrollBars(true);
    look(125);
    const ViewState start = window.view();
    QScrollBar& across = *window.horizontalScrollBar();
    QScrollBar& down = *window.verticalScrollBar();
    across.triggerAction(QAbstractSlider::SliderSingleStepAdd);
    down.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(window.view().x0, start.x0 + start.width / 10);
    // The bar's value grows downwards while y0 grows northwards, so a page down lowers y0, and the
    // bar's minimum is the northern end.
    EXPECT_EQ(window.view().y0, start.y0 - 3 * start.height / 4);

    down.setSliderDown(true);
    down.setSliderPosition(5'500'000 - start.y0);
    QApplication::processEvents();
    // The road is left out while the thumb is held and comes back with the release.
    EXPECT_EQ(colourAt(km(8, 0)), land);
    down.setSliderDown(false);
    QApplication::processEvents();
    EXPECT_EQ(colourAt(km(8, 0)), settings.roadStyles[TollClass].colour);

    down.triggerAction(QAbstractSlider::SliderToMinimum);
    EXPECT_EQ(window.view().y0, 7'000'000);
}

} // namespace
} // namespace cartavel

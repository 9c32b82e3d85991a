/*
 * Compiles a small map, shows it in a real window and lets a test read back the pixels. SetUp
 * first fills the map, then starts the engine, then strips the window of anything that would alter
 * its area or its flat colours, and finally waits until it is exposed. After that, look places the
 * view, redraw forces a paint, and the colour helpers grab what is on the screen. Positions are
 * given in kilometres from the crossroads and become pixels through the window's own transform.
 */
#pragma once

#include "cartavel/mapwnd/extensions.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/view/view_transform.h"
#include "tests/cartavel/routing/routing_fixture.h"

#include <QScreen>

namespace cartavel {

/// A window of 800 x 600 pixels at display level 1, in plain colours, on a crossroads by the sea.
///
///                        4           ~~~~~~
///                 bend   | US-81     ~ sea
///     Westby 1 --I-80--- 2 --toll--- 3 Easton
///          lake          | local   :  ~ isle
///                        5      border
class MapWindowTest : public RoutingTest {
protected:
    // These are the ids that the roads receive in the order SetUp adds them, from 1 on. A road
    // inserted before them would shift the names, so further ones belong in addToMap.
    enum Road { freeway = 1, turnpike, highway, lane };
    static constexpr QRgb land = 0xFFE0E0C0;
    static constexpr QRgb water = 0xFF2060A0;

    /// Kilometres east and north of the crossroads.
    static MapPoint km(double east, double north) { return {20'000 + int(east * 1000), 1'950'000 + int(north * 1000)}; }

    // The ring is closed by repeating its western corner at the end.
    static mapc::Line diamond(double east, double north, double radius) {
        return {km(east - radius, north), km(east, north + radius), km(east + radius, north), km(east, north - radius),
                km(east - radius, north)};
    }

    void SetUp() override {
        // The argument is evaluated before the node is added, so a size of 1 marks the second
        // node, the crossroads.
        for (const MapPoint position : {km(-40, 0), km(0, 0), km(30, 0), km(0, 30), km(0, -30)})
            map.node(position, map.content.network.nodes.size() == 1 ? "Midway" : "");
        // Lengths are tenths of a mile: 30 km are 18.6 miles, hence 186. This road is longer than
        // its 40 km because of the bend.
        map.road(1, 2, 270, "NE", "I-80", LimitedAccessClass);
        map.roadById(freeway).shape = {km(-40, 0), km(-20, 8), km(0, 0)};
        map.road(2, 3, 186, "IA", "I-80", TollClass);
        map.road(2, 4, 186, "NE", "US-81", PrimaryClass);
        map.road(2, 5, 186, "NE", "Farm Road", LocalClass);
        map.place("Westby", "NE", km(-40, 0), 68001);
        map.place("Easton", "IA", km(30, 0), 50001);
        // The large diamond begins at 335 - 300 = 35 km, just east of Easton. The small one lies
        // wholly inside it, and a ring within a ring is the isle.
        map.content.scenery = {.sea = {diamond(335, 0, 300), diamond(60, -15, 3)},
                               .lakes = {diamond(-25, -20, 5)},
                               .borders = {{km(20, -35), km(20, -5)}}};
        addToMap();
        start();

        settings.LandColor = land;
        settings.WaterColor = water;
        settings.UseTexturedBrush = false;
        // Without frame and scroll bars the map fills the full 800 by 600 pixels that the helpers
        // count on.
        window.setFrameShape(QFrame::NoFrame);
        window.ShowScrollBars(false);
        window.resize(800, 600);
        // MapRedraw follows every paint; a render alone says that it is generating.
        QObject::connect(&window, &CMapWnd::statusChanged, [this](StatusPane pane, const QString& text) {
            renders += pane == StatusPane::activity && text == "Generating...";
        });
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // 125 metres per pixel make the view 100 km wide, enough for the roads on either side.
        look(125);
    }

    /// Before the map is compiled.
    virtual void addToMap() {}

    // The rectangle is only 10 metres high, so its width alone decides the scale. At 125 metres
    // per pixel, half of 800 pixels is 50,000 metres.
    void look(int metresPerPixel, MapPoint centre = km(0, 0)) {
        const int half = window.view().widthPx * metresPerPixel / 2;
        window.ZoomToRect({centre.x - half, centre.y + 5, centre.x + half, centre.y - 5}, RectUnits::planeMetres);
        redraw();
    }

    // Events are processed at once so that the paint has happened when this returns.
    void redraw() {
        window.Refresh();
        QApplication::processEvents();
    }

    void routeTrip(const QString& from = "Westby, NE", const QString& to = "Easton, IA") {
        // A failed assertion leaves this helper but not the calling test, which runs on without a
        // trip.
        ASSERT_TRUE(engine.SetTripLocText(1, from) && engine.SetTripLocText(2, to) && engine.GenerateTrip());
        redraw();
    }

    QPoint pixelOf(MapPoint point) const { return window.transform().MapToClient(point); }

    /// What is on the screen, without asking for a paint.
    QImage screen() {
        QApplication::processEvents();
        return window.screen()->grabWindow(window.winId()).toImage();
    }
    // The offset is in pixels and is added after the conversion, so it stays the same at any
    // scale.
    QRgb colourAt(MapPoint point, QPoint offset = {}) { return screen().pixel(pixelOf(point) + offset); }

    int pixelsOf(QRgb colour, QRect area = {0, 0, 800, 600}) {
        // With four bytes per pixel the rows have no padding, so the image can be counted as one
        // run. The format's alpha byte is 0xFF, as in the colour constants above.
        const QImage image = screen().copy(area).convertToFormat(QImage::Format_RGB32);
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constBits());
        return int(std::count(pixels, pixels + image.width() * image.height(), colour));
    }

    CMapWnd window{engine};
    // Refers to the window's own settings, so it must be declared after the window.
    DisplaySettings& settings = window.settings();
    int renders = 0;
};

} // namespace cartavel

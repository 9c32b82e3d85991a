/*
 * Puts a real control on the screen so that tests can send it mouse events and compare the pixels
 * it paints. Setup writes the map and station files, initializes the control from them, shows it
 * and only then sets the view. Positions in pixels come from the window's current transform, so
 * those computed before a change of view no longer fit after it.
 */
#pragma once

#include "cartavel/control/control_state.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/view/view_transform.h"
#include "tests/cartavel/control/control_fixture.h"
#include "tests/cartavel/support/made_up_stations.h"

#include <QScreen>

namespace cartavel {

/// A control on the screen: 800 x 600 pixels of the two-state map, at 200 metres each, with four truck stops.
class ShownControlTest : public ControlTest {
protected:
    static constexpr QRgb land = 0xFFC0B78F;

    void SetUp() override {
        const QString folder = map.folder();
        writeMadeUpStations(
            folder,
            {{{.Facilities = 3, .FuelCards = 1, .position = map.along(200, 300), .Chain = 12}, {3.5F, 0.25F}},
             {{.Facilities = 1, .AffiliationFlags = 1, .position = map.along(500, 300), .Chain = 5}, {3, 0.25F}},
             {{.StatusFlags = 1, .position = map.along(800, 300), .Chain = 12}, {4, 0.25F}},
             {{.position = map.along(950, 300)}, {}}});
        control.SetDataPath(folder);
        ASSERT_TRUE(control.Initialize());
        // Bars, a legend or a frame would take pixels from the map, and a texture would keep plain
        // land from matching the one colour in land.
        for (const char* property : {"ShowStatusBar", "ShowScrollBars", "ShowLegendBox", "UseTexturedBrush"})
            control.put(property, false);
        window.setFrameShape(QFrame::NoFrame);
        control.resize(800, 600);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        look(200);
    }

    void look(int metresPerPixel) {
        const MapPoint centre = map.along(500);
        // Half the width of 800 pixels: at 200 metres each, 80,000 metres to either side. The
        // rectangle is only 10 metres high, so its width decides the scale.
        const int half = 400 * metresPerPixel;
        window.ZoomToRect({centre.x - half, centre.y + 5, centre.x + half, centre.y - 5}, RectUnits::planeMetres);
        picture();
    }

    /// Rendered anew.
    QImage picture() {
        control.Refresh();
        // The repaint has to be delivered before the grab, which reads what is on the screen.
        QApplication::processEvents();
        return control.screen()->grabWindow(control.winId()).toImage();
    }

    QPoint pixelOf(MapPoint point) const { return window.transform().MapToClient(point); }
    int latAt(QPoint pixel) const { return MicroDegrees::of(*window.transform().ClientToGeo(pixel)).latitude; }
    int lonAt(QPoint pixel) const { return MicroDegrees::of(*window.transform().ClientToGeo(pixel)).longitude; }

    /// These go through the window system's own path, which makes the double clicks and holds the buttons.
    void moveTo(QPoint pixel) { QTest::mouseMove(control.windowHandle(), pixel); }
    void click(QPoint pixel, Qt::KeyboardModifiers keys = {}) { drag(pixel, pixel, keys); }
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
        moveTo(from);
        QTest::mousePress(control.windowHandle(), Qt::LeftButton, keys, from);
        // A click is a drag that ends where it began, with no move between press and release.
        if (to != from)
            moveTo(to);
        QTest::mouseRelease(control.windowHandle(), Qt::LeftButton, keys, to);
    }

    TwoStateMap map;
    CMapWnd& window = *ControlState::of(control).map;
};

} // namespace cartavel

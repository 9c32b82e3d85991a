#include "cartavel/mapwnd/drawing/draw_tools.h"
#include "tests/cartavel/control/shown_control_fixture.h"

namespace cartavel {
namespace {

constexpr QRgb black = 0xFF000000;

class UserDrawingTest : public ShownControlTest {
protected:
    UserDrawingTest() {
        control.put("EnableUserDrawing", true);
        QObject::connect(&control, &CCartavel2::UserDrawDone, [this] { ++done; });
    }

    /// Drags between the first two pixels or, for a polygon or polyline, clicks them all, the last one twice.
    DrawObject draw(int mode, const QList<QPoint>& pixels) {
        control.put("UserDrawMode", mode);
        if (mode < udPoly) {
            drag(pixels[0], pixels[1]);
        } else {
            for (const QPoint pixel : pixels.first(pixels.size() - 1))
                click(pixel);
            moveTo(pixels.last());
            QTest::mouseDClick(control.windowHandle(), Qt::LeftButton, {}, pixels.last());
        }
        control.put("UserDrawMode", int(udSelect));
        return document.objects().back();
    }

    QPoint handle(const DrawObject& shape, int number) const {
        const QPoint point = shape->GetHandlePoint(number).toPoint();
        return pixelOf({point.x(), point.y()});
    }

    CUserDrawDocument& document = window.userDrawing();
    int done = 0;
};

TEST_F(UserDrawingTest, EveryToolDrawsAShapeThatCanBeSelectedMovedAndResized) {
    const struct {
        int mode, handles;
        QPoint onPen;
    } tools[] = {{udLine, 2, {230, 135}},    {udRect, 8, {220, 150}},    {udRoundRect, 9, {230, 150}},
                 {udCircle, 9, {140, 150}},  {udEllipse, 8, {230, 150}}, {udPoly, 3, {230, 165}},
                 {udPolyLine, 3, {230, 135}}};
    const QPoint shift(200, 20);
    for (const auto& [mode, handles, onPen] : tools) {
        SCOPED_TRACE(mode);
        done = 0;
        const DrawObject shape = draw(mode, {{200, 150}, {260, 120}, {260, 180}});
        EXPECT_GT(done, 0);
        ASSERT_EQ(shape->GetHandleCount(), handles);
        click({700, 50});
        EXPECT_EQ(document.onlySelected(), nullptr);
        EXPECT_EQ(picture().pixel(onPen), black);

        const QPoint first = handle(shape, 1);
        drag(onPen, onPen + shift);
        EXPECT_EQ(document.onlySelected(), shape);
        EXPECT_EQ(handle(shape, 1), first + shift);
        EXPECT_EQ(picture().pixel(onPen), land);

        const QPoint pulled = first + shift + QPoint(-15, -15);
        const QPoint other = handle(shape, handles > 3 ? 5 : 2);
        drag(first + shift + QPoint(2, 2), pulled);
        EXPECT_EQ(handle(shape, 1), pulled);
        EXPECT_EQ(handle(shape, handles > 3 ? 5 : 2), mode == udCircle ? other + QPoint(15, 15) : other);

        control.get("DeleteSelectedUserDrawItems");
        ASSERT_TRUE(document.objects().empty());
    }
}

TEST_F(UserDrawingTest, CaptionsMeasureCirclesAndPolylines) {
    look(100);
    const DrawObject circle = draw(udCircle, {{200, 150}, {230, 140}});
    EXPECT_EQ(circle->caption(false), "1.9mi");
    EXPECT_EQ(circle->caption(true), "3.0Km");
    drag(handle(circle, 9), {240, 120});
    EXPECT_EQ(circle->caption(true), "5.0Km");
    EXPECT_EQ(handle(circle, 9), QPoint(240, 120));
    EXPECT_EQ(draw(udPolyLine, {{400, 100}, {410, 100}, {420, 100}})->caption(false), "1.2mi");
}

TEST_F(UserDrawingTest, KeysAndNetsChangeTheSelection) {
    const DrawObject lower = draw(udRect, {{100, 100}, {200, 200}});
    const DrawObject upper = draw(udEllipse, {{150, 150}, {250, 250}});
    int renders = 0;
    QObject::connect(&window, &CMapWnd::statusChanged, [&](StatusPane pane, const QString& text) {
        renders += pane == StatusPane::activity && text == "Generating...";
    });
    click({700, 50});
    click({190, 190});
    EXPECT_EQ(document.onlySelected(), upper);
    click({120, 120}, Qt::ShiftModifier);
    EXPECT_EQ(document.selection().size(), 2);
    drag({50, 50}, {110, 110});
    EXPECT_EQ(document.onlySelected(), lower);

    const QPoint before = handle(lower, 1);
    drag({120, 120}, {420, 120}, Qt::ControlModifier);
    ASSERT_EQ(document.objects().size(), 3);
    EXPECT_EQ(handle(document.objects().back(), 1), before);
    EXPECT_EQ(handle(lower, 1), before + QPoint(300, 0));

    control.put("UserDrawMode", int(udRect));
    click({190, 240});
    EXPECT_EQ(document.objects().size(), 3);
    EXPECT_EQ(document.onlySelected(), upper);
    EXPECT_EQ(control.get("UserDrawMode"), int(udSelect));
    QApplication::processEvents();
    EXPECT_EQ(renders, 0);
}

TEST_F(UserDrawingTest, APolygonEndsOnItsFirstVertexOrWithItsDeletion) {
    control.put("UserDrawMode", int(udPoly));
    for (const QPoint pixel : {QPoint(100, 100), {200, 100}, {200, 200}})
        click(pixel);
    EXPECT_EQ(done, 0);
    click({100, 100});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(document.onlySelected()->GetHandleCount(), 3);

    control.put("UserDrawMode", int(udPoly));
    click({300, 100});
    control.get("DeleteUserDrawItems");
    click({400, 100});
    click({400, 100});
    EXPECT_TRUE(document.objects().empty());

    control.put("UserDrawMode", 8);
    drag({100, 100}, {200, 200});
    EXPECT_TRUE(document.objects().empty());
}

TEST_F(UserDrawingTest, SearchesFindWhatTheShapesHold) {
    expectCall("GetRdsInUserDrawSel", {0, out}, 1);
    const QPoint omega = pixelOf(map.along(930)), corner(15, 15);
    for (const auto& [mode, found] : {std::pair(udEllipse, 0), {udRoundRect, 0}, {udRect, 1}}) {
        control.get("DeleteUserDrawItems");
        draw(mode, {omega + corner, omega - corner});
        EXPECT_EQ(control.get("GetLocsInUserDrawSel", {0, out}), found) << mode;
    }
    draw(udCircle, {pixelOf(map.along(350)), pixelOf(map.along(370))});
    expectCall("GetRdsInUserDrawSel", {1, QVariantList{2}}, 1);

    // 2,000 metres north of Alpha: 1.24 miles.
    draw(udPolyLine, {pixelOf(map.along(30, 2000)), pixelOf(map.along(90, 2000))});
    expectCall("GetLocsInUserDrawSel", {1, 11, QVariantList{map.omega}}, 1);
    expectCall("GetLocsInUserDrawSel", {2, 14, QVariantList{map.omega, map.alpha}}, 1);
}

} // namespace
} // namespace cartavel

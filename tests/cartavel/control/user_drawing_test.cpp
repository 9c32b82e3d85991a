/*
 * Draws shapes on the shown map with the mouse, then selects, moves, resizes, copies, recolours
 * and deletes them, and searches for places and roads inside them. The fixture's draw sets a tool
 * mode, sends the mouse events and returns the newest object of the window's document. Tests
 * compare handle positions in pixels with the mouse's, and painted pixels with the plain land
 * colour. The last two tests go below the window: one drives the tools directly, the other stores
 * shapes in a stream and loads them again.
 */
#include "cartavel/mapwnd/drawing/draw_tools.h"
#include "tests/cartavel/control/shown_control_fixture.h"

#include <QBuffer>
#include <QDataStream>

namespace cartavel {
namespace {

class UserDrawingTest : public ShownControlTest {
protected:
    // Runs before SetUp, so user drawing is switched on while the control is not yet initialized.
    UserDrawingTest() {
        control.put("EnableUserDrawing", true);
        QObject::connect(&control, &CCartavel2::UserDrawDone, [this] { ++done; });
    }

    /// Drags between the first two pixels or, for a polygon or polyline, clicks them all, the last one twice.
    DrawObject draw(int mode, const QList<QPoint>& pixels) {
        control.put("UserDrawMode", mode);
        // Modes below udPoly take their shape from one drag; the others gather a vertex with each
        // click and end on a double click.
        if (mode < udPoly) {
            drag(pixels[0], pixels[1]);
        } else {
            for (const QPoint pixel : pixels.first(pixels.size() - 1))
                click(pixel);
            moveTo(pixels.last());
            QTest::mouseDClick(control.windowHandle(), Qt::LeftButton, {}, pixels.last());
        }
        // Back to selecting, or the next click or drag of the test would go to the drawing tool.
        control.put("UserDrawMode", int(udSelect));
        return document.objects().back();
    }

    QPoint handle(const DrawObject& shape, int number) const {
        // Handles are numbered from 1 and lie in map metres, so they are turned into pixels of the
        // present view.
        const QPoint point = shape->GetHandlePoint(number).toPoint();
        return pixelOf({point.x(), point.y()});
    }

    CUserDrawDocument& document = window.userDrawing();
    int done = 0;
};

TEST_F(UserDrawingTest, EveryToolDrawsAShapeThatCanBeSelectedMovedAndResized) {
    const struct {
        int mode, handles;
        // A pixel on the outline of the shape that draw makes from the three points below, away
        // from its handles. The line, for one, runs from (200, 150) to (260, 120) and has its
        // middle at (230, 135). The circle is centred on the press with the larger of 60 across
        // and 30 up as its radius, so it passes through (140, 150).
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
        // The pen keeps inside the box, where a curve's edge is all but black.
        EXPECT_LT(qGray(picture().pixel(onPen)), 8);

        const QPoint first = handle(shape, 1);
        drag(onPen, onPen + shift);
        EXPECT_EQ(document.onlySelected(), shape);
        EXPECT_EQ(handle(shape, 1), first + shift);
        // The place the shape has left must be painted as land again.
        EXPECT_EQ(picture().pixel(onPen), land);

        const QPoint pulled = first + shift + QPoint(-15, -15);
        const QPoint other = handle(shape, handles > 3 ? 5 : 2);
        // The handle is grabbed 2 pixels off its centre, and still ends exactly where the mouse is
        // released.
        drag(first + shift + QPoint(2, 2), pulled);
        EXPECT_EQ(handle(shape, 1), pulled);
        // Handle 5 lies opposite handle 1 and stays put while a box is resized. A circle grows
        // about its centre instead, so pulling one corner out by 15 pushes the opposite one out by
        // 15 too.
        EXPECT_EQ(handle(shape, handles > 3 ? 5 : 2), mode == udCircle ? other + QPoint(15, 15) : other);

        control.get("DeleteSelectedUserDrawItems");
        ASSERT_TRUE(document.objects().empty());
    }
}

TEST_F(UserDrawingTest, CaptionsMeasureCirclesAndPolylines) {
    look(100);
    // At 100 metres a pixel, 30 across and 10 up give a radius of 3,000 metres, the larger of the
    // two and not the diagonal.
    const DrawObject circle = draw(udCircle, {{200, 150}, {230, 140}});
    EXPECT_EQ(circle->caption(false), "1.9mi");
    EXPECT_EQ(circle->caption(true), "3.0Km");
    // Handle 9 follows the mouse in any direction and sets the true distance: 40 across and 30 up
    // make 50 pixels, or 5 kilometres.
    drag(handle(circle, 9), {240, 120});
    EXPECT_EQ(circle->caption(true), "5.0Km");
    EXPECT_EQ(handle(circle, 9), QPoint(240, 120));
    // A polyline's caption is its whole length: two pieces of 10 pixels make 2,000 metres, 1.24
    // miles.
    EXPECT_EQ(draw(udPolyLine, {{400, 100}, {410, 100}, {420, 100}})->caption(false), "1.2mi");
}

TEST_F(UserDrawingTest, KeysAndNetsChangeTheSelection) {
    const DrawObject lower = draw(udRect, {{100, 100}, {200, 200}});
    const DrawObject upper = draw(udEllipse, {{150, 150}, {250, 250}});
    int renders = 0;
    QObject::connect(&window, &CMapWnd::statusChanged, [&](StatusPane pane, const QString& text) {
        // Counts how often the map is generated anew. Working with shapes must not cause that, so
        // the count is still 0 at the end.
        renders += pane == StatusPane::activity && text == "Generating...";
    });
    click({700, 50});
    // This pixel lies in both shapes, and the one drawn later wins.
    click({190, 190});
    EXPECT_EQ(document.onlySelected(), upper);
    click({120, 120}, Qt::ShiftModifier);
    EXPECT_EQ(document.selection().size(), 2);
    // A net dragged from an empty spot replaces the selection. It need only touch a shape: this
    // one covers just a corner of the rectangle.
    drag({50, 50}, {110, 110});
    EXPECT_EQ(document.onlySelected(), lower);

    const QPoint before = handle(lower, 1);
    // With Ctrl held, the dragged object itself moves and a copy stays behind, added at the end of
    // the list.
    drag({120, 120}, {420, 120}, Qt::ControlModifier);
    ASSERT_EQ(document.objects().size(), 3);
    EXPECT_EQ(handle(document.objects().back(), 1), before);
    EXPECT_EQ(handle(lower, 1), before + QPoint(300, 0));

    control.put("UserDrawMode", int(udRect));
    // A click without a drag draws no rectangle. It selects what lies under it and puts the mode
    // back to selecting.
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
    // Clicking the first vertex closes the polygon without adding a fourth one, and reports the
    // end once.
    click({100, 100});
    EXPECT_EQ(done, 1);
    EXPECT_EQ(document.onlySelected()->GetHandleCount(), 3);

    control.put("UserDrawMode", int(udPoly));
    click({300, 100});
    // Deleting in the middle of a polygon ends it as well: the clicks that follow neither extend
    // the deleted shape nor leave a new one.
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
    // Omega is at the centre of each shape, yet only the rectangle finds it; an ellipse or a
    // rounded rectangle holds nothing for this search.
    for (const auto& [mode, found] : {std::pair(udEllipse, 0), {udRoundRect, 0}, {udRect, 1}}) {
        control.get("DeleteUserDrawItems");
        draw(mode, {omega + corner, omega - corner});
        EXPECT_EQ(control.get("GetLocsInUserDrawSel", {0, out}), found) << mode;
    }
    // The circle is centred on place 350 and reaches to 370, so it lies across road 2 alone.
    draw(udCircle, {pixelOf(map.along(350)), pixelOf(map.along(370))});
    expectCall("GetRdsInUserDrawSel", {1, QVariantList{2}}, 1);

    // 2,000 metres north of Alpha: 1.24 miles.
    draw(udPolyLine, {pixelOf(map.along(30, 2000)), pixelOf(map.along(90, 2000))});
    // Omega comes from the rectangle that the loop left in place. Alpha is 12.4 tenths of a mile
    // from the polyline, so a radius of 11 misses it and 14 reaches it.
    expectCall("GetLocsInUserDrawSel", {1, 11, QVariantList{map.omega}}, 1);
    expectCall("GetLocsInUserDrawSel", {2, 14, QVariantList{map.omega, map.alpha}}, 1);
}

TEST_F(UserDrawingTest, ColoursOfLineAndFillShowAtOnce) {
    const DrawObject box = draw(udRect, {{100, 100}, {200, 200}});
    draw(udLine, {{300, 100}, {400, 200}});
    EXPECT_EQ(picture().pixel(150, 150), land);
    // Unlike picture(), this asks for no refresh, so a colour shows only if the setter itself has
    // caused a repaint.
    const auto shown = [&](QPoint pixel) {
        QApplication::processEvents();
        return control.screen()->grabWindow(control.winId()).toImage().pixel(pixel);
    };
    // A plain field that is set first, so that the repaint caused by the fill colour already shows
    // the fill. Colours keep red in the low byte: 0x0000FF appears as the red pixel 0xFFFF0000.
    box->brushOn = true;
    box->SetFillColor(0x0000FF);
    EXPECT_EQ(shown({150, 150}), 0xFFFF0000);
    box->SetLineColor(0xFF0000);
    EXPECT_EQ(shown({100, 150}), 0xFF0000FF);
    // The round ends of a line stop at the corners that the mouse gave.
    click({700, 50});
    EXPECT_EQ(shown({302, 102}), 0xFF000000);
    EXPECT_EQ(shown({300, 100}), land);
}

TEST_F(UserDrawingTest, TheToolsCancelAndRepaintWhenAskedBy) {
    short mode = udPoly;
    // The bench refers to the local mode, so a tool that ends its work changes it here, where the
    // test can read it.
    ToolBench bench{document, mode};
    const std::vector<std::unique_ptr<CUserDrawTool>> tools = makeUserDrawTools(bench);
    const auto at = [&](QPoint pixel) {
        return ToolEvent{window.transform(), pixel, window.transform().ClientToMap(pixel), {}};
    };
    tools[udPoly]->OnButtonDown(at({100, 100}));
    tools[udPoly]->OnButtonDown(at({200, 100}));
    EXPECT_TRUE(tools[udPoly]->isDrawing());
    // Cancelling ends the drawing but keeps the polygon in the document.
    tools[udPoly]->OnCancel(at({200, 100}));
    EXPECT_FALSE(tools[udPoly]->isDrawing());
    EXPECT_EQ(mode, udSelect);
    ASSERT_EQ(document.objects().size(), 1);

    int repaints = 0;
    // The earlier handler is kept and called from the new one, so the window still hears of each
    // update while the test counts those with hint 1 for the polygon.
    const auto repaint = document.onUpdate;
    document.onUpdate = [&](int hint, const CDrawObj* object) {
        repaints += hint == 1 && object == document.objects().front().get();
        repaint(hint, object);
    };
    for (const int each : {int(udSelect), int(udLine), int(udPoly)})
        tools[each]->OnEditProperties(at({100, 100}));
    EXPECT_EQ(repaints, 1);
    mode = udRect;
    // Cancelling goes back to selecting even when nothing is being drawn.
    tools[udRect]->OnCancel(at({100, 100}));
    EXPECT_EQ(mode, udSelect);
}

TEST(DrawObject, StoresAndReadsBackEveryField) {
    CUserDrawDocument document;
    auto circle = std::make_shared<CDrawRect>(CDrawRect::circle, QPointF(1000, 2000));
    // From the centre at (1000, 2000) this is 3,000 across and 1,000 up, so the radius is 3,000
    // metres, as the caption confirms after loading.
    circle->MoveHandleTo(1, {4000, 3000});
    circle->pen = {.style = 2, .widthX = 5, .widthY = 4, .colour = 0x123456};
    circle->brushOn = true;
    circle->brush = {.style = 2, .colour = 0xABCDEF, .hatch = 4};
    auto polygon = std::make_shared<CDrawPoly>(CDrawPoly::polygon, MapPoint{-5, 7});
    for (int vertex = 1; vertex <= 11; ++vertex)
        polygon->AppendVertex({vertex * 100, vertex % 3 * -50});
    polygon->penOn = false;

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Both shapes go into one stream with nothing between them, so each load must consume exactly
    // its own bytes for the next to start right. The check for the end of the stream covers the
    // last one.
    storeDrawObject(out, *circle);
    storeDrawObject(out, *polygon);
    QDataStream in(bytes);
    const auto readCircle = std::dynamic_pointer_cast<CDrawRect>(loadDrawObject(in));
    const auto readPolygon = std::dynamic_pointer_cast<CDrawPoly>(loadDrawObject(in));
    ASSERT_TRUE(readCircle && readPolygon);
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(readCircle->shape(), CDrawRect::circle);
    EXPECT_EQ(readCircle->caption(true), "3.0Km");
    for (int handle = 1; handle <= 8; ++handle)
        EXPECT_EQ(readCircle->GetHandlePoint(handle), circle->GetHandlePoint(handle)) << handle;
    EXPECT_EQ(std::tie(readCircle->pen.style, readCircle->pen.widthX, readCircle->pen.widthY, readCircle->pen.colour),
              std::tuple(2, 5, 4, 0x123456U));
    EXPECT_EQ(std::tie(readCircle->brushOn, readCircle->brush.style, readCircle->brush.colour, readCircle->brush.hatch),
              std::tuple(true, 2, 0xABCDEFU, 4));
    EXPECT_EQ(readPolygon->kind(), CDrawPoly::polygon);
    EXPECT_EQ(readPolygon->vertices(), polygon->vertices());
    EXPECT_FALSE(readPolygon->penOn);
    EXPECT_FALSE(readPolygon->brushOn);

    // Cut short, or with a kind or a count that no shape has, it is refused.
    for (const qsizetype length : {qsizetype(3), qsizetype(60), bytes.size() - 1}) {
        QDataStream shortened(bytes.first(length));
        // The second load runs only if the first succeeds, so a cut in either record makes this
        // false.
        const bool both = loadDrawObject(shortened) && loadDrawObject(shortened);
        EXPECT_FALSE(both) << length;
    }
    // The kind, a circle's shape and the polygon's count.
    for (const auto& [at, value] : {std::pair(0, 7), {56, 9}, {124, 0}}) {
        // A fresh copy each time, so that a single byte is wrong and the refusal can be put down
        // to it.
        QByteArray spoilt = bytes;
        spoilt[at] = char(value);
        QDataStream broken(spoilt);
        const bool both = loadDrawObject(broken) && loadDrawObject(broken);
        EXPECT_FALSE(both) << at;
    }
}

} // namespace
} // namespace cartavel

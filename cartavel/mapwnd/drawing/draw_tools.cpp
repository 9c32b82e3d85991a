/*
 * Turns mouse events into edits of the drawn shapes, with one tool object for each drawing mode.
 * The tools share a bench with the document, the mode, the cursor and the selection net, while the
 * state of a drag stays in the tool that began it. The shape tool builds on the selecting tool and
 * sizes a new shape through the same handle drag. The polygon tool works across several clicks
 * instead, and hands the mode back to selecting when the drawing ends.
 */
#include "cartavel/mapwnd/drawing/draw_tools.h"

#include "cartavel/mapwnd/view/view_transform.h"

namespace cartavel {
namespace {

// Takes the bounds of all four corners, so the result covers the pixels even where the transform
// turns the view. The added metre gives a single point an area, as QRectF finds no intersection
// with a rectangle of zero width or height.
QRectF groundUnder(QRect pixels, const CViewTransform& transform) {
    QPolygonF corners;
    for (const QPoint corner : {pixels.topLeft(), pixels.topRight(), pixels.bottomLeft(), pixels.bottomRight()})
        corners.append(planePoint(transform.ClientToMap(corner)));
    return corners.boundingRect().adjusted(0, 0, 1, 1);
}

/// Selects, moves and resizes. The container may delete shapes in mid-drag, so it holds on to none.
class CUserSelectTool : public CUserDrawTool {
public:
    using CUserDrawTool::CUserDrawTool;

    void OnButtonDown(const ToolEvent& event) override {
        CUserDrawDocument& document = bench_.document;
        const bool adding = event.keys & Qt::ShiftModifier;
        // A handle goes before any shape under the mouse, so the selected shape can be resized
        // even where another one overlaps it.
        startDrag(event, handleAt(event));
        if (handle_ != 0)
            return;
        if (const DrawObject object = objectAt(event)) {
            // A press on a shape that is already selected leaves the selection as it is, so a drag
            // can move several shapes together. Cloning comes after this, when the pressed shape
            // belongs to the selection.
            if (!document.IsDrawObjectSelected(object))
                document.SelectDrawObject(object, adding);
            if (event.keys & Qt::ControlModifier)
                document.CloneSelection();
        } else {
            if (!adding)
                document.clearSelection();
            bench_.net = QRect(event.pixel, event.pixel);
        }
    }

    void OnMouseMove(const ToolEvent& event) override {
        const bool dragging = downPixel_ && event.buttonHeld;
        const QPointF point = planePoint(event.point);
        const DrawObject sized = bench_.document.onlySelected();
        // The net is tested first because its drag has handle 0 too; with Shift held the old
        // selection remains, and the next branch would move it.
        if (dragging && bench_.net) {
            bench_.net = QRect::span(*downPixel_, event.pixel);
        } else if (dragging && handle_ == 0) {
            // Each move adds only the step since the last one: a drag from x 100 over 130 to 150
            // shifts the shapes by 30, then by 20.
            for (const DrawObject& object : bench_.document.selection())
                object->moveBy(point - lastPoint_);
        } else if (dragging && sized && handle_ <= sized->GetHandleCount()) {
            // The selection can change between press and move, so the handle was checked against
            // the shape that is selected now.
            sized->MoveHandleTo(handle_, point);
            bench_.cursor = sized->GetHandleCursor(handle_);
        } else {
            const int handle = handleAt(event);
            // A handle other than 0 can come only from a sole selected shape, so `sized` is not
            // null here.
            bench_.cursor = handle != 0 ? sized->GetHandleCursor(handle) : Qt::ArrowCursor;
        }
        lastPoint_ = point;
    }

    void OnButtonUp(const ToolEvent& event) override {
        if (const std::optional<QRect> net = std::exchange(bench_.net, std::nullopt))
            bench_.document.SelectDrawObjectsInRect(groundUnder(*net, event.transform));
        downPixel_.reset();
    }

    // Qt sends this in place of the second press, so no drag starts and a move before the next
    // release only updates the cursor.
    void OnDoubleClick(const ToolEvent& event) override {
        if (event.keys & Qt::ShiftModifier)
            bench_.document.DeselectDrawObject(objectAt(event));
        else if (const DrawObject object = bench_.document.onlySelected())
            object->OnDoubleClick();
    }

    void OnEditProperties(const ToolEvent& /*event*/) override {
        if (const DrawObject object = bench_.document.onlySelected())
            object->Invalidate();
    }

protected:
    /// Of a handle of the selected shape or, for handle 0, of the whole selection.
    void startDrag(const ToolEvent& event, int handle) {
        downPixel_ = event.pixel;
        lastPoint_ = planePoint(event.point);
        handle_ = handle;
    }

    // An empty `downPixel_` equals no pixel, so a release without a press of this tool before it,
    // as after a double click, is no click.
    bool isClick(const ToolEvent& release) const { return downPixel_ == release.pixel; }

private:
    int handleAt(const ToolEvent& event) const {
        const DrawObject object = bench_.document.onlySelected();
        return object ? object->HitTestHandle(event.pixel, event.transform) : 0;
    }

    DrawObject objectAt(const ToolEvent& event) const {
        // Enough to hit a line anywhere on its pen.
        constexpr QPoint reach(3, 3);
        return bench_.document.ObjectAt(groundUnder({event.pixel - reach, event.pixel + reach}, event.transform));
    }

    std::optional<QPoint> downPixel_;
    QPointF lastPoint_;
    int handle_ = 0;
};

/// Makes a shape of no size and drags its first handle. A mere click selects instead, and ends the mode.
class CUserShapeTool final : public CUserSelectTool {
public:
    CUserShapeTool(ToolBench& bench, CDrawRect::Shape shape) : CUserSelectTool(bench), shape_(shape) {}

    void OnButtonDown(const ToolEvent& event) override {
        bench_.document.Add(std::make_shared<CDrawRect>(shape_, planePoint(event.point)));
        // The drag, and the removal after a click, reach the new shape through the selection, so
        // both rely on `Add` leaving it as the only one selected.
        startDrag(event, 1);
    }

    void OnMouseMove(const ToolEvent& event) override {
        CUserSelectTool::OnMouseMove(event);
        bench_.cursor = Qt::CrossCursor;
    }

    void OnButtonUp(const ToolEvent& event) override {
        if (isClick(event)) {
            // The shape of no size has to go first, or the search under the mouse could find it.
            // The press is then replayed as a selecting one, and the release below completes it.
            // After a real drag the mode stays, ready for another shape.
            bench_.document.removeSelected();
            CUserSelectTool::OnButtonDown(event);
            bench_.mode = udSelect;
        }
        CUserSelectTool::OnButtonUp(event);
    }

    void OnDoubleClick(const ToolEvent& /*event*/) override {}
    void OnEditProperties(const ToolEvent& /*event*/) override {}

private:
    CDrawRect::Shape shape_;
};

/// Sets a vertex at each click, or all along a drag. The last vertex follows the mouse until the drawing ends.
class CUserPolyTool final : public CUserDrawTool {
public:
    CUserPolyTool(ToolBench& bench, CDrawPoly::Kind kind) : CUserDrawTool(bench), kind_(kind) {}

    void OnButtonDown(const ToolEvent& event) override {
        std::shared_ptr<CDrawPoly> shape = inProgress_.lock();
        if (!shape) {
            inProgress_ = shape = std::make_shared<CDrawPoly>(kind_, event.point);
            bench_.document.Add(shape);
        } else if (event.point == shape->vertices().front()) {
            // Drops the vertex that follows the mouse. Two clicks on the same spot leave one
            // vertex, too few to keep; after clicks on A, B and A again, A and B remain.
            shape->dropLastVertex();
            if (shape->vertices().size() < 2)
                bench_.document.Remove(shape);
            finish();
            return;
        }
        // A metre away, or it would be dropped as a repeat.
        shape->AppendVertex({event.point.x + 1, event.point.y});
    }

    void OnMouseMove(const ToolEvent& event) override {
        bench_.cursor = Qt::CrossCursor;
        const std::shared_ptr<CDrawPoly> shape = inProgress_.lock();
        if (shape && event.buttonHeld)
            shape->AppendVertex(event.point);
        else if (shape)
            shape->MoveHandleTo(shape->GetHandleCount(), planePoint(event.point));
    }

    // The first click of the pair has already set a vertex and a follower. With a click at (500,
    // 200) the follower is (501, 200), or (500, 200) once the mouse has moved there, and it is
    // dropped. A follower further off stays as a vertex, and two vertices are never reduced to
    // one.
    void OnDoubleClick(const ToolEvent& /*event*/) override {
        if (const std::shared_ptr<CDrawPoly> shape = inProgress_.lock(); shape && shape->vertices().size() > 2) {
            const MapPoint last = shape->vertices().back();
            const MapPoint before = shape->vertices().end()[-2];
            if (last == before || last == MapPoint{before.x + 1, before.y})
                shape->dropLastVertex();
        }
        finish();
    }

    void OnCancel(const ToolEvent& /*event*/) override { finish(); }

    bool isDrawing() const override { return !inProgress_.expired(); }

private:
    // Lets go of the shape only; the document still holds it.
    void finish() {
        inProgress_.reset();
        bench_.mode = udSelect;
    }

    CDrawPoly::Kind kind_;
    /// The container may delete it; the next click then starts another.
    std::weak_ptr<CDrawPoly> inProgress_;
};

} // namespace

std::vector<std::unique_ptr<CUserDrawTool>> makeUserDrawTools(ToolBench& bench) {
    std::vector<std::unique_ptr<CUserDrawTool>> tools;
    tools.push_back(std::make_unique<CUserSelectTool>(bench));
    // The position in the vector is the mode's number, so this order must follow `UserDrawMode`
    // and not `CDrawRect::Shape`: `udCircle` is 4, and the circle tool lands at index 4.
    for (const CDrawRect::Shape shape :
         {CDrawRect::line, CDrawRect::rectangle, CDrawRect::roundRectangle, CDrawRect::circle, CDrawRect::ellipse})
        tools.push_back(std::make_unique<CUserShapeTool>(bench, shape));
    for (const CDrawPoly::Kind kind : {CDrawPoly::polygon, CDrawPoly::polyline})
        tools.push_back(std::make_unique<CUserPolyTool>(bench, kind));
    return tools;
}

} // namespace cartavel

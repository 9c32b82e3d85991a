/*
 * Passes the mouse events of one window to the tool of the current mode, and paints the shapes
 * with their handles and captions. The mode lives in the engine's data, so a change made there
 * picks another tool at the next event, and a tool that ends its drawing writes back to the same
 * place.
 */
#include "cartavel/mapwnd/drawing/drawing_board.h"

#include "cartavel/mapwnd/overlays/overlays.h"
#include "cartavel/mapwnd/render/map_model.h"
#include "cartavel/routing/map_engine.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace cartavel {

// The tools keep a reference to `bench_`, and the bench one to `document`, so the members must
// stay declared in that order.
DrawingBoard::DrawingBoard(QWidget& viewport, MapModel& model, Overlays& overlays)
    : viewport_(viewport), model_(model),
      overlays_(overlays), bench_{document, model.engine.data().UserDrawModeSetting},
      tools_(makeUserDrawTools(bench_)) {
    // A shape may lie anywhere once it has moved; the map under the overlays is cached, so a repaint is cheap.
    document.onUpdate = [this](int /*hint*/, const CDrawObj* /*object*/) { overlays_.repaintAround(viewport_.rect()); };
}

CUserDrawTool* DrawingBoard::FindUserDrawTool() const {
    // The mode comes from outside and may hold any short; with eight tools, -1 and 8 both give
    // null.
    return bench_.mode >= 0 && bench_.mode < std::ssize(tools_) ? tools_[bench_.mode].get() : nullptr;
}

bool DrawingBoard::isDrawing() const {
    return FindUserDrawTool() && FindUserDrawTool()->isDrawing();
}

void DrawingBoard::draw(QPainter& painter, const CViewTransform& transform) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const DrawObject& object : document.objects())
        object->Draw(painter, transform);
    // Handles are for editing, so a painter on another device gets the shapes and captions without
    // them.
    if (model_.settings.EnableUserDrawing && painter.device() == &viewport_) {
        for (const DrawObject& object : document.selection())
            object->DrawHandles(painter, transform);
    }
    // A second pass, so that no shape covers the caption of an earlier one.
    for (const DrawObject& object : document.objects())
        object->drawCaption(painter, transform, model_.engine.Kilometers);
    painter.restore();
}

void DrawingBoard::handle(const QMouseEvent& event, const CViewTransform& transform) {
    CUserDrawTool* tool = FindUserDrawTool();
    if (!tool)
        return;
    // On a release Qt no longer counts the released button as held, so the check below is limited
    // to moves; otherwise the net would be gone before `OnButtonUp` could select with it.
    const ToolEvent mouse{transform, event.pos(), transform.ClientToMap(event.pos()), event.modifiers(),
                          event.buttons().testFlag(Qt::LeftButton)};
    // A drag that a change of mode cut short must not leave its net behind.
    if (!mouse.buttonHeld && event.type() == QEvent::MouseMove)
        bench_.net.reset();
    switch (event.type()) {
    case QEvent::MouseButtonPress: tool->OnButtonDown(mouse); break;
    case QEvent::MouseButtonRelease: tool->OnButtonUp(mouse); break;
    case QEvent::MouseButtonDblClick: tool->OnDoubleClick(mouse); break;
    default: tool->OnMouseMove(mouse); break;
    }

    if (viewport_.cursor().shape() != bench_.cursor)
        viewport_.setCursor(bench_.cursor);
    overlays_.setRubberBand(bench_.net);
    // Moving the mouse idly changes no shape, so it costs no repaint.
    if (event.type() != QEvent::MouseMove || mouse.buttonHeld || tool->isDrawing())
        overlays_.repaintAround(viewport_.rect());
}

} // namespace cartavel

#pragma once

#include "cartavel/mapwnd/drawing/draw_document.h"

#include <QRect>

namespace cartavel {

enum UserDrawMode : short { udSelect, udLine, udRect, udRoundRect, udCircle, udEllipse, udPoly, udPolyLine };

/// A mouse event as the tools see it.
struct ToolEvent {
    const CViewTransform& transform;
    QPoint pixel;
    MapPoint point;
    Qt::KeyboardModifiers keys;
    bool buttonHeld = false;
};

/// What the tools of one window work on.
struct ToolBench {
    CUserDrawDocument& document;
    /// The tools return it to `udSelect` when a drawing ends.
    short& mode;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    /// The pixels being selected by dragging.
    std::optional<QRect> net;
};

/// What the left button does in one drawing mode.
class CUserDrawTool {
public:
    explicit CUserDrawTool(ToolBench& bench) : bench_(bench) {}
    virtual ~CUserDrawTool() = default;

    virtual void OnButtonDown(const ToolEvent& event) = 0;
    virtual void OnMouseMove(const ToolEvent& event) = 0;
    virtual void OnButtonUp(const ToolEvent& /*event*/) {}
    virtual void OnDoubleClick(const ToolEvent& /*event*/) {}
    /// The window calls neither of these two; a container of the tools may.
    virtual void OnEditProperties(const ToolEvent& /*event*/) {}
    virtual void OnCancel(const ToolEvent& /*event*/) { bench_.mode = udSelect; }
    /// True while a shape waits for more clicks.
    virtual bool isDrawing() const { return false; }

protected:
    ToolBench& bench_;
};

/// One for each mode, in their order.
std::vector<std::unique_ptr<CUserDrawTool>> makeUserDrawTools(ToolBench& bench);

} // namespace cartavel

#pragma once

#include "cartavel/mapwnd/drawing/draw_tools.h"
#include "cartavel/mapwnd/extensions.h"

class QWidget;

namespace cartavel {

class Overlays;
struct MapModel;

/// Joins one window's drawn shapes and drawing tools to its mouse and its paints.
class DrawingBoard final : public UserDrawing {
public:
    DrawingBoard(QWidget& viewport, MapModel& model, Overlays& overlays);

    void draw(QPainter& painter, const CViewTransform& transform) override;
    void handle(const QMouseEvent& event, const CViewTransform& transform) override;
    bool isDrawing() const override;

    CUserDrawDocument document;

private:
    /// Null while `UserDrawMode` is no mode.
    CUserDrawTool* FindUserDrawTool() const;

    QWidget& viewport_;
    MapModel& model_;
    Overlays& overlays_;
    ToolBench bench_;
    std::vector<std::unique_ptr<CUserDrawTool>> tools_;
};

} // namespace cartavel

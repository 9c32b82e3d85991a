#pragma once

#include "cartavel/mapwnd/overlays/legend_picture.h"
#include "cartavel/mapwnd/render/render_frame.h"

namespace cartavel {

/// Draws the maps of one window, with a team of painting threads of its own, which it hands down to the layers in the
/// frame of each render.
class Renderer {
public:
    explicit Renderer(PaintingLimits limits = {}) : team_(limits) {}

    /// Draws the map of a refreshed view, in its pixels. The legend and the other overlays are no part of it.
    void RenderMap(QPainter& painter, MapModel& model, const MapView& view, RenderOptions options = {});

    /// For what is drawn over the map in the same way.
    PaintingTeam& team() { return team_; }

private:
    PaintingTeam team_;
};

LegendPicture legendOf(MapModel& model, const MapView& view, double pixelRatio);

/// The user's shapes and the colour scale, which lie over the map on paper as on the screen.
void drawAnnotations(QPainter& painter, const MapModel& model, const MapView& view);

} // namespace cartavel

#pragma once

#include "cartavel/mapwnd/overlays/legend_picture.h"
#include "cartavel/mapwnd/render/render_frame.h"

namespace cartavel {

/// Draws the map of a refreshed view, in its pixels. The legend and the other overlays are no part of it.
void RenderMap(QPainter& painter, MapModel& model, const MapView& view, RenderOptions options = {});

LegendPicture legendOf(MapModel& model, const MapView& view, double pixelRatio);

/// The user's shapes and the colour scale, which lie over the map on paper as on the screen.
void drawAnnotations(QPainter& painter, const MapModel& model, const MapView& view);

} // namespace cartavel

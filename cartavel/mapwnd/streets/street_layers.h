#pragma once

#include "cartavel/mapwnd/render/render_frame.h"

namespace cartavel {

struct RoadLinkRecord;

/// Parks, airports and other named areas.
class StreetAreaLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
    bool showsWhileTracking() const override { return true; }
};

class StreetWaterLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
    bool showsWhileTracking() const override { return true; }
};

/// The streets with their shields. Their names go to the label layer.
class StreetLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
    bool showsWhileTracking() const override { return true; }
};

/// The street data's points of interest, down from the regional levels: icons close up, else dots.
class PointFeatureLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
};

/// Draws links over a finished map in the highlight colour, with their names, with the renderer's team.
void drawStreetHighlight(QPainter& painter, PaintingTeam& team, MapModel& model, const MapView& view,
                         std::span<const RoadLinkRecord> links);

} // namespace cartavel

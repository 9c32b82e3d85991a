#pragma once

#include "cartavel/mapwnd/render/render_frame.h"

namespace cartavel {

/// Sea, islands, lakes and rivers, on a ground that is filled with `land`.
void drawAreas(const RenderFrame& frame, const QBrush& land);

class AreaLayer : public MapLayer {
    void render(RenderFrame& frame) const override { drawAreas(frame, frame.resources.land); }
    bool showsWhileTracking() const override { return true; }
};

class BorderLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
    bool showsWhileTracking() const override { return true; }
};

/// The trips' routes as broad bands, which the roads are drawn over.
class RouteLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
    bool showsWhileTracking() const override { return true; }
};

class RoadLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
};

/// Meridians and parallels.
class GraticuleLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
};

class PlaceLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
};

class StopLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
};

/// The labels that the layers below have asked for, and road shields in the room that they leave.
class LabelLayer : public MapLayer {
    void render(RenderFrame& frame) const override;
};

class ValueLayer : public MapLayer {
    void render(RenderFrame& frame) const override {
        if (ValueMap* values = frame.model.extensions.values)
            values->draw(frame);
    }
};

/// Those of the placed objects that have one layer number.
class ObjectLayer : public MapLayer {
public:
    explicit ObjectLayer(int number) : number_(number) {}

private:
    void render(RenderFrame& frame) const override {
        if (PlacedObjects* objects = frame.model.extensions.objects)
            objects->draw(frame, number_);
    }

    int number_;
};

} // namespace cartavel

/*
 * Paints a map by running one of two fixed stacks of layers, bottom sheet first, over a single
 * RenderFrame. RenderMap marks the trips' roads, builds the frame, reserves the legend's place,
 * loads the street cells and fills the ground before the first layer runs. The layers are const
 * and shared by all renders, so what one leaves for those above it goes into the frame. The legend
 * and the annotations come from separate calls.
 */
#include "cartavel/mapwnd/render/renderer.h"

#include "cartavel/mapwnd/layers/layers.h"
#include "cartavel/mapwnd/streets/street_layers.h"
#include "cartavel/mapwnd/streets/streets_in_view.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/map_engine.h"

namespace cartavel {
namespace {

using LayerStack = std::vector<std::unique_ptr<const MapLayer>>;

template <class... Layers>
LayerStack stackOf(Layers... layers) {
    // Pushed one by one, since an initializer list would have to copy the unique pointers. The
    // comma fold runs from left to right, so the order of the arguments is the order of painting.
    LayerStack stack;
    (stack.push_back(std::make_unique<Layers>(layers)), ...);
    return stack;
}

/// From the bottom up.
const LayerStack& mapLayers() {
    static const LayerStack stack =
        stackOf(ObjectLayer(-1), AreaLayer(), ValueLayer(), BorderLayer(), ObjectLayer(0), RouteLayer(), RoadLayer(),
                GraticuleLayer(), ObjectLayer(1), PlaceLayer(), StopLayer(), PointFeatureLayer(), ObjectLayer(2),
                ObjectLayer(3), LabelLayer());
    return stack;
}

// Here the routes lie over the roads and places, while in mapLayers they lie under both.
const LayerStack& streetLayers() {
    static const LayerStack stack =
        stackOf(StreetAreaLayer(), ObjectLayer(-1), StreetWaterLayer(), ValueLayer(), ObjectLayer(0), StreetLayer(),
                ObjectLayer(1), RoadLayer(), GraticuleLayer(), PlaceLayer(), RouteLayer(), StopLayer(),
                PointFeatureLayer(), ObjectLayer(2), ObjectLayer(3), LabelLayer());
    return stack;
}

} // namespace

void Renderer::RenderMap(QPainter& painter, MapModel& model, const MapView& view, RenderOptions options) {
    model.routes.MarkRouteRoads(model.CurrentTripIndex);
    RenderFrame frame(painter, team_, model, view, options);
    // Must come before the layers, which may place labels as they run.
    if (!options.legend.isEmpty())
        frame.labels.take(options.legend);
    if (frame.level == streetLevel)
        frame.streetCells = loadStreetCells(model, view);
    painter.fillRect(frame.bounds, frame.resources.land);
    for (const auto& layer : frame.level == streetLevel ? streetLayers() : mapLayers()) {
        if (options.ThumbTracking && !layer->showsWhileTracking())
            continue;
        wakeBandPainters(team_, painter);
        // Keeps a layer's pen, brush and hints from reaching the next one.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        layer->render(frame);
        painter.restore();
    }
}

LegendPicture legendOf(MapModel& model, const MapView& view, double pixelRatio) {
    const LegendFacts facts{view.state(), view.DisplayLevel(), model.engine.GetCurrentTrip() - 1,
                            model.engine.GetTripMiles(), model.engine.Kilometers};
    return BuildLegend(model.settings, DrawingResources(model.settings), facts, pixelRatio);
}

void drawAnnotations(QPainter& painter, const MapModel& model, const MapView& view) {
    const auto [objects, values, drawing] = model.extensions;
    if (drawing)
        drawing->draw(painter, view.transform());
    // Without values the scale is still drawn, with a default range.
    if (model.showsFuelPrices() || model.settings.ShowUserGradientMap)
        DrawColourScale(painter, view.pixelSize().height(), values ? values->range() : ValueRange());
}

} // namespace cartavel

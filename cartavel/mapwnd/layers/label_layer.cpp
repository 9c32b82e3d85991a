#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/labels/label_grid.h"
#include "cartavel/mapwnd/labels/shield_spots.h"

#include <algorithm>

namespace cartavel {
namespace {

void PlaceRoadShields(RenderFrame& frame, LabelGrid& grid) {
    const RoadLabels& labels = frame.model.roadLabels;
    std::vector<int> routes;
    for (const auto& [route, points] : frame.routePoints)
        routes.push_back(route);
    // A route's own number depends on what was drawn earlier, so it must not decide who gets a spot.
    std::ranges::sort(routes, {}, [&](int route) {
        const RoadLabel& label = labels.ofRoute(route);
        const QPoint first = frame.routePoints[route].front();
        return std::tuple(label.kind, label.number, QStringView(label.text), first.x(), first.y());
    });

    const ShieldArt& art = frame.resources.shields;
    for (const int route : routes) {
        const RoadLabel& label = labels.ofRoute(route);
        for (const auto& spots : shieldSpots(frame.routePoints[route], label.kind, frame.level, frame.bounds.size())) {
            const auto spot =
                std::ranges::find_if(spots, [&](QPoint at) { return grid.claim(art.footprint(label, at)); });
            if (spot != spots.end())
                art.DrawShield(frame.painter, label, *spot, frame.settings.TextColor);
        }
    }
}

} // namespace

void LabelLayer::render(RenderFrame& frame) const {
    LabelGrid grid(frame.bounds.size());
    for (const QRect dot : frame.dots)
        grid.mark(dot);
    for (const PlacedLabel& label : frame.labels.Place()) {
        grid.mark(label.position.bounds);
        label.drawable->Paint(frame.painter, label.text, label.position.centre, label.position.angle);
    }
    PlaceRoadShields(frame, grid);
}

} // namespace cartavel

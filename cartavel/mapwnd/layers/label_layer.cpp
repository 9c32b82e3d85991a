#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/labels/label_grid.h"
#include "cartavel/mapwnd/labels/shield_spots.h"
#include "cartavel/mapwnd/render/banded_painting.h"

#include <algorithm>

namespace cartavel {
namespace {

struct WantedShields {
    const RoadLabel* label;
    QPoint firstPoint;
    std::vector<std::vector<QPoint>> spots;
};

struct Shield {
    const RoadLabel* label;
    QPoint centre;
    double textWidth;
    QRect footprint;
};

/// The routes' shields, in the room that `grid` leaves.
std::vector<Shield> PlaceRoadShields(const RenderFrame& frame, LabelGrid& grid) {
    // Sorting a route's points takes long where it runs across the view: the routes are shared out.
    std::vector<WantedShields> routes;
    std::vector<const std::vector<QPoint>*> pointsOf;
    for (const auto& [route, points] : frame.routePoints) {
        routes.push_back({&frame.model.roadLabels.ofRoute(route), points.empty() ? QPoint() : points.front(), {}});
        pointsOf.push_back(&points);
    }
    frame.team.share(int(routes.size()), [&](int index) {
        routes[index].spots =
            shieldSpots(*pointsOf[index], routes[index].label->kind, frame.level, frame.bounds.size());
    });
    std::erase_if(routes, [](const WantedShields& route) { return route.spots.empty(); });
    // A route's index depends on what was drawn earlier, so it must not decide who gets a spot.
    std::ranges::sort(routes, {}, [](const WantedShields& route) {
        return std::tuple(route.label->kind, route.label->number, route.firstPoint.x(), route.firstPoint.y());
    });

    std::vector<Shield> shields;
    const ShieldArt& art = frame.resources.shields;
    for (const WantedShields& route : routes) {
        const QRect footprint = art.footprint(*route.label, {});
        const double textWidth = art.textWidth(*route.label);
        for (const std::vector<QPoint>& spots : route.spots) {
            const auto spot =
                std::ranges::find_if(spots, [&](QPoint at) { return grid.claim(footprint.translated(at)); });
            if (spot != spots.end())
                shields.push_back({route.label, *spot, textWidth, footprint.translated(*spot)});
        }
    }
    return shields;
}

} // namespace

void LabelLayer::render(RenderFrame& frame) const {
    // The labels' and shields' places depend on no pixel, so both are painted in one go, the shields over the labels.
    constexpr int bandsEachThread = 4;
    LabelGrid grid(frame.bounds.size());
    if (!frame.options.legend.isEmpty())
        grid.mark(frame.options.legend);
    for (const QRect dot : frame.dots)
        grid.mark(dot);
    const std::vector<PlacedLabel> labels = frame.labels.Place(frame.team);
    for (const PlacedLabel& label : labels)
        grid.mark(label.position.bounds);
    const std::vector<Shield> shields = PlaceRoadShields(frame, grid);
    const ShieldArt& art = frame.resources.shields;
    paintInUnclippedBands(
        frame.team, frame.painter,
        [&](QPainter& painter, PaintingBand band) {
            // Only the band's rows of its copy go back, so the letters are blended there alone: a glyph's pixels are
            // the same with a clip and without, unlike those of the shields' thin outlines.
            if (band.top != PaintingBand().top)
                painter.setClipRect(QRect(0, band.top, painter.device()->width(), band.bottom - band.top));
            paintPlacedLabels(painter, band, labels);
            painter.setClipping(false);
            for (const Shield& shield : shields) {
                if (band.touches(shield.footprint.top(), shield.footprint.bottom(), shield.footprint.height()))
                    art.DrawShield(painter, *shield.label, shield.centre, frame.settings.TextColor, shield.textWidth);
            }
        },
        bandsEachThread);
}

} // namespace cartavel

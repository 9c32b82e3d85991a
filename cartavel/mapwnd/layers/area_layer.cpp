#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/render/banded_painting.h"

namespace cartavel {
namespace {

/// The shapes of one kind of area, with their shores.
struct Areas {
    BandedShapes polygons;
    QList<QPolygonF> shores;
};

/// Where an area was cut to fit its tile, it has an edge that runs exactly north or east and is no shore.
void addShores(const RenderFrame& frame, Polyline outline, QList<QPolygonF>& shores) {
    QPolygonF pixels;
    std::size_t start = 0;
    for (std::size_t end = 1; end <= outline.size(); ++end) {
        if (end < outline.size() && outline[end].x != outline[end - 1].x && outline[end].y != outline[end - 1].y)
            continue;
        if (frame.project(outline.subspan(start, end - start), pixels))
            shores.append(pixels);
        start = end;
    }
}

using AreasByKind = std::array<Areas, AreaRecord::LandInLake + 1>;

/// The areas of one tile that may be seen.
AreasByKind areasOf(const RenderFrame& frame, const Tile& tile) {
    const int lastKind = frame.settings.ShowLakes ? AreaRecord::LandInLake : AreaRecord::Land;
    AreasByKind byKind;
    AreaRecord area;
    QPolygonF pixels;
    for (TileLayer layer = tile.areaLayer(); layer.next(area);) {
        if (area.kind < 0 || area.kind > lastKind || !frame.project(area.points, pixels))
            continue;
        Areas& areas = byKind[area.kind];
        if (area.kind == AreaRecord::WaterLine) {
            areas.shores.append(pixels);
        } else {
            areas.polygons.append(pixels);
            addShores(frame, area.points, areas.shores);
        }
    }
    return byKind;
}

/// The areas of all tiles, in the order of the tiles.
AreasByKind collectAreas(const RenderFrame& frame) {
    std::vector<AreasByKind> byTile(frame.tiles.size());
    frame.forEachTile([&](int tile) { byTile[tile] = areasOf(frame, frame.tiles[tile]); });
    AreasByKind all;
    for (const AreasByKind& tile : byTile) {
        for (std::size_t kind = 0; kind < all.size(); ++kind) {
            all[kind].polygons.append(tile[kind].polygons);
            all[kind].shores.append(tile[kind].shores);
        }
    }
    return all;
}

} // namespace

void drawAreas(const RenderFrame& frame, const QBrush& land) {
    // The coasts crowd some rows: smaller bands, which the threads take in turn, share them out.
    constexpr int bandsEachThread = 2;
    const AreasByKind byKind = collectAreas(frame);
    paintInBands(
        frame.team, frame.painter,
        [&](QPainter& painter, PaintingBand band) {
            // Smoothed fills would leave seams between the tiles, so it is the shore line that smooths the edges.
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(Qt::NoPen);
            for (const int kind : {AreaRecord::Water, AreaRecord::Land, AreaRecord::Lake, AreaRecord::LandInLake}) {
                painter.setBrush(kind == AreaRecord::Water || kind == AreaRecord::Lake ? frame.resources.water : land);
                // A fill reaches half a pixel beyond its outline at the most.
                byKind[kind].polygons.forEachIn(
                    band, 1, [&](const QPolygonF& polygon) { painter.drawPolygon(polygon, Qt::WindingFill); });
            }

            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(ownPen(frame.resources.shore));
            for (const Areas& areas : byKind) {
                for (const QPolygonF& shore : areas.shores)
                    drawPolylineInBand(painter, shore, band);
            }
        },
        bandsEachThread);
}

} // namespace cartavel

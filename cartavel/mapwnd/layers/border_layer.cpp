#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/render/banded_painting.h"

namespace cartavel {

namespace {

/// The borders that may be seen, in pixels.
QList<QPolygonF> bordersInView(const RenderFrame& frame) {
    QList<QPolygonF> borders;
    WaterRecord border;
    QPolygonF pixels;
    for (const Tile& tile : frame.tiles) {
        for (TileLayer layer = tile.borderLayer(); layer.next(border);) {
            if (frame.project(border.points, pixels))
                borders.append(pixels);
        }
    }
    return borders;
}

} // namespace

void BorderLayer::render(RenderFrame& frame) const {
    constexpr LineStyle halo{0x40D2D200, dashSolid, 5};
    // The borders crowd some rows: smaller bands, which the threads take in turn, share them out.
    constexpr int bandsEachThread = 3;
    // Only read by the bands: going through a list that is not const would detach it, even an empty one.
    const QList<QPolygonF> borders = bordersInView(frame);

    paintInBands(
        frame.team, frame.painter,
        [&](QPainter& painter, PaintingBand band) {
            painter.setRenderHint(QPainter::Antialiasing, false);
            painter.setPen(ownPen(penFor(halo)));
            for (const QPolygonF& line : borders)
                drawPolylineInBand(painter, line, band);

            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(ownPen(frame.resources.border));
            for (const QPolygonF& line : borders)
                drawPolylineInBand(painter, line, band);
        },
        bandsEachThread);
}

} // namespace cartavel

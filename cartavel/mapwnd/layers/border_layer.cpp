#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/render/banded_painting.h"

namespace cartavel {

void BorderLayer::render(RenderFrame& frame) const {
    constexpr LineStyle halo{0x40D2D200, dashSolid, 5};
    // The borders crowd some rows: smaller bands, which the threads take in turn, share them out.
    constexpr int bandsEachThread = 3;
    QList<QPolygonF> borders;
    WaterRecord border;
    QPolygonF pixels;
    for (const Tile& tile : frame.tiles) {
        for (TileLayer layer = tile.borderLayer(); layer.next(border);) {
            if (frame.project(border.points, pixels))
                borders.append(pixels);
        }
    }

    paintInBands(
        frame.painter,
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

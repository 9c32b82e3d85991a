#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/render/banded_painting.h"

namespace cartavel {

void BorderLayer::render(RenderFrame& frame) const {
    constexpr LineStyle halo{0x40D2D200, dashSolid, 5};
    QList<QPolygonF> borders;
    std::vector<QRectF> extents;
    WaterRecord border;
    QPolygonF pixels;
    for (const Tile& tile : frame.tiles) {
        for (TileLayer layer = tile.borderLayer(); layer.next(border);) {
            if (frame.project(border.points, pixels)) {
                borders.append(pixels);
                extents.push_back(pixels.boundingRect());
            }
        }
    }

    paintInBands(frame.painter, [&](QPainter& painter, PaintingBand band) {
        const auto drawAll = [&](const QPen& pen, bool smooth) {
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            painter.setPen(ownPen(pen));
            // Beyond the pen's half width: its caps and the smoothed edge.
            const double reach = pen.widthF() + 2;
            for (qsizetype i = 0; i < borders.size(); ++i) {
                if (band.touches(extents[i].top(), extents[i].bottom(), reach))
                    painter.drawPolyline(borders[i]);
            }
        };
        drawAll(penFor(halo), false);
        drawAll(frame.resources.border, true);
    });
}

} // namespace cartavel

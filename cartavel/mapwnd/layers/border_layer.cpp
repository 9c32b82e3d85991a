#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/render/banded_painting.h"

namespace cartavel {

void BorderLayer::render(RenderFrame& frame) const {
    constexpr LineStyle halo{0x40D2D200, dashSolid, 5};
    QList<QPolygonF> borders;
    WaterRecord border;
    QPolygonF pixels;
    for (const Tile& tile : frame.tiles) {
        for (TileLayer layer = tile.borderLayer(); layer.next(border);) {
            if (frame.project(border.points, pixels))
                borders.append(pixels);
        }
    }

    paintInBands(frame.painter, [&](QPainter& painter) {
        const auto drawAll = [&](const QPen& pen, bool smooth) {
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            painter.setPen(ownPen(pen));
            for (const QPolygonF& line : borders)
                painter.drawPolyline(line);
        };
        drawAll(penFor(halo), false);
        drawAll(frame.resources.border, true);
    });
}

} // namespace cartavel

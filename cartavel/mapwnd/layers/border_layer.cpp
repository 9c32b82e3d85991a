#include "cartavel/mapwnd/layers/layers.h"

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

    const auto drawAll = [&](const QPen& pen, bool smooth) {
        frame.painter.setRenderHint(QPainter::Antialiasing, smooth);
        frame.painter.setPen(pen);
        for (const QPolygonF& line : borders)
            frame.painter.drawPolyline(line);
    };
    drawAll(penFor(halo), false);
    drawAll(frame.resources.border, true);
}

} // namespace cartavel

#include "cartavel/mapwnd/render/render_frame.h"

#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/data_set.h"

namespace cartavel {
namespace {

constexpr QPointF pixelMiddle(0.5, 0.5);

} // namespace

RenderFrame::RenderFrame(QPainter& painter, MapModel& model, const MapView& view, RenderOptions options)
    : painter(painter), model(model), settings(model.settings), options(options), resources(settings),
      transform(view.transform()), bounds({}, view.pixelSize()), level(view.DisplayLevel()),
      leastRank(minimumRank(level)), labels(bounds) {
    for (const int tile : view.visibleTiles())
        tiles.push_back(model.data.map.SelectTile(tile));
}

bool RenderFrame::project(Polyline line, QPolygonF& pixels) const {
    constexpr double leastStep = 1.5;
    constexpr double widestPen = 16;
    enum Side { left = 1, right = 2, above = 4, below = 8 };

    pixels.clear();
    int beyondAll = left | right | above | below;
    for (const MapPoint& point : line) {
        const QPointF pixel = transform.exactClient(point);
        beyondAll &= (pixel.x() < -widestPen ? left : 0) | (pixel.x() > bounds.width() + widestPen ? right : 0) |
                     (pixel.y() < -widestPen ? above : 0) | (pixel.y() > bounds.height() + widestPen ? below : 0);
        if (pixels.isEmpty() || &point == &line.back() || (pixel - pixels.constLast()).manhattanLength() >= leastStep)
            pixels.append(pixel);
    }
    return beyondAll == 0 && pixels.size() >= 2;
}

void RenderFrame::drawLine(Polyline line, const QPen& pen) const {
    if (QPolygonF pixels; project(line, pixels)) {
        painter.setPen(pen);
        painter.drawPolyline(pixels);
    }
}

void RenderFrame::fillDisc(QPoint centre, int diameter, const QBrush& brush) const {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(centre + pixelMiddle, diameter / 2.0, diameter / 2.0);
}

void RenderFrame::drawDots(const std::vector<QPoint>& centres, int diameter, QRgb colour) {
    for (const QPoint centre : centres) {
        dots.emplace_back(centre - QPoint(diameter, diameter) / 2, QSize(diameter, diameter));
        if (settings.UseShadowText)
            fillDisc(centre + shadowOffset, diameter, QColor::fromRgba(shadowColour));
        fillDisc(centre, diameter + 1, Qt::black);
        fillDisc(centre, diameter - 1, QColor::fromRgba(colour));
    }
}

} // namespace cartavel

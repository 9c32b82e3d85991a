#include "cartavel/mapwnd/render/render_frame.h"

#include "cartavel/mapwnd/render/banded_painting.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/data_set.h"

namespace cartavel {
namespace {

constexpr QPointF pixelMiddle(0.5, 0.5);

/// Moves the points worth drawing to the front and answers their number. The start of a long edge always stays, or the
/// edge would tilt away from the next tile's.
std::size_t thinOut(std::span<QPointF> line) {
    constexpr double leastStep = 2;
    constexpr double longEdge = 6;
    std::size_t kept = 1;
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (i + 1 == line.size() || (line[i] - line[kept - 1]).manhattanLength() >= leastStep ||
            (line[i + 1] - line[i]).manhattanLength() >= longEdge)
            line[kept++] = line[i];
    }
    return kept;
}

} // namespace

RenderFrame::RenderFrame(QPainter& painter, PaintingTeam& team, MapModel& model, const MapView& view,
                         RenderOptions options)
    : painter(painter), team(team), model(model), settings(model.settings), options(options), resources(settings),
      transform(view.transform()), bounds({}, view.pixelSize()), level(view.DisplayLevel()),
      leastRank(minimumRank(level)), view(view), labels(bounds) {
    for (const int tile : view.visibleTiles())
        tiles.push_back(model.data.map.SelectTile(tile));
}

bool RenderFrame::project(Polyline line, QPolygonF& pixels) const {
    constexpr double widestPen = 16;
    enum Side { left = 1, right = 2, above = 4, below = 8 };

    pixels.resize(qsizetype(line.size()));
    const std::span all(pixels.data(), line.size());
    int beyondAll = left | right | above | below;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const QPointF pixel = all[i] = transform.exactClient(line[i]);
        beyondAll &= (pixel.x() < -widestPen ? left : 0) | (pixel.x() > bounds.width() + widestPen ? right : 0) |
                     (pixel.y() < -widestPen ? above : 0) | (pixel.y() > bounds.height() + widestPen ? below : 0);
    }
    if (beyondAll != 0 || line.size() < 2)
        return false;
    pixels.resize(qsizetype(thinOut(all)));
    return true;
}

void RenderFrame::projectShared(int count, const std::function<void(int)>& task) const {
    // A reprojected view converts its points with a handle that serves one thread at a time.
    if (transform.isReprojected()) {
        for (int item = 0; item < count; ++item)
            task(item);
    } else {
        team.share(count, task);
    }
}

void RenderFrame::drawLine(Polyline line, const QPen& pen) const {
    if (QPolygonF pixels; project(line, pixels)) {
        painter.setPen(pen);
        painter.drawPolyline(pixels);
    }
}

std::vector<PlacedLabel> RenderFrame::paintLabels() {
    std::vector<PlacedLabel> placed = labels.Place(team);
    paintInUnclippedBands(team, painter,
                          [&](QPainter& band, PaintingBand rows) { paintPlacedLabels(band, rows, placed); });
    return placed;
}

void paintPlacedLabels(QPainter& painter, PaintingBand band, const std::vector<PlacedLabel>& placed) {
    for (const PlacedLabel& label : placed) {
        // Beyond the box: the shadow, and a halo as wide as the letters are high at the most.
        const QRect box = label.position.bounds;
        if (band.touches(box.top(), box.bottom(), box.height()))
            label.drawable->Paint(painter, label.text, label.position.centre, label.position.angle);
    }
}

void RenderFrame::fillDisc(QPoint centre, int diameter, const QBrush& brush) const {
    cartavel::fillDisc(painter, centre, diameter, brush);
}

void fillDisc(QPainter& painter, QPoint centre, int diameter, const QBrush& brush) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawEllipse(centre + pixelMiddle, diameter / 2.0, diameter / 2.0);
}

void RenderFrame::drawDots(const std::vector<QPoint>& centres, int diameter, QRgb colour) {
    for (const QPoint centre : centres) {
        dots.emplace_back(centre - QPoint(diameter, diameter) / 2, QSize(diameter, diameter));
        labels.avoid(dots.back().adjusted(1, 1, -1, -1));
    }
    const auto draw = [&](QPainter& band, PaintingBand rows) {
        // Beyond the centre: the rim, the shadow and the smoothed edge.
        const double reach = diameter + shadowOffset.manhattanLength() + 2;
        for (const QPoint centre : centres) {
            if (!rows.touches(centre.y(), centre.y(), reach))
                continue;
            if (settings.UseShadowText)
                cartavel::fillDisc(band, centre + shadowOffset, diameter, QColor::fromRgba(shadowColour));
            cartavel::fillDisc(band, centre, diameter + 1, Qt::black);
            cartavel::fillDisc(band, centre, diameter - 1, QColor::fromRgba(colour));
        }
    };
    // A few, such as a trip's stops, are not worth a pass in bands, which copies the rows of each band twice.
    constexpr size_t fewDots = 16;
    if (centres.size() <= fewDots)
        draw(painter, PaintingBand{});
    else
        paintInUnclippedBands(team, painter, draw);
}

} // namespace cartavel

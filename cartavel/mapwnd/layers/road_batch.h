#pragma once

#include "cartavel/mapwnd/render/banded_painting.h"

#include <QPainter>

#include <algorithm>
#include <span>
#include <vector>

namespace cartavel {

/// The roads of one pen.
class RoadBatch {
public:
    /// A copy of the road.
    void add(std::span<const QPointF> road) {
        const auto [top, bottom] = rowsOf(road);
        roads_.push_back({nullptr, points_.size(), qsizetype(road.size()), top, bottom});
        for (const QPointF point : road)
            points_.append(point);
    }
    /// The road itself, which the caller keeps until the batch is drawn; `top` and `bottom` are its rows.
    void addKept(std::span<const QPointF> road, double top, double bottom) {
        roads_.push_back({road.data(), 0, qsizetype(road.size()), top, bottom});
    }

    static std::pair<double, double> rowsOf(std::span<const QPointF> road) {
        double top = road.front().y();
        double bottom = top;
        for (const QPointF point : road) {
            top = std::min(top, point.y());
            bottom = std::max(bottom, point.y());
        }
        return {top, bottom};
    }

    /// Those roads that touch the band.
    void draw(QPainter& painter, const QPen& shared, PaintingBand band = {}) const {
        const RoadBatch* const self = this;
        draw(painter, shared, std::span(&self, 1), band);
    }

    /// Those roads of the batches that touch the band, one batch after the other.
    static void draw(QPainter& painter, const QPen& shared, std::span<const RoadBatch* const> batches,
                     PaintingBand band = {}) {
        QPen pen = ownPen(shared);
        // Separate strokes are several times faster than joined ones, and with such a pen they look the same.
        constexpr double widestWithoutJoins = 3;
        const bool inStrokes = pen.widthF() > 1 && pen.widthF() <= widestWithoutJoins && pen.style() == Qt::SolidLine &&
                               pen.color().alphaF() == 1;
        if (inStrokes)
            pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        // Beyond the pen's half width: its square caps and the smoothed edge.
        const double reach = pen.widthF() + 2;
        for (const RoadBatch* batch : batches) {
            for (const Road& road : batch->roads_) {
                if (!band.touches(road.top, road.bottom, reach))
                    continue;
                const QPointF* points = road.kept ? road.kept : batch->points_.data() + road.start;
                if (inStrokes) {
                    for (qsizetype i = 1; i < road.count; ++i) {
                        const double from = points[i - 1].y();
                        const double to = points[i].y();
                        if (band.touches(std::min(from, to), std::max(from, to), reach))
                            painter.drawLine(points[i - 1], points[i]);
                    }
                } else {
                    painter.drawPolyline(points, int(road.count));
                }
            }
        }
    }

private:
    struct Road {
        const QPointF* kept; ///< Null for a copy, which starts at `start` in `points_`.
        qsizetype start;
        qsizetype count;
        double top;
        double bottom;
    };

    QPolygonF points_;
    std::vector<Road> roads_;
};

} // namespace cartavel

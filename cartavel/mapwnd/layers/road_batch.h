#pragma once

#include "cartavel/mapwnd/render/banded_painting.h"

#include <QPainter>

#include <vector>

namespace cartavel {

/// The roads of one pen.
class RoadBatch {
public:
    void add(const QPolygonF& road) {
        points_.append(road);
        const QRectF bounds = road.boundingRect();
        roads_.push_back({points_.size(), bounds.top(), bounds.bottom()});
    }

    /// Those roads that touch the band.
    void draw(QPainter& painter, const QPen& shared, PaintingBand band = {}) const {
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
        qsizetype start = 0;
        for (const Road& road : roads_) {
            if (band.touches(road.top, road.bottom, reach)) {
                if (inStrokes) {
                    for (qsizetype i = start + 1; i < road.end; ++i) {
                        const double from = points_[i - 1].y();
                        const double to = points_[i].y();
                        if (band.touches(std::min(from, to), std::max(from, to), reach))
                            painter.drawLine(points_[i - 1], points_[i]);
                    }
                } else {
                    painter.drawPolyline(&points_[start], int(road.end - start));
                }
            }
            start = road.end;
        }
    }

private:
    struct Road {
        qsizetype end;
        double top;
        double bottom;
    };

    QPolygonF points_;
    std::vector<Road> roads_;
};

} // namespace cartavel

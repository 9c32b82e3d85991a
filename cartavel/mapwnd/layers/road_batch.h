#pragma once

#include <QPainter>

#include <vector>

namespace cartavel {

/// The roads of one pen.
class RoadBatch {
public:
    void add(const QPolygonF& road) {
        points_.append(road);
        ends_.push_back(points_.size());
    }

    void draw(QPainter& painter, QPen pen) const {
        // Separate strokes are several times faster than joined ones, and with such a pen they look the same.
        constexpr double widestWithoutJoins = 3;
        const bool inStrokes = pen.widthF() > 1 && pen.widthF() <= widestWithoutJoins && pen.style() == Qt::SolidLine &&
                               pen.color().alphaF() == 1;
        if (inStrokes)
            pen.setCapStyle(Qt::SquareCap);
        painter.setPen(pen);
        qsizetype start = 0;
        for (const qsizetype end : ends_) {
            if (inStrokes) {
                for (qsizetype i = start + 1; i < end; ++i)
                    painter.drawLine(points_[i - 1], points_[i]);
            } else {
                painter.drawPolyline(&points_[start], int(end - start));
            }
            start = end;
        }
    }

private:
    QPolygonF points_;
    std::vector<qsizetype> ends_;
};

} // namespace cartavel

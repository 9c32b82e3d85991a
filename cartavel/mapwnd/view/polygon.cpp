/*
 * Area and centroid both come from one pass of the shoelace sum over a closed polygon, and runs of
 * equal points are collapsed in place.
 */
#include "cartavel/mapwnd/view/polygon.h"

#include <algorithm>

namespace cartavel {
namespace {

struct Moments {
    double twiceArea = 0; ///< Negative for one direction of travel.
    QPointF weighted;
};

Moments momentsOf(const QPolygon& polygon) {
    Moments sums;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF from = polygon[i];
        const QPointF to = polygon[(i + 1) % polygon.size()];
        const double cross = from.x() * to.y() - to.x() * from.y();
        sums.twiceArea += cross;
        sums.weighted += (from + to) * cross;
    }
    return sums;
}

} // namespace

double PolygonArea(const QPolygon& polygon) {
    return std::abs(momentsOf(polygon).twiceArea) / 2;
}

QPoint PolygonCentroid(const QPolygon& polygon) {
    const Moments sums = momentsOf(polygon);
    if (sums.twiceArea == 0)
        return polygon.boundingRect().center();
    // The sign of the area cancels here, so the direction of travel does not matter. The square
    // (0,0) (2,0) (2,2) (0,2) sums to 8 and (24,24), which gives (1,1).
    const QPointF centroid = sums.weighted / (3 * sums.twiceArea);
    return {int(centroid.x()), int(centroid.y())};
}

void RemoveRepeatedPoints(QPolygon& points) {
    points.resize(std::ranges::unique(points).begin() - points.begin());
}

} // namespace cartavel

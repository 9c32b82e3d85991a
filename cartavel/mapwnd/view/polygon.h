#pragma once

#include <QPolygon>

namespace cartavel {

double PolygonArea(const QPolygon& polygon);

/// Truncated. A polygon without area has the middle of its bounds.
QPoint PolygonCentroid(const QPolygon& polygon);

void RemoveRepeatedPoints(QPolygon& points);

} // namespace cartavel

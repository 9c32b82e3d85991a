#pragma once

#include "cartavel/mapdata/geometry/projection.h"
#include "cartavel/mapdata/map_point.h"

namespace cartavel {

/// True, as the automation interface writes it.
inline constexpr int automationTrue = -1;

/// -1 when `value` lies between the two ends, given in either order and both included; else 0.
constexpr int IsBetween(double value, double end1, double end2) {
    return (value >= end1 && value <= end2) || (value >= end2 && value <= end1) ? automationTrue : 0;
}

/// -1 when the segments a1-a2 and b1-b2 meet, else 0. `crossing` is written unless they are parallel.
int IntersectSegments(MapPoint a1, MapPoint a2, MapPoint b1, MapPoint b2, PlanePoint* crossing = nullptr);

/// The winding number of a closed polygon (its last point repeats its first) around the point; 0 is outside.
int PointInPolygon(MapPoint point, Polyline polygon);

double distanceBetween(MapPoint from, MapPoint to);
double polylineLength(Polyline points);
/// The point that many metres from the start of the line, but not beyond its ends; (0, 0) for a line of no points.
MapPoint pointAlongLine(Polyline points, double metres);

struct PolylineHit {
    /// Metres, rounded (truncated for a line of one point); the largest integer for a line of none.
    std::int32_t distance = INT32_MAX;
    MapPoint nearest;
    /// `nearest` lies between this point of the line and the next. Of equally near segments the first wins.
    int segment = 0;
};

PolylineHit DistanceToPolyline(MapPoint point, Polyline points);
/// From the start of the line to the hit's nearest point.
double metresAlong(Polyline points, const PolylineHit& hit);

} // namespace cartavel

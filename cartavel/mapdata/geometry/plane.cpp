/*
 * Answers the geometric questions about points, segments and lines of whole metres. Whether things
 * cross or enclose is decided in exact integers, so rounding cannot change the answer; distances
 * and feet of perpendiculars are worked out in doubles. DistanceToPolyline yields a hit that
 * metresAlong turns into a distance from the start of the line, and pointAlongLine goes the other
 * way, from a distance to a point.
 */
#include "cartavel/mapdata/geometry/plane.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

/// Wide enough for the product of two differences of coordinates.
__extension__ using Exact = __int128;

/// The cross product of from1-to1 and from2-to2: positive when the second points to the left of the first.
Exact cross(MapPoint from1, MapPoint to1, MapPoint from2, MapPoint to2) {
    // Each first operand is widened before the subtraction: coordinates can lie almost 2^32 apart,
    // and a product of two such differences does not fit 64 bits.
    return (Exact(to1.x) - from1.x) * (Exact(to2.y) - from2.y) - (Exact(to1.y) - from1.y) * (Exact(to2.x) - from2.x);
}

bool rangesOverlap(int a1, int a2, int b1, int b2) {
    return std::max(std::min(a1, a2), std::min(b1, b2)) <= std::min(std::max(a1, a2), std::max(b1, b2));
}

// Tests that part / whole lies in 0 to 1 without dividing. The sign of `whole` turns the
// comparisons round: -3 of -10 passes, 3 of -10 does not.
bool isFractionOf(Exact part, Exact whole) {
    return whole > 0 ? part >= 0 && part <= whole : part <= 0 && part >= whole;
}

double squaredDistance(PlanePoint from, PlanePoint to) {
    return (to.x - from.x) * (to.x - from.x) + (to.y - from.y) * (to.y - from.y);
}

PlanePoint nearestOnSegment(PlanePoint a, PlanePoint b, PlanePoint point) {
    // Level and upright segments go first, because the slopes below would divide by zero. A
    // segment of no length also ends here and gives its own point.
    if (a.y == b.y)
        return {std::clamp(point.x, std::min(a.x, b.x), std::max(a.x, b.x)), a.y};
    if (a.x == b.x)
        return {a.x, std::clamp(point.y, std::min(a.y, b.y), std::max(a.y, b.y))};
    const double slope = (a.y - b.y) / (a.x - b.x);
    const double normal = -1 / slope;
    // Where the segment's line meets the perpendicular through the point. For (0, 0)-(10, 10) and
    // the point (10, 0) the slopes are 1 and -1, and footX is 10 / 2 = 5.
    const double footX = (point.y - normal * point.x + slope * a.x - a.y) / (slope - normal);
    if (IsBetween(footX, a.x, b.x))
        return {footX, slope * (footX - a.x) + a.y};
    return squaredDistance(point, a) < squaredDistance(point, b) ? a : b;
}

std::int32_t wholeMetres(double distance) {
    // The limit comes before the conversion, since a distance across the whole coordinate range
    // exceeds 32 bits.
    return std::int32_t(std::min<double>(distance, INT32_MAX));
}

} // namespace

int IntersectSegments(MapPoint a1, MapPoint a2, MapPoint b1, MapPoint b2, PlanePoint* crossing) {
    // alongA / whole is how far along a the lines cross, alongB / whole how far along b. For (0,
    // 0)-(10, 0) and (4, -2)-(4, 2) they are 16 / 40 and 20 / 40, so the crossing is at x = 4.
    const Exact whole = cross(a1, a2, b1, b2);
    const Exact alongA = cross(a1, b1, b1, b2);
    const Exact alongB = cross(a1, b1, a1, a2);
    // Parallel, or one segment is a single point. Both products are needed: a segment of no length
    // makes one of them zero wherever it lies.
    if (whole == 0) {
        const bool overlap = rangesOverlap(a1.x, a2.x, b1.x, b2.x) && rangesOverlap(a1.y, a2.y, b1.y, b2.y);
        return alongA == 0 && alongB == 0 && overlap ? automationTrue : 0;
    }
    if (!isFractionOf(alongA, whole) || !isFractionOf(alongB, whole))
        return 0;
    if (crossing)
        *crossing = {a1.x + double((Exact(a2.x) - a1.x) * alongA) / double(whole),
                     a1.y + double((Exact(a2.y) - a1.y) * alongA) / double(whole)};
    return automationTrue;
}

// Counts the edges that a ray to the east crosses, upward as +1 and downward as -1, so a
// counterclockwise ring gives 1 and a clockwise one -1. Each edge includes its lower end but not
// its upper one; a corner between two rising edges thus counts once, and level edges never count.
int PointInPolygon(MapPoint point, Polyline polygon) {
    int winding = 0;
    for (std::size_t i = 1; i < polygon.size(); ++i) {
        const MapPoint from = polygon[i - 1];
        const MapPoint to = polygon[i];
        if (from.y <= point.y && point.y < to.y && cross(from, to, from, point) > 0)
            ++winding;
        else if (to.y <= point.y && point.y < from.y && cross(from, to, from, point) < 0)
            --winding;
    }
    return winding;
}

double distanceBetween(MapPoint from, MapPoint to) {
    return std::sqrt(squaredDistance(PlanePoint::of(from), PlanePoint::of(to)));
}

double polylineLength(Polyline points) {
    double length = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        length += distanceBetween(points[i - 1], points[i]);
    return length;
}

PolylineHit DistanceToPolyline(MapPoint point, Polyline points) {
    if (points.empty())
        return {};
    if (points.size() == 1)
        return {wholeMetres(distanceBetween(point, points[0])), points[0]};

    PolylineHit hit;
    const PlanePoint from = PlanePoint::of(point);
    // Compared in single precision, so that segments whose distances differ only by rounding count as equally near.
    float best = HUGE_VALF;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PlanePoint nearest = nearestOnSegment(PlanePoint::of(points[i - 1]), PlanePoint::of(points[i]), from);
        const auto distance = float(std::sqrt(squaredDistance(from, nearest)));
        if (distance < best) {
            best = distance;
            hit.nearest = nearest.truncated();
            hit.segment = int(i - 1);
        }
    }
    // wholeMetres truncates, so the added half makes it round.
    hit.distance = wholeMetres(best + 0.5);
    return hit;
}

// Takes a hit found on this same line, which must have at least one point. Whole segments before
// the hit are summed, then the piece from the hit's segment start.
double metresAlong(Polyline points, const PolylineHit& hit) {
    const auto passed = points.first(std::size_t(hit.segment) + 1);
    return polylineLength(passed) + distanceBetween(passed.back(), hit.nearest);
}

MapPoint pointAlongLine(Polyline points, double metres) {
    metres = std::max(metres, 0.0);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const PlanePoint from = PlanePoint::of(points[i - 1]);
        const PlanePoint to = PlanePoint::of(points[i]);
        const double length = distanceBetween(points[i - 1], points[i]);
        // Segments of no length are passed over, which avoids 0 / 0. On (0, 0), (10, 0), (10, 10),
        // 14 metres leave 4 after the first segment and give (10, 4).
        if (length > 0 && metres <= length)
            return PlanePoint{std::lerp(from.x, to.x, metres / length), std::lerp(from.y, to.y, metres / length)}
                .truncated();
        metres -= length;
    }
    return points.empty() ? MapPoint() : points.back();
}

} // namespace cartavel

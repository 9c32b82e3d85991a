/*
 * Geometry for the background and the roads: straightening lines, clipping areas with Clipper, and
 * cutting open lines at a box. Areas travel as plain lists of rings, where nesting alone tells a
 * hole from an outline; `clipArea` sorts them into the two again after each operation. Lines are
 * cut segment by segment and the pieces joined up where they meet.
 */
#include "cartavel/mapc/shapes.h"

#include "cartavel/mapdata/geometry/plane.h"

#include <clipper.hpp>

#include <cmath>

namespace cartavel::mapc {

namespace {

/// Appends the points after the line's first that are to be kept.
void appendSimplified(Polyline line, int tolerance, Line& kept) {
    // Splits at the point farthest from the chord between the ends, then treats both halves alike,
    // each against its own chord. With a tolerance of 400, a point 900 m off is kept and one 300 m
    // off is judged again within its half.
    const std::array chord{line.front(), line.back()};
    std::size_t farthest = 0;
    int greatest = tolerance;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        const int distance = DistanceToPolyline(line[i], chord).distance;
        if (distance > greatest) {
            greatest = distance;
            farthest = i;
        }
    }
    // The search starts at 1, so 0 means that no point lies beyond the tolerance. Each call
    // appends its last point but not its first, which keeps the split point from appearing twice.
    if (farthest == 0) {
        kept.push_back(line.back());
        return;
    }
    appendSimplified(line.first(farthest + 1), tolerance, kept);
    appendSimplified(line.subspan(farthest), tolerance, kept);
}

ClipperLib::Paths pathsOf(const std::vector<Line>& lines) {
    ClipperLib::Paths paths;
    for (const Line& line : lines) {
        paths.emplace_back();
        for (const MapPoint point : line)
            paths.back().emplace_back(point.x, point.y);
    }
    return paths;
}

Area clipArea(const std::vector<Line>& subject, ClipperLib::ClipType operation, const std::vector<Line>& rings) {
    ClipperLib::Clipper clipper;
    // Clipper refuses a subject without a single usable ring, and the answer is then an empty
    // area, not an error.
    if (!clipper.AddPaths(pathsOf(subject), ClipperLib::ptSubject, true))
        return {};
    clipper.AddPaths(pathsOf(rings), ClipperLib::ptClip, true);
    ClipperLib::Paths paths;
    // Without a fill rule given, Clipper uses even-odd: a ring inside another is a hole, whichever
    // way it turns. In the result the direction tells them apart.
    if (!clipper.Execute(operation, paths))
        throw CompileError("A shape of the background cannot be clipped.");

    Area area;
    for (const ClipperLib::Path& path : paths) {
        Line& ring = (ClipperLib::Orientation(path) ? area.outlines : area.holes).emplace_back();
        for (const ClipperLib::IntPoint& point : path)
            ring.push_back({int(point.X), int(point.Y)});
    }
    return area;
}

/// The parts of the way from `from` to `to` between which it is inside the box; an empty range when it never is.
std::pair<double, double> partInside(MapPoint from, MapPoint to, Box box) {
    double enters = 0, leaves = 1;
    for (const auto axis : {&MapPoint::x, &MapPoint::y}) {
        const double step = to.*axis - from.*axis;
        const double low = box.southWest.*axis - from.*axis;
        const double high = box.northEast.*axis - from.*axis;
        // From x = -10 to 30 with a box from 0 to 20, the way is inside from 10/40 to 30/40, so
        // 0.25 to 0.75. Taking the smaller and larger quotient covers a way that runs backwards.
        if (step != 0) {
            enters = std::max(enters, std::min(low / step, high / step));
            leaves = std::min(leaves, std::max(low / step, high / step));
        } else if (low > 0 || high < 0) {
            return {};
        }
    }
    return {enters, leaves};
}

} // namespace

// `std::lerp` is exact at 0 and 1, so an uncut end gives back its own point. `linesInside` relies
// on this to see that two segments meet.
MapPoint pointBetween(MapPoint from, MapPoint to, double part) {
    return {int(std::lround(std::lerp(from.x, to.x, part))), int(std::lround(std::lerp(from.y, to.y, part)))};
}

Line simplified(Polyline line, int tolerance) {
    if (tolerance == 0 || line.size() < 3)
        return {line.begin(), line.end()};
    Line kept{line.front()};
    appendSimplified(line, tolerance, kept);
    return kept;
}

std::vector<Line> Area::rings() const {
    std::vector<Line> all = outlines;
    all.insert(all.end(), holes.begin(), holes.end());
    return all;
}

Area areaInside(const std::vector<Line>& rings, Box box) {
    return clipArea(rings, ClipperLib::ctIntersection, {box.ring()});
}

Area areaWithout(const std::vector<Line>& rings, const std::vector<Line>& removed) {
    return clipArea(rings, ClipperLib::ctDifference, removed);
}

std::vector<Line> linesInside(const std::vector<Line>& lines, Box box) {
    std::vector<Line> inside;
    for (const Line& line : lines) {
        for (std::size_t i = 1; i < line.size(); ++i) {
            const auto [enters, leaves] = partInside(line[i - 1], line[i], box);
            // A segment that only touches the box at one point is left out too.
            if (enters >= leaves)
                continue;
            const MapPoint start = pointBetween(line[i - 1], line[i], enters);
            // A piece goes on while the next segment starts where it ended; a line that left the
            // box and came back elsewhere starts a new piece.
            if (inside.empty() || inside.back().back() != start)
                inside.push_back({start});
            inside.back().push_back(pointBetween(line[i - 1], line[i], leaves));
        }
    }
    return inside;
}

} // namespace cartavel::mapc

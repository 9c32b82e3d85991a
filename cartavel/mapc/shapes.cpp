#include "cartavel/mapc/shapes.h"

#include "cartavel/mapdata/geometry/plane.h"

#include <clipper.hpp>

namespace cartavel::mapc {

namespace {

/// Appends the points after the line's first that are to be kept.
void appendSimplified(Polyline line, int tolerance, Line& kept) {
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

/// Open lines come back as outlines.
Area clip(const std::vector<Line>& subject, bool closed, ClipperLib::ClipType operation,
          const std::vector<Line>& rings) {
    ClipperLib::Clipper clipper;
    if (subject.empty() || !clipper.AddPaths(pathsOf(subject), ClipperLib::ptSubject, closed))
        return {};
    clipper.AddPaths(pathsOf(rings), ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    if (!clipper.Execute(operation, tree))
        throw CompileError("A shape of the background cannot be clipped.");

    Area area;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
        Line& line = (closed && node->IsHole() ? area.holes : area.outlines).emplace_back();
        for (const ClipperLib::IntPoint& point : node->Contour)
            line.push_back({int(point.X), int(point.Y)});
    }
    return area;
}

} // namespace

Box boundsOf(Polyline points) {
    const auto [west, east] = std::ranges::minmax(points, {}, &MapPoint::x);
    const auto [south, north] = std::ranges::minmax(points, {}, &MapPoint::y);
    return {{west.x, south.y}, {east.x, north.y}};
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
    return clip(rings, true, ClipperLib::ctIntersection, {box.ring()});
}

Area areaWithout(const std::vector<Line>& rings, const std::vector<Line>& removed) {
    return clip(rings, true, ClipperLib::ctDifference, removed);
}

std::vector<Line> linesInside(const std::vector<Line>& lines, Box box) {
    return clip(lines, false, ClipperLib::ctIntersection, {box.ring()}).outlines;
}

} // namespace cartavel::mapc

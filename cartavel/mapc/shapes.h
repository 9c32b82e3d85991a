#pragma once

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/geometry/plane_box.h"

namespace cartavel::mapc {

using Box = PlaneBox;

/// All of the plane that the map says anything about: the continent, and sea far beyond it.
inline constexpr Box mapFrame{{-16'000'000, -12'000'000}, {16'000'000, 16'000'000}};

/// `from` at 0, `to` at 1.
MapPoint pointBetween(MapPoint from, MapPoint to, double part);

/// The line with its ends and those other points that move it by more than the tolerance, in metres.
Line simplified(Polyline line, int tolerance);

/// An area in rings that do not cross.
struct Area {
    std::vector<Line> outlines;
    std::vector<Line> holes;

    std::vector<Line> rings() const;
};

/// In both of these a ring inside another is a hole in it.
Area areaInside(const std::vector<Line>& rings, Box box);
Area areaWithout(const std::vector<Line>& rings, const std::vector<Line>& removed);

std::vector<Line> linesInside(const std::vector<Line>& lines, Box box);

} // namespace cartavel::mapc

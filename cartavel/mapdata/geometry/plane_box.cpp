/*
 * Finds the box around a line's points and widens boxes by a margin.
 */
#include "cartavel/mapdata/geometry/plane_box.h"

#include "cartavel/mapdata/geometry/projection.h"

#include <algorithm>

namespace cartavel {

PlaneBox PlaneBox::around(Polyline points) {
    // minmax needs at least one point; without any, the result is the default box.
    if (points.empty())
        return {};
    const auto [west, east] = std::ranges::minmax(points, {}, &MapPoint::x);
    const auto [south, north] = std::ranges::minmax(points, {}, &MapPoint::y);
    return {{west.x, south.y}, {east.x, north.y}};
}

PlaneBox PlaneBox::grown(int eastWest, int northSouth) const {
    // Doubles keep the sums from overflowing, and truncated() stops them at the 32-bit limits.
    return {PlanePoint{double(southWest.x) - eastWest, double(southWest.y) - northSouth}.truncated(),
            PlanePoint{double(northEast.x) + eastWest, double(northEast.y) + northSouth}.truncated()};
}

} // namespace cartavel

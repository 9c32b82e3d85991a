/*
 * Chooses candidate points for a route's shields from the middles of its visible pieces. The box
 * around those points decides first whether the route earns a shield at this level, then whether
 * the points stay one list or are split in two. Each list is ordered outwards from the centre of
 * its own box, so a caller that takes the first free spot stays near the middle.
 */
#include "cartavel/mapwnd/labels/shield_spots.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

QRect boundsOf(const std::vector<QPoint>& points) {
    // front() needs a point, and both an empty `middles` and an empty half of a split route come
    // through here.
    if (points.empty())
        return {};
    QPoint least = points.front();
    QPoint most = least;
    for (const QPoint point : points) {
        least = {std::min(least.x(), point.x()), std::min(least.y(), point.y())};
        most = {std::max(most.x(), point.x()), std::max(most.y(), point.y())};
    }
    return {least, most};
}

auto distanceTo(QPoint centre) {
    return [centre](QPoint point) { return QPoint::dotProduct(point - centre, point - centre); };
}

std::vector<QPoint> fromTheMiddleOutwards(std::vector<QPoint> points) {
    std::ranges::stable_sort(points, {}, distanceTo(boundsOf(points).center()));
    return points;
}

ShieldKind leastShownAt(int level) {
    constexpr int interstatesOnlyFrom = 5;
    constexpr int usRoutesFrom = 2;
    if (level >= interstatesOnlyFrom)
        return ShieldKind::interstate;
    return level >= usRoutesFrom ? ShieldKind::usRoute : ShieldKind::wideBox;
}

bool deservesShield(QSize extent, ShieldKind kind, int level, QSize view, int diagonal) {
    const int longerSide = std::max(extent.width(), extent.height());
    if (level > 3 && longerSide < diagonal / 5)
        return false;
    if (level > 6 && extent.width() < view.width() / 3 && extent.height() < view.height() / 3)
        return false;
    const bool crossesRegion = (level == 5 || level == 6) && longerSide >= diagonal / 2;
    // Kinds count up from the most important, so <= admits the least one shown and those above it.
    // A road of kind none, at 100, can pass only by crossing the region.
    return crossesRegion || kind <= leastShownAt(level);
}

} // namespace

std::vector<std::vector<QPoint>> shieldSpots(const std::vector<QPoint>& middles, ShieldKind kind, int level,
                                             QSize view) {
    const QRect bounds = boundsOf(middles);
    // QRect counts both corner pixels: points at x 10 and 110 give a width of 101, and the
    // subtraction brings back the distance of 100.
    const QSize extent = bounds.size() - QSize(1, 1);
    const int diagonal = int(std::hypot(view.width(), view.height()));
    if (middles.empty() || !deservesShield(extent, kind, level, view, diagonal))
        return {};

    std::vector<QPoint> points = fromTheMiddleOutwards(middles);
    // An 800 by 600 view has a diagonal of 1000, so a route gets a second shield from an extent of
    // 600.
    if (std::max(extent.width(), extent.height()) < 3 * diagonal / 5)
        return {points};

    // Ordered from one end, a long route is halved at the point nearest its middle.
    std::ranges::stable_sort(points, {}, distanceTo(points.back()));
    const auto middle = std::ranges::min_element(points, {}, distanceTo(bounds.center()));
    return {fromTheMiddleOutwards({points.begin(), middle}), fromTheMiddleOutwards({middle, points.end()})};
}

} // namespace cartavel

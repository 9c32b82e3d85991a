/*
 * Builds the Voronoi cells of valued sites. The sites are filtered, sorted and merged,
 * voronoiNeighbours tells which of them touch, and each cell is cut from a huge square along the
 * lines halfway to its neighbours. Its corners then get their values. The cutting also serves to
 * clip a polygon to a box.
 */
#include "cartavel/mapwnd/gradient/voronoi_sweep.h"

#include "cartavel/mapwnd/gradient/voronoi_neighbours.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

/// Cuts off what lies beyond the line through `onEdge`, in the direction `outwards`.
void cut(ConvexPolygon& polygon, QPointF onEdge, QPointF outwards) {
    // Positive outside, zero on the line and negative inside; only the sign and the ratios matter,
    // so `outwards` need not have length 1.
    const auto beyond = [&](const ValuedPoint& corner) { return QPointF::dotProduct(corner.point - onEdge, outwards); };
    // This also returns for an empty polygon, which has no back() to start from.
    if (std::ranges::none_of(polygon, [&](const ValuedPoint& corner) { return beyond(corner) > 0; }))
        return;
    ConvexPolygon kept;
    kept.reserve(polygon.size() + 1);
    ValuedPoint from = polygon.back();
    for (const ValuedPoint& to : polygon) {
        const double start = beyond(from), end = beyond(to);
        // A corner right on the line is kept as it is and makes no crossing, which would double
        // it.
        if ((start < 0 && end > 0) || (start > 0 && end < 0)) {
            // With distances of -1 and 3 the crossing lies at -1 / -4, a quarter of the way.
            const double share = start / (start - end);
            kept.push_back({from.point + (to.point - from.point) * share, std::lerp(from.value, to.value, share)});
        }
        if (end <= 0)
            kept.push_back(to);
        from = to;
    }
    polygon = std::move(kept);
}

std::vector<GradientSite> sortedAndMerged(std::vector<GradientSite> sites) {
    std::erase_if(sites, [](const GradientSite& site) { return site.value == 0 || !std::isfinite(site.value); });
    // By y, then x, as voronoiNeighbours demands; it also puts sites on one point side by side,
    // where values of 3 and 5 merge into 4.
    std::ranges::sort(sites, {}, [](const GradientSite& site) { return std::pair(site.position.y, site.position.x); });
    std::vector<GradientSite> merged;
    for (auto site = sites.begin(); site != sites.end();) {
        GradientSite sum{site->position};
        int count = 0;
        for (; site != sites.end() && site->position == sum.position; ++site, ++count)
            sum.value += site->value;
        merged.push_back({sum.position, sum.value / count});
    }
    return merged;
}

VoronoiCell cellOf(const ValuedPoint& site, const std::vector<ValuedPoint>& neighbours) {
    constexpr double beyondTheMap = 30'000'000;
    // A lone site has no neighbours and keeps the whole square. The corners' values are 0 until
    // the loop below sets them.
    VoronoiCell cell{site,
                     {{{-beyondTheMap, -beyondTheMap}},
                      {{beyondTheMap, -beyondTheMap}},
                      {{beyondTheMap, beyondTheMap}},
                      {{-beyondTheMap, beyondTheMap}}}};
    for (const ValuedPoint& neighbour : neighbours)
        cut(cell.corners, (site.point + neighbour.point) / 2, neighbour.point - site.point);

    constexpr double sameDistance = 1e-4;
    for (ValuedPoint& corner : cell.corners) {
        // A corner is equally far from the sites that meet there, but only up to rounding. If a
        // site of value 2 meets neighbours of 3 and 7, the corner gets 12 / 3 = 4.
        const double reach = QLineF(corner.point, site.point).length() + sameDistance;
        double sum = site.value;
        int count = 1;
        for (const ValuedPoint& neighbour : neighbours) {
            const QPointF offset = neighbour.point - corner.point;
            if (QPointF::dotProduct(offset, offset) <= reach * reach) {
                sum += neighbour.value;
                ++count;
            }
        }
        corner.value = sum / count;
    }
    return cell;
}

} // namespace

ConvexPolygon clipped(ConvexPolygon polygon, const QRectF& box) {
    // The box's top is its smallest y, whichever way the plane's axis points.
    cut(polygon, box.topLeft(), {-1, 0});
    cut(polygon, box.topLeft(), {0, -1});
    cut(polygon, box.bottomRight(), {1, 0});
    cut(polygon, box.bottomRight(), {0, 1});
    return polygon;
}

void CVoronoiSweep::SetSites(std::vector<GradientSite> sites) {
    std::vector<MapPoint> positions;
    std::vector<ValuedPoint> points;
    for (const auto& [position, value] : sortedAndMerged(std::move(sites))) {
        positions.push_back(position);
        points.push_back({QPointF(position.x, position.y), value});
    }
    cells_.clear();
    std::vector<ValuedPoint> neighbours;
    for (const std::vector<int>& indexes : voronoiNeighbours(positions)) {
        neighbours.clear();
        for (const int index : indexes)
            neighbours.push_back(points[index]);
        // The lists come in the order of the sites, so the number of cells made so far is the
        // index of the next site.
        cells_.push_back(cellOf(points[cells_.size()], neighbours));
    }
}

} // namespace cartavel

/*
 * Turns the cells of a sweep into a grid of pixel values or into outlines for one view. The
 * constructor picks the cells near the view; each polygon is then clipped in the map plane,
 * projected to pixels and filled row by row. The values in sight set the thresholds, so the same
 * site can fall into another class once the view has moved. The cells are held by pointer, so the
 * sweep must not be given new sites while the map is in use.
 */
#include "cartavel/mapwnd/gradient/gradient_map.h"

#include <cmath>

namespace cartavel {
namespace {

/// In pixels. A pixel on the edge between two polygons is filled by both rather than by neither.
constexpr double overlap = 1e-5;

/// The pixels, of `count`, whose middles lie between the two coordinates.
std::pair<int, int> pixelsBetween(double low, double high, int count) {
    // Pixel i has its middle at i + 0.5, so 2.2 to 5.7 gives the pixels 2 to 5. The uneven limits
    // make a span outside the view come out empty, with the first pixel after the last, and they
    // keep infinite ends from being cast to int.
    return {int(std::clamp<double>(std::ceil(low - 0.5 - overlap), 0, count)),
            int(std::clamp<double>(std::floor(high - 0.5 + overlap), -1, count - 1))};
}

/// Where the polygon's outline crosses the height y, from the left and from the right.
std::pair<ValuedPoint, ValuedPoint> spanAt(const ConvexPolygon& polygon, double y) {
    // The ends start inside out: if no edge reaches y, pixelsBetween makes an empty row of them.
    std::pair<ValuedPoint, ValuedPoint> span{{{HUGE_VAL, y}}, {{-HUGE_VAL, y}}};
    const ValuedPoint* from = &polygon.back();
    for (const ValuedPoint& to : polygon) {
        const double start = from->point.y(), end = to.point.y();
        if (y >= std::min(start, end) - overlap && y <= std::max(start, end) + overlap) {
            // The overlap lets y lie just past an edge's end, hence the clamp. A level edge gives
            // only its start; its other end comes in as the start of the next edge.
            const double share = start != end ? std::clamp((y - start) / (end - start), 0.0, 1.0) : 0;
            const ValuedPoint crossing{from->point + (to.point - from->point) * share,
                                       from->value + (to.value - from->value) * share};
            if (crossing.point.x() < span.first.point.x())
                span.first = crossing;
            if (crossing.point.x() > span.second.point.x())
                span.second = crossing;
        }
        from = &to;
    }
    return span;
}

/// Gives each pixel of the polygon what `shown` makes of the value interpolated there.
template <class Shown>
void fill(ValueGrid& grid, const ConvexPolygon& polygon, Shown shown) {
    if (polygon.empty())
        return;
    // These are pixel coordinates, so the top is the smallest y.
    const auto [top, bottom] =
        std::ranges::minmax_element(polygon, {}, [](const ValuedPoint& corner) { return corner.point.y(); });
    const auto [firstRow, lastRow] = pixelsBetween(top->point.y(), bottom->point.y(), grid.size.height());
    for (int y = firstRow; y <= lastRow; ++y) {
        // One span a row is enough because the polygon is convex.
        const auto [left, right] = spanAt(polygon, y + 0.5);
        const double width = right.point.x() - left.point.x();
        // A span of almost no width would make the slope explode, so it takes the left value
        // throughout.
        const double slope = width > overlap ? (right.value - left.value) / width : 0;
        const auto [first, last] = pixelsBetween(left.point.x(), right.point.x(), grid.size.width());
        for (int x = first; x <= last; ++x)
            grid.values[grid.indexOf(x, y)] = shown(left.value + (x + 0.5 - left.point.x()) * slope);
    }
}

QPolygonF pointsOf(const ConvexPolygon& polygon) {
    QPolygonF points;
    for (const ValuedPoint& corner : polygon)
        points.append(corner.point);
    return points;
}

} // namespace

CGradientMap::CGradientMap(const CVoronoiSweep& sweep, const CViewTransform& transform, QSize viewSize)
    : transform_(transform), viewSize_(viewSize) {
    QPolygonF corners;
    // Nine points, from one pixel outside the view on each side, as a reprojected view need not
    // have its extremes at the corners.
    for (const int x : {-1, viewSize.width() / 2, viewSize.width()}) {
        for (const int y : {-1, viewSize.height() / 2, viewSize.height()}) {
            const MapPoint point = transform.ClientToMap({x, y});
            corners.append(QPointF(point.x, point.y));
        }
    }
    const QRectF inSight = corners.boundingRect();
    // Reprojection bends the straight edges at which the cells are cut off.
    const double margin = transform.isReprojected() ? inSight.width() / 8 : 2.0 * transform.metersPerPixel();
    nearView_ = inSight.adjusted(-margin, -margin, margin, margin);
    for (const VoronoiCell& cell : sweep.cells()) {
        // The boxes are compared, not the cells, so a cell that just misses the view may still
        // count in rangeInSight. An empty polygon meets nothing, so each visible cell has corners.
        if (pointsOf(cell.corners).boundingRect().intersects(inSight))
            visible_.push_back(&cell);
    }
}

ConvexPolygon CGradientMap::inView(ConvexPolygon polygon) const {
    // Clipping comes before projecting, since a cell at the rim reaches far beyond the map.
    polygon = clipped(std::move(polygon), nearView_);
    for (ValuedPoint& corner : polygon)
        corner.point = transform_.planeToClient({corner.point.x(), corner.point.y()});
    return polygon;
}

ValueRange CGradientMap::rangeInSight() const {
    if (visible_.empty())
        return {};
    ValueRange range{HUGE_VALF, -HUGE_VALF};
    for (const VoronoiCell* cell : visible_) {
        range.takeIn(float(cell->site.value));
        for (const ValuedPoint& corner : cell->corners)
            range.takeIn(float(corner.value));
    }
    return range;
}

ValueGrid CGradientMap::fillCells(int classCount, bool interpolate) const {
    const ValueClasses classes(rangeInSight(), classCount);
    // With six classes from 0 to 10 the thresholds are 0, 2, 4, 6, 8 and 10. A value of 3 becomes
    // 2 by `band`, which rounds down, but 4 by `level`, which rounds up.
    const auto band = [&](double value) { return classes.threshold(classes.below(value)); };
    ValueGrid grid(viewSize_, classes.threshold(0));
    for (const VoronoiCell* cell : visible_) {
        const auto level = [shown = classes.threshold(classes.above(cell->site.value))](double) { return shown; };
        if (!interpolate) {
            fill(grid, inView(cell->corners), level);
            continue;
        }
        // Starting from the last corner closes the ring, so each edge makes one triangle with the
        // site.
        const ValuedPoint* from = &cell->corners.back();
        for (const ValuedPoint& to : cell->corners) {
            const ConvexPolygon triangle = inView({cell->site, *from, to});
            // A triangle without any slope has no bands and looks as it would without
            // interpolation.
            if (from->value == to.value && to.value == cell->site.value)
                fill(grid, triangle, level);
            else
                fill(grid, triangle, band);
            from = &to;
        }
    }
    return grid;
}

std::vector<QPolygonF> CGradientMap::outlines() const {
    std::vector<QPolygonF> outlines;
    for (const VoronoiCell* cell : visible_)
        outlines.push_back(pointsOf(inView(cell->corners)));
    return outlines;
}

} // namespace cartavel

#pragma once

#include "cartavel/mapwnd/gradient/value_grid.h"
#include "cartavel/mapwnd/gradient/voronoi_sweep.h"
#include "cartavel/mapwnd/overlays/colour_scale.h"
#include "cartavel/mapwnd/view/view_transform.h"

#include <QPolygonF>

#include <algorithm>

namespace cartavel {

/// Evenly spaced thresholds from one end of a range to the other, which sort values into classes.
class ValueClasses {
public:
    ValueClasses(ValueRange range, int count)
        : lowest_(range.lowest), last_(count - 1), step_((double(range.highest) - range.lowest) / last_),
          perStep_(step_ > 0 ? 1 / step_ : 0) {}

    float threshold(int index) const { return float(lowest_ + index * step_); }
    /// The first class whose threshold is not below the value, or the last.
    int above(double value) const { return limited((value - lowest_) * perStep_ + 1 - rounding); }
    /// The last class whose threshold is not above the value, or the first.
    int below(double value) const { return limited((value - lowest_) * perStep_ + rounding); }

private:
    /// In classes: a value that has passed through a float still counts as on its threshold.
    static constexpr double rounding = 1e-3;

    int limited(double index) const { return int(std::clamp<double>(index, 0, last_)); }

    double lowest_;
    int last_;
    double step_;
    double perStep_;
};

/// The cells of a sweep as they lie in one view.
class CGradientMap {
public:
    /// The sweep must outlive the map.
    CGradientMap(const CVoronoiSweep& sweep, const CViewTransform& transform, QSize viewSize);

    /// Each pixel gets the threshold of its class, among `classCount` over the values in sight. Its class is its site's
    /// or, with `interpolate`, that of its band in the triangle from the site to an edge of the cell.
    ValueGrid fillCells(int classCount, bool interpolate) const;
    std::vector<QPolygonF> outlines() const;

private:
    /// The part near the view, in pixels.
    ConvexPolygon inView(ConvexPolygon polygon) const;
    ValueRange rangeInSight() const;

    CViewTransform transform_;
    QSize viewSize_;
    QRectF nearView_; ///< In the map plane.
    std::vector<const VoronoiCell*> visible_;
};

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QRectF>

#include <vector>

namespace cartavel {

/// A value that is known at one point.
struct GradientSite {
    MapPoint position;
    double value = 0;

    bool operator==(const GradientSite&) const = default;
};

struct ValuedPoint {
    QPointF point;
    double value = 0;
};

using ConvexPolygon = std::vector<ValuedPoint>;

/// The part inside the box. Where an edge is cut, its value is interpolated.
ConvexPolygon clipped(ConvexPolygon polygon, const QRectF& box);

/// All that lies nearer to one site than to any other. A corner has the mean value of the sites that it is nearest to.
struct VoronoiCell {
    ValuedPoint site;
    ConvexPolygon corners;
};

/// Divides the whole map plane among valued sites, however few they are and however they lie.
class CVoronoiSweep {
public:
    /// Drops the sites of value 0, merges those on one point into their mean, and computes the cells.
    void SetSites(std::vector<GradientSite> sites);
    const std::vector<VoronoiCell>& cells() const { return cells_; }

private:
    std::vector<VoronoiCell> cells_;
};

} // namespace cartavel

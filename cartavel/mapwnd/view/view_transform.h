#pragma once

#include "cartavel/mapdata/geometry/projection.h"
#include "cartavel/mapwnd/view/view_state.h"

#include <QPoint>

namespace cartavel {

/// A position in millionths of a degree, truncated.
struct MicroDegrees {
    int latitude = 0;
    int longitude = 0;

    static MicroDegrees of(LatLon position);
    LatLon degrees() const;
};

/// Converts between window pixels, the plane of the map data and positions on the earth. Callers never see the plane of
/// a reprojected view: a MapPoint is always one of the map data.
class CViewTransform {
public:
    /// `reprojection` is null for a view in the map data's own projection.
    CViewTransform(const ViewState& view, std::shared_ptr<const CCoordinateSystem> reprojection);

    float metersPerPixel() const { return metersPerPixel_; }
    bool isReprojected() const { return reprojection_ != nullptr; }

    /// For smooth drawing, in which a pixel's middle lies at .5.
    QPointF exactClient(MapPoint point) const { return planeToClient(PlanePoint::of(point)); }
    /// The same for a point of the map data's plane that is not in whole metres.
    QPointF planeToClient(PlanePoint point) const { return fromViewPlane(reprojection_ ? reprojected(point) : point); }
    QPoint MapToClient(MapPoint point) const;
    MapPoint ClientToMap(QPoint pixel) const;
    std::optional<LatLon> ClientToGeo(QPoint pixel) const;
    std::optional<QPointF> GeoToClient(LatLon position) const;
    /// To and from the view's own plane, for containers that ask for its coordinates.
    std::optional<PlanePoint> forward(LatLon position) const;
    std::optional<LatLon> inverse(PlanePoint point) const;

private:
    PlanePoint reprojected(PlanePoint point) const;
    PlanePoint toViewPlane(QPoint pixel) const;
    QPointF fromViewPlane(PlanePoint point) const {
        return {(point.x - origin_.x) * pixelsPerMetre_ + 0.5, (origin_.y - point.y) * pixelsPerMetre_ + 0.5};
    }

    std::shared_ptr<const CCoordinateSystem> reprojection_;
    CAlbersProjection albers_;
    float metersPerPixel_;
    double pixelsPerMetre_;
    PlanePoint origin_; ///< The upper left corner.
};

/// From the map data's projection to one in which north is up at `centre`; null where there can be none.
std::shared_ptr<const CCoordinateSystem> projectionAround(LatLon centre);

} // namespace cartavel

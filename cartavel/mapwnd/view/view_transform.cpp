/*
 * Converts between pixels, plane metres and degrees for one fixed state of the view. The
 * constructor projects the centre and derives the upper left corner from it, and each later
 * conversion is measured from that corner. With a reprojection the view has a plane of its own, so
 * map points pass through it on the way in and through degrees on the way out; without one, the
 * Albers plane of the map data serves for both.
 */
#include "cartavel/mapwnd/view/view_transform.h"

namespace cartavel {
namespace {

constexpr double millionths = 1'000'000;

} // namespace

MicroDegrees MicroDegrees::of(LatLon position) {
    return {int(position.latitude * millionths), int(position.longitude * millionths)};
}

LatLon MicroDegrees::degrees() const {
    return {latitude / millionths, longitude / millionths};
}

CViewTransform::CViewTransform(const ViewState& view, std::shared_ptr<const CCoordinateSystem> reprojection)
    : reprojection_(std::move(reprojection)), metersPerPixel_(view.metersPerPixel),
      pixelsPerMetre_(1.0 / view.metersPerPixel) {
    const PlanePoint centre = forward(MicroDegrees{view.centreLat, view.centreLon}.degrees()).value_or(PlanePoint());
    // Plane y grows northwards while pixel y grows downwards, hence the plus sign. With the centre
    // at x 1000, 800 pixels and 2 metres per pixel, the left edge is 1000 - 800 = 200.
    origin_ = {std::trunc(centre.x - view.widthPx * 0.5 * metersPerPixel_),
               std::trunc(centre.y + view.heightPx * 0.5 * metersPerPixel_)};
}

std::optional<PlanePoint> CViewTransform::forward(LatLon position) const {
    return reprojection_ ? reprojection_->target()->Forward(position) : albers_.Forward(position);
}

std::optional<LatLon> CViewTransform::inverse(PlanePoint point) const {
    return reprojection_ ? reprojection_->target()->Inverse(point) : albers_.Inverse(point);
}

// Call only with a reprojection set. A point that cannot be reprojected comes back unchanged.
PlanePoint CViewTransform::reprojected(PlanePoint point) const {
    return reprojection_->Reproject(point).value_or(point);
}

PlanePoint CViewTransform::toViewPlane(QPoint pixel) const {
    return {origin_.x + double(pixel.x()) * metersPerPixel_, origin_.y - double(pixel.y()) * metersPerPixel_};
}

QPoint CViewTransform::MapToClient(MapPoint point) const {
    const QPointF exact = exactClient(point);
    // The floor keeps points left of or above the window out of pixel 0: -0.3 becomes -1, where
    // truncation would give 0.
    const MapPoint pixel = PlanePoint{std::floor(exact.x()), std::floor(exact.y())}.truncated();
    return {pixel.x, pixel.y};
}

MapPoint CViewTransform::ClientToMap(QPoint pixel) const {
    // If either step fails, the view plane's own metres are returned instead.
    const std::optional<LatLon> position = reprojection_ ? ClientToGeo(pixel) : std::nullopt;
    const std::optional<PlanePoint> point = position ? albers_.Forward(*position) : std::nullopt;
    return point.value_or(toViewPlane(pixel)).truncated();
}

std::optional<LatLon> CViewTransform::ClientToGeo(QPoint pixel) const {
    return inverse(toViewPlane(pixel));
}

std::optional<QPointF> CViewTransform::GeoToClient(LatLon position) const {
    const std::optional<PlanePoint> point = forward(position);
    return point ? std::optional(fromViewPlane(*point)) : std::nullopt;
}

std::shared_ptr<const CCoordinateSystem> projectionAround(LatLon centre) {
    constexpr double originBelow = 6.5;
    constexpr double secondParallelAbove = 16;
    auto system = std::make_shared<CCoordinateSystem>("Map view");
    system->SetSourceProjection(albers96Definition);
    // A centre at latitude 40 gives an origin at 33.5 and parallels at 40 and 56.
    system->SetTargetProjection(QString::asprintf("+proj=aea +ellps=WGS84 +lon_0=%f +lat_0=%f +lat_1=%f +lat_2=%f",
                                                  -std::abs(centre.longitude), centre.latitude - originBelow,
                                                  centre.latitude, centre.latitude + secondParallelAbove));
    return system->target()->isValid() ? system : nullptr;
}

} // namespace cartavel

/*
 * Converts between latitude and longitude and the map's plane metres, and measures true distances
 * on the ellipsoid. The projection and the ellipsoid are each set up once, on first use, and
 * shared by later calls.
 */
#include "cartavel/mapc/earth.h"

#include <geodesic.h>

#include <cmath>

namespace cartavel::mapc {

namespace {

const CAlbersProjection& mapProjection() {
    static const CAlbersProjection projection;
    return projection;
}

geod_geodesic wgs84() {
    geod_geodesic ellipsoid;
    geod_init(&ellipsoid, 6378137, 1 / 298.257223563);
    return ellipsoid;
}

} // namespace

bool isInMapHemisphere(LatLon position) {
    // The equator, the pole and Greenwich itself are outside; longitude -180 is inside.
    return position.latitude > 0 && position.latitude < 90 && position.longitude >= -180 && position.longitude < 0;
}

MapPoint projected(LatLon position) {
    const PlanePoint point = mapProjection().Forward(position).value();
    // Rounding comes first because truncation alone would cut 1234.7 to 1234 instead of giving
    // 1235.
    return PlanePoint{std::round(point.x), std::round(point.y)}.truncated();
}

std::vector<MapPoint> projected(std::span<const LatLon> line) {
    std::vector<MapPoint> points;
    for (const LatLon position : line)
        points.push_back(projected(position));
    return points;
}

LatLon unprojected(MapPoint point) {
    // A point that the projection cannot invert gives a default LatLon instead of an error.
    return mapProjection().Inverse(point).value_or(LatLon());
}

double geodesicMiles(LatLon from, LatLon to) {
    constexpr double metresPerMile = 1609.344;
    static const geod_geodesic ellipsoid = wgs84();
    double metres = 0;
    geod_inverse(&ellipsoid, from.latitude, from.longitude, to.latitude, to.longitude, &metres, nullptr, nullptr);
    return metres / metresPerMile;
}

} // namespace cartavel::mapc

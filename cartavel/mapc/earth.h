#pragma once

#include "cartavel/mapdata/geometry/projection.h"

#include <vector>

namespace cartavel::mapc {

/// Whether the position lies north of the equator and west of Greenwich.
bool isInMapHemisphere(LatLon position);

/// To the nearest metre. The latitude must be one of the earth's.
MapPoint projected(LatLon position);
std::vector<MapPoint> projected(std::span<const LatLon> line);
LatLon unprojected(MapPoint point);

/// Along the WGS 84 ellipsoid. Plane metres will not do: the projection keeps areas, and stretches lengths.
double geodesicMiles(LatLon from, LatLon to);

} // namespace cartavel::mapc

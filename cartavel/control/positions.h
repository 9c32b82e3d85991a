#pragma once

#include "cartavel/control/automation/value.h"
#include "cartavel/mapwnd/view/view_transform.h"

/// Positions cross the automation boundary in millionths of a degree.
namespace cartavel {

/// For the few members that round a converted distance; the others truncate it, through the engine.
inline constexpr double kilometresPerMile = 1.609;

/// In the plane of the map data; nothing when the position does not project.
inline std::optional<PlanePoint> planePointOf(int latitude, int longitude) {
    return CAlbersProjection().Forward(MicroDegrees{latitude, longitude}.degrees());
}

/// Truncates. False, and nothing is written, without a position.
inline bool writePosition(const std::optional<LatLon>& position, Out<int> latitude, Out<int> longitude) {
    if (position) {
        latitude = MicroDegrees::of(*position).latitude;
        longitude = MicroDegrees::of(*position).longitude;
    }
    return position.has_value();
}

} // namespace cartavel

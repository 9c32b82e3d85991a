#pragma once

#include "cartavel/mapdata/places/location_record.h"
#include "cartavel/routing/route_options.h"

#include <optional>

namespace cartavel {

/// The `kind` of a stop that was placed on a junction. The map draws it without a label.
inline constexpr int junctionStopKind = 4;

/// A location as a stop of a trip.
struct Stop : LocationRecord {
    bool highlight = false;
    /// Its slot, counted from 1, before the gaps were last closed; 0 until then.
    int stopNumber = 0;
    /// For the leg that starts here, in place of the trip's.
    std::optional<RouteOptions> legOptions;
    std::optional<float> legMileMultiplier;
};

} // namespace cartavel

#pragma once

#include "cartavel/routing/itinerary/itinerary.h"

#include <algorithm>

// How a container's change to one stop affects the others. Every index must be that of a stop.

namespace cartavel {

using ItineraryStops = std::vector<ItineraryStopRecord>;

/// A container may give any number: sums stop at the limits of their field.
constexpr int saturated(qint64 value) {
    return int(std::clamp<qint64>(value, INT32_MIN, INT32_MAX));
}

/// The later stops move by the change.
void setDuration(ItineraryStops& stops, int index, int duration);
/// The next stop takes over its leg.
void deleteStop(ItineraryStops& stops, int index);
/// Sets an inner stop's `LegDist` or `LegTime`, and keeps its sum with the next stop's. False for the first and the
/// last stop. The itinerary must then be recalculated.
bool setLeg(ItineraryStops& stops, int index, int ItineraryStopRecord::*field, int value);

} // namespace cartavel

#pragma once

#include "cartavel/control/automation/binding.h"
#include "cartavel/routing/itinerary/itinerary.h"

namespace cartavel {

inline constexpr int tenthsPerUnit = 10;

/// Those of the current trip for the control, and of its own trip for an `ItineraryOptions` object.
template <>
ItineraryOptions* subjectOf(AutomationObject& object);

template <int ItineraryOptions::*tenths>
short wholeUnitsOf(ItineraryOptions& options) {
    return short(options.*tenths / tenthsPerUnit);
}

template <int ItineraryOptions::*tenths>
void setWholeUnits(ItineraryOptions& options, short value) {
    options.*tenths = value * tenthsPerUnit;
}

/// An itinerary option that containers see in whole minutes or miles.
template <int ItineraryOptions::*tenths>
inline constexpr Binding wholeUnits = property<wholeUnitsOf<tenths>, setWholeUnits<tenths>>;

} // namespace cartavel

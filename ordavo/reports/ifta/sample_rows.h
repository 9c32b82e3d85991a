#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

// What the current audit's samples come to: error factors and miles per gallon.

namespace ordavo::reports {

/// `v_fuel_error_factor`: each factor once for every `retperiod` in which its sample has purchases of that fuel.
Records fuelFactors(Store& store, const Context& context);
/// `v_fuel_error_xx`: the factors of the combined sample period.
Records combinedFuelFactors(Store& store, const Context& context);

/// `v_trip_error_factor`: each factor once for every `tripqtr` in which its sample has trips on that fuel.
Records tripFactors(Store& store, const Context& context);
/// `v_trip_error_xx`: the factors of the combined sample period; `appliedto` names their quarters.
Records combinedTripFactors(Store& store, const Context& context);

/// `mpgtemp`: audited gallons `faud` and miles `maud` of each `retperiod` and `unitno` that has purchases and trips.
Records milesAndFuelByUnit(Store& store, const Context& context);

} // namespace ordavo::reports

#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

namespace ordavo::reports {

/// `billing`: a numbered line (`lineno`, `item`) for each purchase of the current audit that no surveyed trip bears
/// out. Only the unit's first trip that covers the day is examined; `gtripid` is left on the last trip found.
Records checkFuelToTrips(Store& store, Context& context);

} // namespace ordavo::reports

#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

// The current audit's trips and purchases as the workpapers of both kinds of audit read them.

namespace ordavo::reports {

/// `v_tripsumm`: each jurisdiction row with its trip's fields, by sample period, unit and date.
Records tripSummary(Store& store, const Context& context);

/// `v_trip3`: the jurisdiction rows with their trip's sample period, by that and jurisdiction.
Records tripsByJurisdiction(Store& store, const Context& context);

/// `v_odom`: the trips of the sample periods from `gspbegin` to `gspend`, by unit and date.
Records odometerTrips(Store& store, const Context& context);

/// `v_if_fuelpftspjurqz`: the purchases by fuel type, sample period, return period, jurisdiction, unit and date.
Records roadPurchases(Store& store, const Context& context);

/// `t_fuelp`: audited (`jfuelaud`) and reported (`jfuelrep`) gallons by fuel type, return period and `jjurisdict`.
/// The reported ones are the return's tax-paid gallons; only where it has no such line, those of the purchases.
Records purchasesByReturn(Store& store, const Context& context);

} // namespace ordavo::reports

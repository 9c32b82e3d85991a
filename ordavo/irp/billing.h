#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

namespace ordavo::irp {

/// Whether a registration year lies within `gperiodbeg` and `gperiodend`.
bool liesInBasePeriod(const Record& year, const Context& context);

/// The lines of the current audit's bill, as scratch rows named `billing` with the fields `lineno`, `item` and `cost`:
/// the vehicles' penalties, then each registration year of the base period.
///
/// In those years it stores the net fees of all jurisdictions (`atotalfees`), those of the home jurisdiction
/// (`penalty`) and the penalty on them at `girppenaltyrate` percent (`apenalty`). The last of them becomes current.
Records createbilling(Store& store, Context& context);

} // namespace ordavo::irp

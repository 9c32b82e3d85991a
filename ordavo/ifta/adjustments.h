#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

/// Tracked adjustments: miles or gallons that are logged first and added to a jurisdiction line later.
namespace ordavo::ifta {

/// Adds each unposted adjustment to its line, before or after the error factor as its flags say, and marks it posted.
/// One without a line, a flag, or the type "Miles" or "Fuel" stays unposted.
void postAdjustments(Records& adjustments, Records& lines);
/// The same for the current audit's stored rows.
void postAdjustments(Store& store, const Context& context);

/// Zeroes every isolated adjustment of the current audit, typed ones too, and marks all adjustments unposted.
void clearPostedAdjustments(Store& store, const Context& context);

/// Numbers the adjustments from 1, in the order given.
void renumber(Records& adjustments);

} // namespace ordavo::ifta

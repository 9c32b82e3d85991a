#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

/// The miles-per-gallon survey, rows of `if_mpg`.
namespace ordavo::survey {

/// What the auditor accepts, both ends included.
struct MpgRange {
    Decimal minimum, maximum;
};

/// Works out the row's miles per gallon and whether that is acceptable. Without miles or fuel it has none, and is not.
void rateMpg(Record& row, MpgRange range);

/// Replaces the current audit's rows by one for each fuel type, return period and unit that has audited trip miles or
/// audited road purchases. One transaction.
void transferSample(Store& store, const Context& context, MpgRange range);

} // namespace ordavo::survey

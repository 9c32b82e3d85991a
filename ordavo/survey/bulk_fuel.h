#pragma once

#include "ordavo/core/record.h"

namespace ordavo::survey {

/// Works out an `if_bulkf` row: the gallons available and used, and what is unaccounted for (a loss is positive).
/// Without gallons available the percentage stays as it is.
void balanceTank(Record& tank);

} // namespace ordavo::survey

#pragma once

#include "ordavo/core/record.h"

namespace ordavo::irp {

/// The fee for so many quarters, less the fraction of it that the vehicle was apportioned for.
Decimal vehiclePenalty(Decimal auditedFactor, int quarters, Decimal fullFee);

/// Sets the penalty of a `trucks` row from its factor, quarters and full fee.
void assessVehicle(Record& vehicle);

} // namespace ordavo::irp

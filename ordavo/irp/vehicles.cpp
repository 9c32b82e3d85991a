/*
 * Computes a vehicle's penalty from its stored factor, quarters and full fee.
 */
#include "ordavo/irp/vehicles.h"

#include "ordavo/irp/periods.h"

namespace ordavo::irp {

Decimal vehiclePenalty(Decimal auditedFactor, int quarters, Decimal fullFee) {
    // Factor 0.75, 2 quarters and a fee of 1000 give 0.25 * 1000 * 2 / 4 = 125.00.
    return ((1 - auditedFactor) * fullFee * quarters / quartersInYear).rounded(2);
}

void assessVehicle(Record& vehicle) {
    vehicle.set("audpenalty", vehiclePenalty(vehicle.number("audpercent"), vehicle.integer("audquarters"),
                                             vehicle.number("audfullfee")));
}

} // namespace ordavo::irp

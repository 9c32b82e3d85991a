/*
 * Balances one tank from the quantities in its row and writes the results back into that row,
 * without saving it.
 */
#include "ordavo/survey/bulk_fuel.h"

namespace ordavo::survey {

void balanceTank(Record& tank) {
    const Decimal available =
        tank.number("openinv") + tank.number("bulkrecpts") + tank.number("otherrecpt") - tank.number("closeinv");
    const Decimal bulkUse = tank.number("bulkuserpt") + tank.number("bulkadj");
    const Decimal used = bulkUse + tank.number("other_exmp") + tank.number("nonhwy") + tank.number("gals_sold");
    // Opening 1,000 plus receipts 500 less closing 300 makes 1,200 available; with 1,140 used, the
    // loss is 60, or 5.00 percent.
    const Decimal loss = available - used;
    tank.set({{"gals_avail", available}, {"bulkuseaud", bulkUse}, {"gals_used", used}, {"gals_gorl", loss}});
    if (available > 0)
        tank.set("gain_loss", (loss * 100 / available).rounded(2));
}

} // namespace ordavo::survey

#pragma once

#include "ordavo/ifta/forms/common.h"

namespace ordavo::ifta {

/// The adjustments of one side of the return whose lines its opener shows.
class JurisdictionAdjustmentsForm : public StoringForm {
public:
    enum Side { Miles, Fuel };

    JurisdictionAdjustmentsForm(const Opening& opening, Side side);
};

/// Adjustments that change a line's total miles, and so the miles per gallon, but not its taxable miles.
class TotalMilesForm : public StoringForm {
public:
    explicit TotalMilesForm(const Opening& opening);

private:
    Cursor& lines_ = openView("v_if_jrtax");
};

} // namespace ordavo::ifta

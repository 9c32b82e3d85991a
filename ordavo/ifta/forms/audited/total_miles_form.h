#pragma once

#include "ordavo/ifta/forms/storing_form.h"

namespace ordavo::ifta {

/// Adjustments that change a line's total miles, and so the miles per gallon, but not its taxable miles.
class TotalMilesForm : public StoringForm {
public:
    explicit TotalMilesForm(const Opening& opening);

private:
    Cursor& lines_ = openView("v_if_jrtax");
};

} // namespace ordavo::ifta

#pragma once

#include "ordavo/ifta/forms/storing_form.h"

namespace ordavo::ifta {

/// The odometer total of each of its opener's returns.
class OdometerTotalsForm : public StoringForm {
public:
    explicit OdometerTotalsForm(const Opening& opening);

private:
    Cursor& quarters_ = borrow("v_if_qtr");
};

} // namespace ordavo::ifta

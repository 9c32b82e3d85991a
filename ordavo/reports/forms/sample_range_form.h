#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::reports {

/// `sprange`: asks which sample periods to print, and leaves them in `gspbegin` and `gspend`.
class SampleRangeForm : public WorkForm {
public:
    explicit SampleRangeForm(const Opening& opening);
};

} // namespace ordavo::reports

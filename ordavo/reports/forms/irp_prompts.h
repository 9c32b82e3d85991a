#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::reports {

/// `setirprange`: asks for the base period and a title, and leaves them in `gperiodbeg`, `gperiodend` and
/// `greporttitle`.
class BasePeriodForm : public WorkForm {
public:
    explicit BasePeriodForm(const Opening& opening);
};

/// `setirppenalty`: asks for the penalty rate in percent, and leaves it in `girppenaltyrate`.
class PenaltyRateForm : public WorkForm {
public:
    explicit PenaltyRateForm(const Opening& opening);
};

} // namespace ordavo::reports

#pragma once

#include "ordavo/ifta/forms/storing_form.h"

namespace ordavo::ifta {

/// One jurisdiction's rates over a range of quarters.
class RateTableForm : public StoringForm {
public:
    explicit RateTableForm(const Opening& opening);

private:
    QWidget* selection();

    QString gstcd_;
};

/// The older table of rates, with a column for each fuel.
class OlderRateTableForm : public WorkForm {
public:
    explicit OlderRateTableForm(const Opening& opening);
};

} // namespace ordavo::ifta

#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::ifta {

/// The date up to which the current audit bears interest, and the date of its completion.
class InterestDateForm : public WorkForm {
public:
    explicit InterestDateForm(const Opening& opening);

private:
    void proposeDate();

    Cursor& audit_ = openView("v_taxpayer");
};

} // namespace ordavo::ifta

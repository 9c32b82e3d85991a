#pragma once

#include "ordavo/ifta/forms/storing_form.h"

namespace ordavo::ifta {

/// Runs the computation and shows the assessment.
class TaxesDueForm : public StoringForm {
public:
    explicit TaxesDueForm(const Opening& opening);

protected:
    void refreshing() override;

private:
    QWidget* list();
    QWidget* assessment();
    void process();

    Cursor& lines_ = openView("v_if_jrtax");
    Cursor& audit_ = openView("v_taxpayer");
    Cursor& totals_ = openView("v_taxdue");
    bool finished_ = false;
};

} // namespace ordavo::ifta

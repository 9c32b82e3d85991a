/*
 * Declares the form that starts the computation, with the cursors for its lines, audit and totals.
 */
#pragma once

#include "ordavo/ifta/forms/storing_form.h"
#include "ordavo/store/views.h"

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
    // Borrows just the columns of v_taxdue; refreshing() supplies the rows.
    Cursor& totals_ = openScratch(view("v_taxdue", context()).shape());
    // True only after the latest process() run has succeeded.
    bool finished_ = false;
};

} // namespace ordavo::ifta

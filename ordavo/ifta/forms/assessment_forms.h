#pragma once

#include "ordavo/ifta/forms/common.h"

namespace ordavo::ifta {

/// The home jurisdiction's rules for interest and penalty.
class StateInformationForm : public WorkForm {
public:
    explicit StateInformationForm(const Opening& opening);

private:
    Cursor& rules_ = openCursor("stateinfo", Query("stateinfo"));
};

/// The date up to which the current audit bears interest, and the date of its completion.
class InterestDateForm : public WorkForm {
public:
    explicit InterestDateForm(const Opening& opening);

private:
    void proposeDate();

    Cursor& audit_ = openView("v_taxpayer");
};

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

/// The odometer total of each of its opener's returns.
class OdometerTotalsForm : public StoringForm {
public:
    explicit OdometerTotalsForm(const Opening& opening);

private:
    Cursor& quarters_ = borrow("v_if_qtr");
};

} // namespace ordavo::ifta

#pragma once

#include "ordavo/irp/forms/common.h"

namespace ordavo::irp {

/// Where the current year's audited miles are put together. OK computes the percentages and fees.
class WorksheetForm : public WorkForm {
public:
    explicit WorksheetForm(const Opening& opening);

private:
    Grid* calculationGrid();
    QLayout* calculationButtons();
    QLayout* verifiedMilesPage();

    void recomputePassedLine(int position);
    /// Changes the lines in one transaction with whatever is pending, and returns to the first.
    bool changeLines(const std::function<void(Records&)>& change);
    void computeFees(Records& lines) const;
    void moveOriginalToBase();
    void moveVerifiedToBase();
    void moveTotalsToVerified();
    void post();
    void clear();
    void finish();

    Cursor& lines_ = openView("v_ir_yrjr");
    Cursor& audit_ = openView("v_taxpayer");
    Cursor& adjustments_ = openView("v_audtrackirp");
    Cursor& year_ = openCurrentYear(*this);
};

} // namespace ordavo::irp

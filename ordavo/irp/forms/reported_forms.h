#pragma once

#include "ordavo/irp/forms/common.h"

namespace ordavo {
class Editor;
class Pages;
} // namespace ordavo

namespace ordavo::irp {

/// The audit's registration years, as the carrier reported them.
class ReportedYearsForm : public WorkForm {
public:
    explicit ReportedYearsForm(const Opening& opening);

protected:
    void refreshing() override;

private:
    QWidget* yearFields();
    QWidget* vehicleSummary();
    RecordBar* makeRecordBar(Grid& list);
    void openLines();
    void offerToDeleteVehicles();

    Cursor& years_ = openView("v_ir_yr");
    Editor* account_ = nullptr;
    Editor* yearBegin_ = nullptr;
};

/// The jurisdiction lines of the current year, with their verified miles. Closing it stores the year's totals.
class ReportedLinesForm : public WorkForm {
public:
    explicit ReportedLinesForm(const Opening& opening);

protected:
    bool mayClose() override;

private:
    Grid* lineList();
    QWidget* yearFields();
    QWidget* lineFields();
    RecordBar* makeRecordBar();
    void addOperationsPage();
    void addVerifiedMilesPage();
    void storeIfBrowsing();
    void importQuarters();

    Cursor& lines_ = openView("v_ir_yrjr");
    Cursor& year_ = openCurrentYear(*this);
    Pages* pages_ = nullptr;
    Editor* jurisdiction_ = nullptr;
    Grid* verifiedMiles_ = nullptr;
};

} // namespace ordavo::irp

#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo {
class Editor;
}

namespace ordavo::ifta {

/// The carrier's returns as it filed them: one for a quarter and fuel type.
class ReportedQuartersForm : public WorkForm {
public:
    explicit ReportedQuartersForm(const Opening& opening);

private:
    QWidget* header();
    QWidget* quarterlyDetails();
    QWidget* taxCalculations();
    QWidget* makeRecordBar();
    void followFuelType();
    void openLines();

    Cursor& quarters_ = openView("v_if_qtr");
    Editor* returnPeriod_ = nullptr;
};

} // namespace ordavo::ifta

#pragma once

#include "ordavo/ui/work_form.h"

namespace ordavo::irp {

class FactorPage;

/// Reported and audited figures side by side, the error factors, and the fees that are due or refunded.
class AuditedYearsForm : public WorkForm {
public:
    explicit AuditedYearsForm(const Opening& opening);

protected:
    bool start() override;
    void refreshing() override;
    bool mayClose() override;

private:
    QLayout* detailPage();
    QWidget* yearlyInformation();
    QWidget* vehicleSummary();
    QWidget* jurisdictionInformation();
    QLayout* milesPage();
    QWidget* feesPage();
    void step(Cursor& cursor, int rows);
    void openWorksheet();

    Cursor& years_ = openView("v_ir_yr");
    Cursor& lines_;
    FactorPage* factors_ = nullptr;
    QWidget* nextYear_ = nullptr;
};

} // namespace ordavo::irp

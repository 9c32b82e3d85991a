#pragma once

#include "ordavo/ifta/forms/audited/audited_form.h"
#include "ordavo/ui/grid/column.h"

namespace ordavo::ifta {

/// Adjustments over all quarters and fuels at once: miles, fuel, miles per gallon, and rates for every line.
class AdjustmentsPage : public AuditedPage {
public:
    explicit AdjustmentsPage(AuditedForm& form);

private:
    QWidget* lineGrid(const Columns& figures);
    QLayout* mileage();
    QLayout* fuel();
    QLayout* milesPerGallon();
    QLayout* byRange();
    Button* clearButton(FieldName column, const QString& tip);
    Button* exportButton(const QString& caption, const std::vector<std::string>& fields);
    /// Changes the lines, then recomputes every one.
    void changeAllLines(Assignments values);

    Decimal missmileadj_;
};

} // namespace ordavo::ifta

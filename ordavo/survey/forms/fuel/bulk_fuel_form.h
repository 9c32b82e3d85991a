#pragma once

#include "ordavo/survey/forms/survey_form.h"

namespace ordavo::survey {

/// The balances of the carrier's own tanks.
class BulkFuelForm : public SurveyForm {
public:
    explicit BulkFuelForm(const Opening& opening);

private:
    FieldGroup* tankFields();
    FieldGroup* receiptFields();
    FieldGroup* withdrawalFields();
    QWidget* tankList();
    Editor* addQuantity(FieldGroup& group, const QString& label, FieldName field);
    void appendTank();

    ListBox* jurisdiction_ = nullptr;
    /// Offered as the beginning inventory of the next new row.
    Decimal lastEndingInventory_;
};

} // namespace ordavo::survey

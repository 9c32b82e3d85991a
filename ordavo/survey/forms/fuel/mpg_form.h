#pragma once

#include "ordavo/survey/forms/survey_form.h"
#include "ordavo/survey/mpg.h"

namespace ordavo::survey {

/// The miles-per-gallon survey, typed in or built from the trips and purchases.
class MpgForm : public SurveyForm {
public:
    explicit MpgForm(const Opening& opening);

private:
    FieldGroup* rowFields();
    FieldGroup* rangeFields();
    QWidget* rowList();
    void startTyping();
    void transfer();

    MpgRange range_;
    QDate lastReturnPeriod_;
    TextBox *returnPeriod_ = nullptr, *fuelType_ = nullptr, *minimum_ = nullptr, *maximum_ = nullptr;
};

} // namespace ordavo::survey

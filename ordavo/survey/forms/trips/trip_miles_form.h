#pragma once

#include "ordavo/survey/forms/survey_form.h"

namespace ordavo::survey {

/// The miles by jurisdiction of the trip survey's current trip, which it can move on to the next.
class TripMilesForm : public SurveyForm {
public:
    explicit TripMilesForm(const Opening& opening);

private:
    bool start() override;
    bool mayClose() override;

    QWidget* rowList();
    QLayout* listCommands();
    QLayout* totals();
    FieldGroup* rowFields();
    FieldGroup* tripFields();
    FieldGroup* tripTotals();
    void arrangeSteps();

    void moveTrip(int step);
    /// Stores the rows and gives the trip their sums.
    void refreshTotals();
    /// After a row has been saved or deleted, or its miles changed in the list.
    void followRows();
    void copyMiles(FieldName from, FieldName to);

    Cursor& trips_ = borrow("v_if_mlsrv");
    QWidget* list_ = nullptr;
    ListBox* jurisdiction_ = nullptr;
    Decimal gapChange_; ///< Of the row being stored or deleted.
};

} // namespace ordavo::survey

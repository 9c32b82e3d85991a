#pragma once

#include "ordavo/survey/forms/survey_form.h"
#include "ordavo/survey/forms/trips/mileage_import.h"

#include <QPointer>

namespace ordavo::survey {

/// The trip survey. Its current trip is always the chosen one of the context.
class TripForm : public SurveyForm {
public:
    explicit TripForm(const Opening& opening);

private:
    bool start() override;
    void refreshing() override;
    bool event(QEvent* event) override;

    FieldGroup* tripFields();
    FieldGroup* odometerFields();
    FieldGroup* gapFields();
    QWidget* routePages();
    QLayout* tripCommands();
    QLayout* surveyCommands();
    QWidget* tripList();
    void arrangeSteps();

    void orderBy(std::string_view fields);
    void appendTrip();
    void checkReturnPeriod();
    void checkSamplePeriod();
    void openMap();
    void returnFromMap();

    /// The trip that a new one continues, or the edited one as it was.
    Record remembered_;
    MileageImport import_;
    QPointer<QDialog> map_; ///< One at a time.
    QString mappedTrip_;
    ListBox* fuelType_ = nullptr;
};

} // namespace ordavo::survey

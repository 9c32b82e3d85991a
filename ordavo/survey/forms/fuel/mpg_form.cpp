/*
 * Lets the miles-per-gallon sample be typed row by row or transferred in from trips and purchases.
 * Both ways use range_, the acceptable limits, which belong to the form and not to a row. Changing
 * a row's miles or leaving its fuel passes the row and the range to rateMpg. lastReturnPeriod_
 * carries the period from one row to the next, and startTyping sets the Tab stops to suit what is
 * already known.
 */
#include "ordavo/survey/forms/fuel/mpg_form.h"

#include "ordavo/survey/forms/sheets.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::survey {

MpgForm::MpgForm(const Opening& opening) : SurveyForm(opening, "Ordavo  -  Miles Per Gallon Survey", "v_if_mpg") {
    QWidget* details = titled(
        "  Survey Details  ",
        {rowFields(), rangeFields(),
         browsingButton("Transfer &Sample in from Trips and Fuel Purchases", [this] { transfer(); }),
         caption("Before using the Transfer from Trips and Fuel Purchases, be sure to select Min and Max MPG,  this "
                 "procedure will delete all prior entries.  No need to use new or edit for min and max."),
         stretch});
    Button* toExcel = browsingButton("Export to Excel...", [this] { excelmpgsurvey(*this, rows_.rows()); });
    QWidget* list = titled("  Survey List  ", {{rowList(), 1}, row({toExcel, stretch, expandButton(details)})});
    arrange(this, {{row({{list, 1}, details}), 1}, bar_});

    // The period is read at each append, so a run of rows for one period needs it typed only once.
    bar_->steps.append = [this] { rows_.append({{"retperiod", lastReturnPeriod_}}); };
    bar_->steps.editingStarted = [this] { startTyping(); };
}

FieldGroup* MpgForm::rowFields() {
    // Reads range_ when it runs, so a changed limit counts from the next rating on; the limit
    // boxes have no handler that rates earlier rows again.
    const auto rate = [this] { rows_.edit([this](Record& row) { rateMpg(row, range_); }); };
    auto* group = new FieldGroup(*this, rows_);
    fuelType_ = group->box("Fuel Type", "fueltype");
    returnPeriod_ = group->box("Return Period", "retperiod");
    returnPeriod_->onEnter([this] {
        if (current()["retperiod"].isBlank())
            rows_.set("retperiod", lastReturnPeriod_);
    });
    // A period left blank does not wipe out the remembered one.
    returnPeriod_->onLeave([this] {
        if (!current()["retperiod"].isBlank())
            lastReturnPeriod_ = current().date("retperiod");
    });
    group->box("Unit Number", "unitno");
    group->box("Total Miles", "totmiles", milesMask)->onChange(rate);
    group->box("Total Fuel", "totfuel", milesMask)->onLeave(rate);
    group->shown("Miles Per Gallon (0.00)", "mpg", "999.99");
    group->checkBox("Acceptable", "accmpg");
    return group;
}

FieldGroup* MpgForm::rangeFields() {
    auto* group = new FieldGroup(*this, "Acceptable Range");
    // Bound to the form's own range_, so the limits stay the same from row to row.
    minimum_ = group->box("Minimum MPG (0.00)", bindVariable(field::number("minmpg", 2), range_.minimum), "-99.99");
    maximum_ = group->box("Maximum MPG (0.00)", bindVariable(field::number("maxmpg", 2), range_.maximum), "-99.99");
    // Open even when no row is being edited, because transfer() uses the limits too.
    minimum_->alwaysEnabled();
    maximum_->alwaysEnabled();
    return group;
}

QWidget* MpgForm::rowList() {
    // Fills a column that has no stored field of its own: its text is worked out from accmpg.
    const auto verdict = [](const Record& row) { return row["accmpg"].toString(); };
    auto* list = new Grid(*this, rows_,
                          {{.heading = "Return Period", .field = "retperiod", .order = "retperiod"},
                           {.heading = "Fuel Type", .field = "fueltype", .order = "fueltype"},
                           {.heading = "Unit No", .field = "unitno", .order = "unitno"},
                           {"Total Miles Reported", "totmiles", milesMask},
                           {"Total Fuel Reported", "totfuel", milesMask},
                           {"MPG", "mpg", "99.99"},
                           {"Acceptable", "accmpg"},
                           {.field = "verdict", .value = verdict, .width = 4}});
    bar_->steps.moved = [list] { list->setFocus(); };
    return list;
}

void MpgForm::startTyping() {
    // A new row passes over what is known already.
    const bool isNew = rows_.isAppending();
    // Set for both cases, since the stops from the last edit would otherwise remain. With a known
    // period, a minimum of 4.00 and a maximum of 0, a new row passes over the period and the
    // minimum but stops at the maximum. Editing an existing row stops at all three.
    setTabStop(returnPeriod_, !isNew || !lastReturnPeriod_.isValid());
    setTabStop(minimum_, !isNew || range_.minimum <= 0);
    setTabStop(maximum_, !isNew || range_.maximum <= 0);
    (isNew ? fuelType_ : returnPeriod_)->focus();
}

// Asks first because, as the caption on the form says, the transfer deletes all prior entries. The
// limits are those in the boxes at that moment.
void MpgForm::transfer() {
    if (confirm("Do you want to transfer this sample?", pleaseNote))
        transferSample(store(), context(), range_);
}

} // namespace ordavo::survey

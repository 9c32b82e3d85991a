/*
 * Runs the tax, interest and penalty computation for the current audit and shows the resulting
 * lines and totals. process() does the work in one action and records its success in finished_,
 * which refreshing() reads to decide whether the status box may say so. Omissions found on the way
 * are collected and reported after the action has succeeded.
 */
#include "ordavo/ifta/forms/assessment/taxes_due_form.h"

#include "ordavo/ifta/computation.h"
#include "ordavo/ifta/forms/texts.h"
#include "ordavo/print/audit_data.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/choice_boxes.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

#include <QLabel>

namespace ordavo::ifta {

TaxesDueForm::TaxesDueForm(const Opening& opening) : StoringForm(opening, "Ordavo   -  IFTA  Taxes Due") {
    // OdometerTotalsForm borrows this view by name from its opener, so it has to be open here
    // although no member refers to it.
    openView("v_if_qtr"); // For the odometer totals.
    // A single ampersand in a check box label marks a shortcut key; doubled, it is shown as a
    // character.
    auto* locked = new CheckBox(*this, bindField(audit_, "locked"), QString(odometerOption).replace("&", "&&"));
    auto* odometers = new Button(*this, "Add &Odometer Values", [this] { openForm("addodometer"); });
    auto* processButton = new Button(*this, "&Process Interest && Penalty Computation", [this] { process(); });
    auto* refreshTotals = new Button(*this, "&Refresh Totals", [this] { lines_.requery(); });
    arrange(this, {{list(), 1},
                   assessment(),
                   row({locked, stretch, odometers}),
                   row({processButton, {statusBox(), 1}, refreshTotals, closingButton()})});
    processButton->setFocus();
}

QWidget* TaxesDueForm::list() {
    // Makes the money columns alike: currency mask and a total.
    const auto amount = [](const QString& heading, const char* field) {
        return Column{.heading = heading, .field = field, .mask = masks::currency, .total = true};
    };
    return new Grid(*this, lines_,
                    {{"Fuel type", "fueltype"},
                     {"Jurs", "jurisdict"},
                     {"Return Period", "retperiod"},
                     amount("Road Tax Due ", "auddue"),
                     amount("Aud Surcharge ", "audsurtax"),
                     amount("Aud interest ", "ainterest"),
                     amount("Aud surcharge int. ", "asinterest"),
                     amount("Surcharge paid ", "surtaxpaid")});
}

QWidget* TaxesDueForm::assessment() {
    auto* totals = new FieldGroup(*this, totals_, "Assessment as last computed");
    totals->shown("Tax and surtax", "ifroadtax", masks::currency);
    totals->nextColumn();
    totals->shown("Interest", "ifinterest", masks::currency);
    totals->nextColumn();
    totals->shown("Penalty", "ifpenalty", masks::currency);
    totals->nextColumn();
    totals->shown("Total", "totaltaxassessed", masks::currency);
    return totals;
}

void TaxesDueForm::process() {
    // Cleared first, so that a refresh during a new run, or after one that fails, does not show
    // the success of the previous run.
    finished_ = false;
    Omissions omitted;
    finished_ = runAction([&] {
        const StatusLine status = statusLine();
        status("Checking tax rates...");
        // Edits still pending in the form, such as the locked tick, must reach the store before
        // the computation reads it.
        commitAll();
        status("Computing taxes...");
        // The computation's last word is kept back: nothing is finished until this transaction has been committed.
        omitted = computation(store(), context(), desktop().today(), [&](const QString& step) {
            if (step != "Finished")
                status(step);
        });
    });
    if (!finished_)
        return;
    // Messages wait until the action is over, so no dialog holds it open. An omission does not
    // undo the run: by now it has succeeded.
    for (const QString& quarter : omitted.odometerTotals)
        inform("No odometer totals exist for " + quarter, pleaseNote, Message::Icon::Stop);
    if (omitted.auditDates)
        inform("Please go to taxpayer information and set up audit dates", "Please Note...");
}

void TaxesDueForm::refreshing() {
    // The totals sit in a scratch cursor, which does not follow the store by itself, so they are
    // fetched again at each refresh.
    totals_.setRows(print::assessedTotals(store(), context()));
    if (finished_)
        statusBox()->setText("Finished...");
}

} // namespace ordavo::ifta

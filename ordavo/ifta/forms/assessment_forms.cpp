/*
 * Holds the forms around an assessment: the interest and penalty rules, the interest date, the
 * odometer totals and the computation itself. The first three store what the user enters, while
 * TaxesDueForm commits pending edits, runs the computation in one action and shows its lines and
 * totals. The odometer form works on a cursor borrowed from its opener, which TaxesDueForm opens
 * for that purpose.
 */
#include "ordavo/ifta/forms/assessment_forms.h"

#include "ordavo/ifta/computation.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

#include <QLabel>

namespace ordavo::ifta {
namespace {

// Days added to today for the proposed interest date. The caption of the reset button spells out
// the same number and has to be changed with it.
constexpr int daysToPay = 60;

} // namespace

StateInformationForm::StateInformationForm(const Opening& opening) : WorkForm(opening, "State Information") {
    // Without a current record the boxes below would have nothing to edit, so the first visit
    // creates one.
    if (!rules_.hasCurrent())
        rules_.append();
    auto* fields = new FieldGroup(*this, rules_);
    fields->box("State name", "statename");
    // Adds a labelled box for one rule with its sample value alongside. The mask limits what can
    // be typed, so rates get three decimals and amounts two.
    const auto rule = [&](const QString& label, FieldName field, const QString& mask, const QString& example) {
        auto* box = new TextBox(*this, bindField(rules_, field), mask);
        // Measured in the form's own font, so the width follows the font size.
        box->setFixedWidth(fontMetrics().horizontalAdvance("000,000,000.00"));
        fields->add(label, {box, caption(example)});
    };
    rule("Ifta interest rate %", "iftainterestrate", "9999.999", "Example 12.00");
    rule("Ifta minimum penalty", "iftaminpenalty", "999.99", "Example $ 50.00");
    rule("Ifta penalty rate %", "iftapenaltyrate", "9999.999", "Example 10.00");
    rule("Irp interest rate %", "irpinterestrate", "9999.999", "Example 6.00");
    rule("Irp minimum penalty", "irpminpenalty", "999.99", "Example $ 25.00");
    rule("Irp penalty rate %", "irppenaltyrate", "9999.999", "Example 10.00");
    arrange(this, {caption("This information is used if it is filled in."), fields, stretch,
                   row({stretch, okButton(*this)})});
}

InterestDateForm::InterestDateForm(const Opening& opening) : WorkForm(opening, "Ordavo") {
    // Fills the date in only when it is missing, so reopening the form does not move a date that
    // was chosen earlier.
    if (!audit_.current().date("interest_todate").isValid())
        proposeDate();
    auto* fields = new FieldGroup(*this, audit_);
    fields->box("Interest To This Date", "interest_todate");
    // Leaving this box commits the audit record, which includes an interest date proposed or typed
    // above and not yet stored.
    fields->box("Date audit completed", "printdate")->onLeave([this] { audit_.commit(); });
    auto* reset = new Button(*this, "&Reset to Today + 60", [this] {
        proposeDate();
        audit_.commit();
    });
    arrange(this, {fields, stretch, row({okButton(*this), stretch, reset})});
}

void InterestDateForm::proposeDate() {
    // Today comes from the desktop. With 1 June as today, the result is 31 July.
    audit_.set("interest_todate", desktop().today().addDays(daysToPay));
}

TaxesDueForm::TaxesDueForm(const Opening& opening) : StoringForm(opening, "Ordavo   -  IFTA  Taxes Due") {
    // The result is not kept, because OdometerTotalsForm finds the cursor by its view name.
    openView("v_if_qtr"); // For the odometer totals.
    // Doubling the ampersand keeps the label from turning it into a shortcut mark.
    auto* locked = new CheckBox(*this, bindField(audit_, "locked"), QString(odometerOption).replace("&", "&&"));
    auto* odometers = new Button(*this, "Add &Odometer Values", [this] { openForm("addodometer"); });
    auto* processButton = new Button(*this, "&Process Interest && Penalty Computation", [this] { process(); });
    // Fetches the lines again without computing anything.
    auto* refreshTotals = new Button(*this, "&Refresh Totals", [this] { lines_.requery(); });
    arrange(this, {{list(), 1},
                   assessment(),
                   row({locked, stretch, odometers}),
                   row({processButton, {statusBox(), 1}, refreshTotals, closingButton()})});
    processButton->setFocus();
}

QWidget* TaxesDueForm::list() {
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
    totals->shown("Tax", "ifroadtax", masks::currency);
    totals->nextColumn();
    totals->shown("Interest", "ifinterest", masks::currency);
    totals->nextColumn();
    totals->shown("Penalty", "ifpenalty", masks::currency);
    totals->nextColumn();
    totals->shown("Total", "totaltaxassessed", masks::currency);
    return totals;
}

void TaxesDueForm::process() {
    // From here until the action has succeeded, refreshing() must not announce a finished run.
    finished_ = false;
    Omissions omitted;
    // Commit and computation share one action, whose result decides whether the form counts as
    // finished. The omissions are gathered in a variable outside it, to be shown afterwards.
    finished_ = runAction([&] {
        const StatusLine status = statusLine();
        status("Checking tax rates...");
        commitAll();
        status("Computing taxes...");
        // The computation's last word is kept back: nothing is finished until this transaction has been committed.
        omitted = computation(store(), context(), desktop().today(), [&](const QString& step) {
            if (step != "Finished")
                status(step);
        });
    });
    // After a failed action the omissions are dropped, since they would describe a run that did
    // not take effect.
    if (!finished_)
        return;
    // One message per quarter without odometer totals; an empty list shows none.
    for (const QString& quarter : omitted.odometerTotals)
        inform("No odometer totals exist for " + quarter, pleaseNote, Message::Icon::Stop);
    if (omitted.auditDates)
        inform("Please go to taxpayer information and set up audit dates", "Please Note...");
}

void TaxesDueForm::refreshing() {
    // Sets the closing status here and not in process(), so that it is written again whenever the
    // form refreshes after a successful run.
    if (finished_)
        statusBox()->setText("Finished...");
}

// Only the odometer total can be edited; return period and fuel type merely identify the row.
OdometerTotalsForm::OdometerTotalsForm(const Opening& opening)
    : StoringForm(opening, "IFTA Add Quarter Odometer Values") {
    auto* list = new Grid(
        *this, quarters_,
        {{"Return Period", "retperiod"},
         {"Fuel Type", "fueltype"},
         {.heading = "Odometer Total", .field = "qaudmiles", .mask = wholeMask, .editable = true, .width = 28}});
    auto* ok = new Button(*this, "&OK", [this] {
        // Commits the last entry before moving, then leaves the borrowed cursor on its first row
        // for the opener.
        quarters_.commit();
        quarters_.top();
        accept();
    });
    arrange(this, {{list, 1}, row({stretch, ok})});
}

} // namespace ordavo::ifta

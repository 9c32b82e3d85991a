/*
 * Edits the quarterly returns and leads to the jurisdiction lines of each. The list and both
 * detail pages stand on one cursor, so they show the same return. The context's fuel type follows
 * the current return, through moves and saves alike. Changes reach the lines by hooks: before a
 * commit the quarter is carried to its lines, and before a deletion its lines are removed. Opening
 * the lines commits first, then puts the return in the context, then opens the form.
 */
#include "ordavo/ifta/forms/reported/quarters_form.h"

#include "ordavo/ifta/forms/choices.h"
#include "ordavo/ifta/forms/masks.h"
#include "ordavo/ifta/forms/reported/returns_bar.h"
#include "ordavo/ifta/reported.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::ifta {

ReportedQuartersForm::ReportedQuartersForm(const Opening& opening) : WorkForm(opening, "Ordavo - Reported") {
    // Set before any control exists, so no commit made from this form can miss the lines.
    quarters_.beforeCommit = [this](const Record& quarter) { carryToLines(store(), quarter); };
    connect(&quarters_, &Cursor::moved, this, &ReportedQuartersForm::followFuelType);
    // The signal reports later moves only; the return that is current at the start needs this
    // call.
    followFuelType();

    auto* list = new Pages(*this);
    // The MPG in this list is the audited one, aqavempg. The details page shows qavempg, so the
    // two can differ for the same return.
    list->addPage("  Return Periods  ",
                  {new Grid(*this, quarters_,
                            {{"Return period", "retperiod"},
                             {"Fuel type", "fueltype"},
                             {"Total Miles All Jurs", "qtotmiles", "99,999,999,999"},
                             {"Total Gals All Jurs", "qtotgals", "99,999,999,999"},
                             {.heading = "MPG", .field = "aqavempg", .mask = mpgMask, .tip = "As audited"}})});
    auto* details = new Pages(*this);
    auto* lines = new Button(*this, "Summary of Operations by &Jurisdiction...", [this] { openLines(); });
    // Tab passes over the button, and a click leaves the focus in the box where it was.
    lines->setFocusPolicy(Qt::NoFocus);
    details->addPage("Quarterly Details", {quarterlyDetails(), row({lines, stretch}), stretch});
    details->addPage("Tax Calculations - System Info", {taxCalculations(), stretch});
    arrange(this, {header(), {row({{list, 1}, details}), 1}, makeRecordBar()});
}

QWidget* ReportedQuartersForm::header() {
    auto* header = new FieldGroup(*this);
    header->shown("Taxpayer", bindVariable(field::text("taxpayer", 100), context().gtaxpayername));
    header->nextColumn();
    header->shown("Tax Type", bindVariable(field::text("taxtype", 20), context().gtaxtype));
    return header;
}

QWidget* ReportedQuartersForm::quarterlyDetails() {
    // Shared by the miles and the gallons box, since the MPG depends on both and either may be
    // typed last.
    const Action computeMpg = [this] { quarters_.edit(computeReportedMpg); };
    auto* fields = new FieldGroup(*this, quarters_);
    returnPeriod_ = fields->box("Return Period", "retperiod");
    ListBox* fuel = fields->list("Fuel type", "fueltype", fuelChoices(*this));
    fuel->setMaxVisibleItems(5);
    // Proposes diesel on entering the list, but only where no fuel type is stored, so an existing
    // return keeps its own.
    fuel->onEnter([this] {
        if (quarters_.current().code("fueltype").isEmpty())
            quarters_.set("fueltype", "Diesel");
    });
    fields->box("Total Miles All Jurisdictions", "qtotmiles", masks::largeNumber)->onLeave(computeMpg);
    fields->box("Total Gallons All Jurisdictions", "qtotgals", masks::largeNumber)->onLeave(computeMpg);
    fields->shown("Computed Miles Per Gallon", "qavempg", mpgMask);
    return fields;
}

// Made up of shown fields alone: the miles and gallons repeated here are typed on the other page.
QWidget* ReportedQuartersForm::taxCalculations() {
    auto* fields = new FieldGroup(*this, quarters_);
    fields->shown("Return Period", "retperiod");
    fields->shown("Total Miles", "qtotmiles", masks::largeNumber);
    fields->shown("Taxable Miles", "taxablemilesc", masks::largeNumber);
    fields->shown("Taxpaid Gallons", "taxablegalsd", masks::largeNumber);
    fields->shown("Total Gallons", "qtotgals", masks::largeNumber);
    fields->shown("Net Taxable Gallons", "nettaxgalsf", masks::largeNumber);
    fields->shown("Tax or Credit", "taxdueh", masks::currency);
    fields->shown("Previous Credit", "prevcredit", masks::currency);
    fields->shown("Interest", "qinterest", masks::currency);
    fields->shown("Penalty", "qpenalty", masks::currency);
    fields->shown("Total Balance or Credit Due", "qbaldue", masks::currency);
    fields->shown("Refund", "qrefund", masks::currency);
    return fields;
}

QWidget* ReportedQuartersForm::makeRecordBar() {
    RecordBar* bar = returnsBar(*this, quarters_);
    bar->steps.editingStarted = [this] { returnPeriod_->focus(); };
    // Saving can change the fuel type without a move to another return, in which case
    // followFuelType() would not run and the context would keep the old type.
    bar->steps.saved = [this] { context().gfueltype = quarters_.current().code("fueltype"); };
    // Runs while the quarter is still current, as its record tells which lines go with it.
    bar->steps.beforeDelete = [this] { removeLinesOf(store(), quarters_.current()); };
    return bar;
}

void ReportedQuartersForm::followFuelType() {
    context().gfueltype = quarters_.current().text("fueltype");
}

// Does nothing when there is no current return. The commit also runs the hook set in the
// constructor, so the lines are brought up to date before they are shown.
void ReportedQuartersForm::openLines() {
    if (!quarters_.hasCurrent())
        return;
    quarters_.commit(); // Undo must not take a return away from under its lines.
    // Must come before the form is opened: the form of lines copies the context as it is
    // constructed and would otherwise show the return chosen before.
    chooseReturn(quarters_.current(), context());
    openForm("ifta1b");
}

} // namespace ordavo::ifta

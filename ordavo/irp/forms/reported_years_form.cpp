/*
 * Lists the audit's registration years beside the details of the current one, and leads on to its
 * jurisdiction lines and to the vehicles. Each refresh passes the current year to chooseYear
 * together with the context. Deleting a year runs through the steps of the record bar: confirm,
 * remove its lines, delete, then offer to remove the vehicles.
 */
#include "ordavo/irp/forms/reported_forms.h"
#include "ordavo/irp/years.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/record_bar.h"

namespace ordavo::irp {

ReportedYearsForm::ReportedYearsForm(const Opening& opening) : WorkForm(opening, "Ordavo - Reported") {
    Grid* list = yearList(*this, years_, "Accnt");
    auto* download = new Button(*this, "&Import the Reported Data...", [this] { openForm("getcorvexqz"); });
    auto* listPages = new Pages(*this);
    listPages->addPage("  Return Periods  ", {{list, 1}, download->enabledWhen([this] { return !isEditing(); })});

    auto* lines = new Button(*this, "&Summary of Operations by Jurisdiction...", [this] { openLines(); });
    // The lines belong to a year, so an empty list leaves this button off.
    lines->enabledWhen([this] { return years_.hasCurrent(); });
    auto* vehicles = new Button(*this, "&Vehicle Information...", [this] { openForm("trucks"); });
    auto* detailPages = new Pages(*this);
    detailPages->addPage("Yearly Details", {yearFields(), vehicleSummary(), stretch, row({lines, vehicles, stretch})});

    arrange(this, {{row({{listPages, 1}, detailPages}), 1}, makeRecordBar(*list)});
}

void ReportedYearsForm::refreshing() {
    chooseYear(years_.current(), context());
}

QWidget* ReportedYearsForm::yearFields() {
    auto* fields = new FieldGroup(*this, years_);
    account_ = fields->box("Accnt. No.", "irpaccnt");
    fields->box("Fleet No.", "fleet_no");
    fields->box("Supplement No.", "suppliment");
    yearBegin_ = fields->box("Registration Year Begin Date", "regyearbeg");
    fields->box("Registration Year End Date", "regyearend");
    fields->box("Record Year Begin Date", "recordyrbeg");
    fields->box("Record Year End Date", "recordyrend");
    fields->nextColumn();
    fields->box("Total Miles", "totalmiles", masks::largeNumber);
    fields->box("Total Percentage", "totalpercentage", "-999.999");
    fields->box("Total Fees", "totalfees", masks::currency);
    fields->box("Penalty", "penalty", masks::currency);
    return fields;
}

QWidget* ReportedYearsForm::vehicleSummary() {
    auto* fields = new FieldGroup(*this, years_, "  Vehicle Summary  ");
    fields->box("# Powered Vehicles", "nopowerinfleet");
    fields->box("No. Trailers", "notrailersinfleet");
    fields->nextColumn();
    fields->box("No. Aux. Axles", "noauxaxlesinfleet");
    fields->box("Total", "totalvehiclesinfleet");
    return fields;
}

RecordBar* ReportedYearsForm::makeRecordBar(Grid& list) {
    auto* bar = new RecordBar(*this, years_);
    // A new year starts at the account number; an existing one starts at the begin date.
    bar->steps.editingStarted = [this] { (years_.isAppending() ? account_ : yearBegin_)->focus(); };
    bar->steps.confirmDelete = [this] { return confirm("Do you want to delete this record?", noteTitle); };
    // The lines are found through the year's record, so they must go while that year is still
    // current.
    bar->steps.beforeDelete = [this] { store().remove(linesOf(years_.current())); };
    bar->steps.deleted = [this] { offerToDeleteVehicles(); };
    bar->steps.moved = [&list] { list.setFocus(); };
    return bar;
}

// Outside an edit the form opens at once; during one, only after a save that succeeds.
void ReportedYearsForm::openLines() {
    if (!isEditing() || recordBar()->save()) // Lines need a year that is stored.
        openForm("irp1b");
}

void ReportedYearsForm::offerToDeleteVehicles() {
    // The view is built from the context and not from the deleted year, so the question speaks of
    // all the taxpayer's vehicles. Answering no leaves them stored.
    if (confirm("Do you want to Delete all Vehicles for this Taxpayer?", noteTitle))
        runAction([this] { store().remove(view("v_trucks", context())); });
}

} // namespace ordavo::irp

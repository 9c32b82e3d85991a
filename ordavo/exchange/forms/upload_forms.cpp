/*
 * Lets the auditor pick a registration year and writes the upload text for it. UploadYearForm only
 * leaves the chosen key in the context for whoever opened it. In IrpUploadForm, process copies the
 * current row of the years cursor into the context, and irpup then loads the detail rows through a
 * view that is given that context. The copying therefore has to come before irpup.
 */
#include "ordavo/exchange/forms/upload_forms.h"

#include "ordavo/exchange/registration/uploads.h"
#include "ordavo/store/settings.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::exchange {
namespace {

constexpr int yearsShown = 6;
constexpr int roomForCaption = 380;

// The column is tied to the field yearend, but its text is computed from regyearend. For December
// 31, 2007, "yyyyMMdd" shows 20071231 and "yyyy" shows 2007.
Column yearEndColumn(const QString& heading, const QString& format) {
    return {.heading = heading, .field = "yearend", .value = [format](const Record& year) {
                return Value(year.date("regyearend").toString(format));
            }};
}

} // namespace

UploadYearForm::UploadYearForm(const Opening& opening) : WorkForm(opening, "Select IRP Year to Up Load...") {
    Cursor& years = openView("v_ir_yr");
    const auto choose = [this, &years] {
        // The key must be in place before accept, since InloadForm reads gyearirpid as soon as
        // this form is done.
        context().gyearirpid = years.current().keyid();
        accept();
    };
    // Several fleets can have the same year.
    auto* list = new Grid(
        *this, years, {yearEndColumn("Year End", "yyyyMMdd"), {"Account No.", "irpaccnt"}, {"Fleet No.", "fleet_no"}});
    arrange(this,
            {{list->preferRows(yearsShown)->onActivate(choose), 1}, row({stretch, new Button(*this, "&OK", choose)})});
    setMinimumWidth(roomForCaption);
    removeCloseBox();
}

IrpUploadForm::IrpUploadForm(const Opening& opening)
    : ExchangeForm(opening, "IRP Upload to Server"), years_(openView("v_ir_yr")), taxpayer_(openView("v_taxpayer")) {
    auto* list =
        new Grid(*this, years_,
                 {{"Account No.", "irpaccnt"}, {"Fleet No.", "fleet_no"}, yearEndColumn("Registration Year", "yyyy")});
    auto* audit = new FieldGroup(*this, taxpayer_);
    audit->shown("Audit Case Number", "otexplain");
    arrange(this, {caption("Select Base Period to Update"),
                   {list->preferRows(yearsShown), 1},
                   audit,
                   row({stretch, new Button(*this, "&Process", [this] { process(); }), closeButton(*this)})});
    removeCloseBox();
}

void IrpUploadForm::process() {
    // An audit without registration years has no current row, so this check must stay ahead of
    // years_.current().
    if (!years_.hasCurrent())
        return inform("No IRP Registration Year", "Please Note.", Message::Icon::Stop);
    // Year end, record year, fleet and key are taken from this one row, so that they agree with
    // each other when irpup reads the detail view.
    const Record& year = years_.current();
    context().gyearendingdate = year.date("regyearend");
    context().set("grecordyrend", year["recordyrend"]);
    context().gfleet_no = year.text("fleet_no");
    context().gyearirpid = year.keyid();
    if (irpup())
        inform("IRP Upload Text File is complete.", "Please Note.");
}

// False means that deliver has already shown a message, so process adds none. The file is named
// after the trimmed fedid: " 123456789 " gives 123456789.txt.
bool IrpUploadForm::irpup() {
    const AuditedYear audited{years_.current(), store().load(view("v_ir_yrjr", context()))};
    return deliver(taxpayer_.current().text("fedid").trimmed() + ".txt", irpUploadText(auditorName(store()), audited),
                   "TXT Files (*.txt)");
}

} // namespace ordavo::exchange

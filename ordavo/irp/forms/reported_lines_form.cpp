/*
 * Shows the jurisdiction lines of the current year in a list, beside two pages that edit the line
 * chosen there. The list, the fields and the miles grid share one cursor, so a move or change in
 * one concerns the others. Opening the operations page undoes an edit and opening the miles page
 * begins one, while the record bar covers adding and saving. On closing, the lines are summed into
 * the year and the sums are handed to the context.
 */
#include "ordavo/irp/forms/reported_forms.h"
#include "ordavo/irp/ifta_miles.h"
#include "ordavo/irp/periods.h"
#include "ordavo/irp/years.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/record_bar.h"

namespace ordavo::irp {
namespace {

// Must match the order of the addPage calls on pages_: the operations page is added first and so
// has index 0.
constexpr int operationsPage = 0;

} // namespace

ReportedLinesForm::ReportedLinesForm(const Opening& opening)
    : WorkForm(opening, "Ordavo - Reported - Jurisdiction Information") {
    auto* listPages = new Pages(*this);
    listPages->addPage("  List  ", {lineList()});
    pages_ = new Pages(*this);
    addOperationsPage();
    addVerifiedMilesPage();
    arrange(this, {{row({listPages, {pages_, 1}}), 1},
                   caption("Verified Miles is either audited IFTA miles or a Summary provided by the Registrant"),
                   makeRecordBar()});
}

Grid* ReportedLinesForm::lineList() {
    const auto figures = [](const QString& heading, const char* field) {
        return Column{.heading = heading, .field = field, .total = true, .goesDown = true};
    };
    return new Grid(*this, lines_,
                    {{"Jur.", "jur"},
                     figures("Orig. Miles", "origmiles"),
                     figures("Orig. Percent", "origpercent"),
                     figures("Orig. Fees", "origfees"),
                     {"Type", "type"},
                     {.heading = " S ", .field = "supplimentno", .width = 2}});
}

void ReportedLinesForm::addOperationsPage() {
    auto* import = new Button(*this, "&Import Qtr. Miles from IFTA", [this] { importQuarters(); });
    import->tip("IFTA Tax Computation must be run before this process can be run ( uses Audited Miles ).");
    pages_->addPage("Operations by Jurisdiction", {yearFields(), lineFields(), stretch, row({import, stretch})},
                    [this] {
                        if (isEditing())
                            recordBar()->undo();
                    });
}

QWidget* ReportedLinesForm::yearFields() {
    auto* fields = new FieldGroup(*this, year_, "Registration");
    fields->shown("Record Year Ending", "recordyrend");
    fields->shown("Registration Year Ending", "regyearend");
    fields->shown("Fleet No.", "fleet_no");
    // This one comes from the current line and not from the year, though the group is bound to the
    // year.
    fields->shown("Supplement No.", bindField(lines_, "supplimentno"));
    return fields;
}

QWidget* ReportedLinesForm::lineFields() {
    const Records states = store().load(view("v_states", context()));
    auto* codes = new ListBox(*this, bindField(lines_, "jur"), choicesOf(states, "stcode"));
    jurisdiction_ = codes->alwaysEnabled()->onChange([this] { storeIfBrowsing(); });
    // The states are loaded once and copied into the binding; a code that isn't among them gives
    // an empty name.
    const Binding name = bindShown(field::text("stname", 30), [this, states] {
        const auto state = std::ranges::find(states, lines_.current().code("jur"),
                                             [](const Record& row) { return row.code("stcode"); });
        return state == states.end() ? Value() : (*state)["stname"];
    });
    Binding type = bindField(lines_, "type");
    // The audited type follows the reported one: choosing E1 writes E1 to both fields and replaces
    // an atype typed in the worksheet.
    type.set = [this](const Value& chosen) {
        lines_.set({{"type", chosen}, {"atype", chosen}});
        storeIfBrowsing();
    };

    auto* fields = new FieldGroup(*this, lines_, "Reported");
    fields->add("Jurisdiction", {codes, new TextBox(*this, name)});
    fields->box("Original Miles", "origmiles", milesMask);
    fields->add("Original Percentage",
                {new TextBox(*this, bindField(lines_, "origpercent"), percentMask), caption("Ex.  15.132")});
    fields->box("Original Fees", "origfees", masks::currency);
    fields->list("Type", type, choicesOf({"A", "E1", "E2", "N"}))->alwaysEnabled();
    return fields;
}

void ReportedLinesForm::addVerifiedMilesPage() {
    // Without a first period the columns are headed by the first four period numbers instead of
    // the quarters' names.
    const QStringList headings = firstPeriod(*this).isEmpty() ? periodNumbers().first(quartersInYear) : quarterNames();
    verifiedMiles_ = periodGrid(*this, lines_, {"Jur", "jur"}, headings, Typing::DownColumns);
    verifiedMiles_->setObjectName("verifiedmiles");
    auto* refresh = new Button(*this, "Refresh T&otals", [this] { lines_.requery(); });
    pages_->addPage("Verified Miles", {{verifiedMiles_, 1}, row({stretch, refresh})},
                    [this] { recordBar()->startEditing(); });
}

RecordBar* ReportedLinesForm::makeRecordBar() {
    auto* bar = new RecordBar(*this, lines_);
    bar->whileEditing.otherPages = true;
    // A new line must be attached to a year, so without one the bar is off.
    bar->disableaed(!year_.hasCurrent());
    bar->steps.append = [this] {
        pages_->setCurrentIndex(operationsPage); // Now, since coming to that page later would undo the new line.
        lines_.append();
        lines_.edit([this](Record& line) { attachToYear(line, year_.current()); });
    };
    bar->steps.editingStarted = [this] {
        pages_->currentIndex() == operationsPage ? jurisdiction_->focus() : verifiedMiles_->setFocus();
    };
    return bar;
}

/// The two lists can be used without Edit, and then no Save follows.
void ReportedLinesForm::storeIfBrowsing() {
    // During an edit the choice stays pending with the other fields, so that Undo can still drop
    // it.
    if (!isEditing())
        lines_.commit();
}

void ReportedLinesForm::importQuarters() {
    // The import reads the lines from the store, so a pending edit is saved first, and a failed
    // save stops the import.
    if (isEditing() && !recordBar()->save())
        return;
    switch (importIftaMiles(store(), year_.current())) {
    case Import::NoIftaLines: return inform("No IFTA Jurisdiction data was found!", "No records found");
    case Import::NoneInRecordYear:
        return inform("No IFTA Jurisdiction data was found for this record year!", "No records found");
    case Import::Done: return notice("The miles are on the page Verified Miles.");
    }
}

// The order matters: pending lines are committed before they are summed, and the context takes its
// totals from the year after the sums are in it. Closing is never refused here.
bool ReportedLinesForm::mayClose() {
    commitAll();
    year_.edit([this](Record& year) { totalReported(year, lines_.rows()); });
    year_.commit();
    context().gtotirpmiles = year_.current().number("totalmiles");
    context().gtotirpfees = year_.current().number("totalfees");
    context().gtotirppercentage = year_.current().number("totalpercentage");
    return true;
}

} // namespace ordavo::irp

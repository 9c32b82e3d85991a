/*
 * Shows a carrier's registration years and, for the current one, its jurisdiction lines, with
 * reported and audited figures side by side. Two cursors drive the pages: years_ holds the years,
 * and the query behind lines_ asks for the lines of years_.current(). The boxes and grids are
 * bound to one or the other, so a step in a cursor changes what they show. Miles are worked on in
 * a separate worksheet form, after which the lines are read again and the year's audited totals
 * formed from them. On closing, pending input is written first and an untouched factor row dropped
 * before the edits are stored.
 */
#include "ordavo/irp/forms/audited_years_form.h"

#include "ordavo/irp/fees.h"
#include "ordavo/irp/forms/common.h"
#include "ordavo/irp/forms/factor_page.h"
#include "ordavo/irp/years.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

#include <QLabel>

namespace ordavo::irp {
namespace {

/// Labelled figures of one cursor in a reported and an audited column.
class Comparison : public QGridLayout {
public:
    // Says which of the two columns accept typing; `audited` leaves the reported figure read-only.
    enum Editable { neither, audited, both };

    // Row 0 holds the two headings, and column 0 takes the spare width so that the figures stay
    // together at the right.
    Comparison(WorkForm& form, Cursor& cursor, const QString& reportedHeading, const QString& auditedHeading)
        : form_(form), cursor_(cursor) {
        setColumnStretch(0, 1);
        addWidget(caption(reportedHeading), 0, 1, Qt::AlignRight);
        addWidget(caption(auditedHeading), 0, 2, Qt::AlignRight);
    }

    /// A figure that has no twin leaves `reportedField` empty.
    void add(const QString& label, FieldName reportedField, FieldName auditedField, const QString& mask,
             Editable editable = neither) {
        // The row number is read once, before the first addWidget() makes the grid longer. With
        // the headings in row 0 rowCount() is 1, so the first figure goes to row 1 and the next to
        // row 2.
        const int line = rowCount();
        addWidget(caption(label), line, 0);
        // Without a reported field the middle cell stays blank, and the audited box still stands
        // in column 2 under its heading.
        if (!reportedField.empty())
            addWidget(box(reportedField, mask, editable == both), line, 1);
        addWidget(box(auditedField, mask, editable != neither), line, 2);
    }

private:
    TextBox* box(FieldName field, const QString& mask, bool editable) {
        auto* box = new TextBox(form_, bindField(cursor_, field), mask);
        if (!editable)
            box->Editor::readOnly();
        return box;
    }

    WorkForm& form_;
    Cursor& cursor_;
};

} // namespace

// years_ is declared before lines_ and therefore opened first, which the query of lines_ relies
// on. The pages are built here too, so factors_ and nextYear_ are set before start() or mayClose()
// uses them.
AuditedYearsForm::AuditedYearsForm(const Opening& opening)
    : WorkForm(opening, "Ordavo - Audited Information"),
      lines_(openCursor("v_ir_yrjr", [this] { return linesOf(years_.current()); })) {
    const auto close = [this](const QString& text) { return new Button(*this, text, [this] { requestClose(); }); };
    auto* listPages = new Pages(*this);
    listPages->addPage("Yearly List", {{yearList(*this, years_, "Account"), 1}, row({close("Close"), stretch})});

    auto* pages = new Pages(*this);
    // Returns a callback that holds its own copy of the topic, because it is run after this
    // constructor has gone on to other pages.
    const auto helpOn = [this](const QString& topic) { return [this, topic] { setHelpTopic(topic); }; };
    pages->addPage("Detail", {detailPage()}, helpOn("irp2"));
    factors_ = new FactorPage(*this, years_);
    QWidget* factors = pages->addPage("Compute Error Factor", {factors_}, helpOn("irp_factors"));
    // The tab is looked up by the widget that addPage() returned, not by factors_, which is just
    // the content placed on that page.
    pages->setTabToolTip(pages->indexOf(factors), "Add a jurisdiction");
    pages->addPage("Compute Audited Miles", {milesPage()}, helpOn("irpaudmilescalc"));
    pages->addPage("Compute Audited Fees", {feesPage()}, helpOn("irp_fees"));
    arrange(this, {{row({listPages, {pages, 1}}), 1}, row({stretch, close("&Close")})});
}

// The focus goes to the button that yearlyInformation() noted while the form was being built.
bool AuditedYearsForm::start() {
    nextYear_->setFocus();
    return true;
}

// Input that can't be written keeps the form open. The empty factor row has to go before
// storeEdits(), or it would still be pending when the edits are stored.
bool AuditedYearsForm::mayClose() {
    if (!writebuffer())
        return false;
    factors_->dropEmptyRow();
    return storeEdits();
}

// The openForm() calls of this class name a form and pass no year, so the current year is handed
// on through the context here.
void AuditedYearsForm::refreshing() {
    chooseYear(years_.current(), context());
}

QLayout* AuditedYearsForm::detailPage() {
    auto* vehicles = new Button(*this, "&Vehicle Information...", [this] { openForm("trucks"); });
    return row({{column({yearlyInformation(), vehicleSummary(), stretch}), 1},
                {column({jurisdictionInformation(), stretch, row({stretch, vehicles})}), 1}});
}

// The totals are read-only in both columns. The penalty exists as an audited figure alone, hence
// the empty reported field.
QWidget* AuditedYearsForm::yearlyInformation() {
    auto* names = new FieldGroup(*this, years_);
    names->shown("Registration Year End", "regyearend");
    names->shown("Fleet No.", "fleet_no");
    names->shown("Suppl. No.", "suppliment");

    auto* figures = new Comparison(*this, years_, "Reported", "Audited");
    figures->add("Total Miles All Jurisdictions", "totalmiles", "atotalmiles", milesMask);
    figures->add("Total %", "totalpercentage", "atotalpercentage", percentMask);
    figures->add("Total Fees", "totalfees", "atotalfees", masks::currency);
    figures->add("Audited Penalty", {}, "apenalty", masks::currency);

    auto* previous = (new Button(*this, "&Prev", [this] { step(years_, -1); }))->tip("Previous Year");
    auto* next = (new Button(*this, "&Next", [this] { step(years_, 1); }))->tip("Next Year");
    // start() sets the focus through this pointer, so the assignment must stay when the buttons
    // are rearranged.
    nextYear_ = next;
    return titled("  Yearly Information  ",
                  {names, figures, row({stretch, previous->withIcon("previous"), next->withIcon("next")})});
}

// Here the reported counts can be typed as well as the audited ones, unlike in the other two
// comparisons. The total is a field of its own that is typed too, not a sum formed here.
QWidget* AuditedYearsForm::vehicleSummary() {
    auto* counts = new Comparison(*this, years_, "Reported", "Audited");
    counts->add("No. Powered Vehicles", "nopowerinfleet", "anopowerinfleet", {}, Comparison::both);
    counts->add("No. Trailers", "notrailersinfleet", "anotrailersinfleet", {}, Comparison::both);
    counts->add("No. Aux. Axles", "noauxaxlesinfleet", "anoauxaxlesinfleet", {}, Comparison::both);
    counts->add("Total", "totalvehiclesinfleet", "atotalvehiclesinfleet", {}, Comparison::both);
    return titled("  Vehicle Summary  ", {counts});
}

// The audited percentage and fee can be overwritten by hand, while the miles and what they are
// made of are for reading. The last four figures have no reported twin.
QWidget* AuditedYearsForm::jurisdictionInformation() {
    auto* names = new FieldGroup(*this, lines_);
    names->shown("Jurisdiction", "jur");
    names->shown("Registration Type", "type")->tip(typeLegend);
    names->box("Audited Type", "atype", "!!")->tip(typeLegend);

    auto* figures = new Comparison(*this, lines_, "Reported", " Audited");
    figures->add("Miles", "origmiles", "audmiles", milesMask);
    figures->add("%", "origpercent", "audpercent", percentMask, Comparison::audited);
    figures->add("Fees", "origfees", "audfees", masks::currency, Comparison::audited);
    figures->add("Adj.", {}, "aadjustment", milesMask);
    figures->add("Isolated Adj.", {}, "aisolatedmiles", milesMask);
    figures->add("Error Factor", {}, "errorfactor", "-9,999.99999");
    figures->add("Percentage Base", {}, "totpercent", percentMask);

    auto* previous = (new Button(*this, "Pre&v", [this] { step(lines_, -1); }))->tip("Previous Jurisdiction");
    auto* next = (new Button(*this, "Ne&xt", [this] { step(lines_, 1); }))->tip("Next Jurisdiction");
    return titled("  Jurisdiction Information  ",
                  {names, figures, row({stretch, previous->withIcon("previous"), next->withIcon("next")})});
}

// The columns from the audited base on read as a sum. A base of 10,000 with a change of 200 gives
// 10,200 in "Aud Miles", and 50 exception miles make the total 10,250. "Aud Miles" is worked out
// by factoredMiles() for the grid; the other figures are fields of the line.
QLayout* AuditedYearsForm::milesPage() {
    auto* grid = new Grid(*this, lines_,
                          {{"Jur.", "jur"},
                           summed("Orig. Miles", "origmiles"),
                           summed("Verified Miles", "verifiedmiles"),
                           summed("Audited Base", "aorigmiles"),
                           factorColumn(),
                           summed("Change", "aadjustment"),
                           factoredMilesColumn("Aud Miles"),
                           summed("Exception Miles", "aisolatedmiles"),
                           summed("Total Aud Miles", "audmiles")});
    auto* update = new Button(*this, "&Update Audited Miles...", [this] { openWorksheet(); });
    // openWorksheet() ends by editing the current year, so there has to be one.
    update->enabledWhen([this] { return years_.hasCurrent(); });
    QWidget* hint =
        caption(R"(This table is for viewing.  Use the "Update Audited Miles" button (left) to edit or post.)");
    return column({{grid, 1}, row({update, {hint, 1}})});
}

// "Fees Due" and "Refund" split one net fee, so at most one of them differs from 0 in a row.
// Reported 500 and audited 620 show 120 due and no refund; audited 450 shows nothing due and a
// refund of 50.
QWidget* AuditedYearsForm::feesPage() {
    return new Grid(*this, lines_,
                    {{"Jur.", "jur"},
                     summed("Orig. Miles", "origmiles"),
                     summed("Orig. %", "origpercent"),
                     summed("Audit Miles", "audmiles"),
                     summed("Audit %", "audpercent"),
                     summed("Orig. Fees", "origfees"),
                     summed("Audited Fees", "audfees"),
                     summed("Fees Due", "feesdue", masks::currency, feesDue),
                     summed("Refund", "refund", masks::currency, refund),
                     {"Jurs", "jur"}});
}

// Serves both cursors. Edits are committed before the row changes, also when the step then turns
// out to lead nowhere. With three rows, a step of 1 from position 2 gives 3, which is not below
// count(), so the cursor stays and the notice appears. An empty cursor has no valid position and
// gets the notice too.
void AuditedYearsForm::step(Cursor& cursor, int rows) {
    commitAll();
    const int position = cursor.position() + rows;
    if (position >= 0 && position < cursor.count())
        cursor.moveTo(position);
    else
        notice(rows > 0 ? "End of File" : "Top of File");
}

// Pending edits are committed first so that the worksheet starts from stored figures.
void AuditedYearsForm::openWorksheet() {
    commitAll();
    openForm("irpaudmilescalc");
    runAction([this] {
        // The totals are formed from the rows that lines_ holds, so without this requery they
        // would be those from before the worksheet.
        lines_.requery();
        lines_.top();
        // Just the current year is totalled, as lines_ holds no other year's lines; commit() then
        // stores the result.
        years_.edit([this](Record& year) { totalAudited(year, lines_.rows()); });
        years_.commit();
    });
}

} // namespace ordavo::irp

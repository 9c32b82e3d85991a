/*
 * Works out audited miles for the lines of the current year on two pages over one cursor. Miles
 * move in stages: period totals become verified miles, verified or original miles become the
 * audited base, and from the base come audited miles and fees. Cell edits recompute one line at a
 * time, while the buttons go through changeLines, which treats all lines in one run. OK ends with
 * a last fee computation, so fees left behind by an earlier step are brought up to date.
 */
#include "ordavo/irp/forms/worksheet_form.h"

#include "ordavo/irp/adjustments.h"
#include "ordavo/irp/fees.h"
#include "ordavo/irp/periods.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::irp {
namespace {

// Overwrites the target on every line, also where the source is blank.
void copyMiles(Records& lines, FieldName from, FieldName to) {
    for (Record& line : lines)
        line.set(to, line[from]);
}

} // namespace

WorksheetForm::WorksheetForm(const Opening& opening)
    : WorkForm(opening, "Ordavo  -  Audited Miles Calculation Worksheet") {
    auto* pages = new Pages(*this);
    pages->addPage("Audited Miles Calculation Worksheet", {{calculationGrid(), 1}, calculationButtons()});
    pages->addPage("Verified Miles Worksheet... Move to Calculation", {verifiedMilesPage()});

    auto* rules = new FieldGroup(*this, audit_);
    rules->checkBox("Process 100% Assessment for Host State, no refunds for other states.", "ror");
    rules->checkBox("Deny all credits/refunds because of unacceptable records", "sba");
    arrange(this, {{pages, 1}, row({rules, stretch, new Button(*this, "&OK", [this] { finish(); })})});
}

Grid* WorksheetForm::calculationGrid() {
    // Serves the current line only and stores it at once, so these cells need no Save.
    const Action recompute = [this] {
        lines_.edit(computeAuditedMiles);
        lines_.commit();
    };
    auto* grid =
        new Grid(*this, lines_,
                 {{"Jur", "jur"},
                  summed("Orig. Miles", "origmiles"),
                  summed("Verified Miles", "verifiedmiles"),
                  summed("Audited Base", "aorigmiles"),
                  factorColumn(),
                  summed("Change", "aadjustment"),
                  factoredMilesColumn("Audited Miles"),
                  {.heading = "Exception Miles",
                   .field = "aisolatedmiles",
                   .mask = milesMask,
                   .editable = true,
                   .edited = recompute,
                   .total = true,
                   .goesDown = true},
                  summed("Total Aud Miles", "audmiles"),
                  {.heading = " T ", .field = "type", .tip = QString("Audited ") + typeLegend},
                  {.heading = "AT", .field = "atype", .mask = "!!", .editable = true, .edited = recompute},
                  {.heading = "S", .field = "supplimentno", .editable = true, .edited = [this] { lines_.commit(); }}});
    // After Move Verified or Clear All a line is out of date, so passing these cells recomputes it too.
    connect(grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this, grid](const QModelIndex&, const QModelIndex& left) {
                // The second index is the cell just left. On the first selection it is invalid and
                // its column is -1, which matches neither.
                if (left.column() == grid->columnOf("aisolatedmiles") || left.column() == grid->columnOf("atype"))
                    recomputePassedLine(left.row());
            });
    return grid->preferRows(16);
}

void WorksheetForm::recomputePassedLine(int position) {
    if (store().inTransaction() || isRefreshing()) // The form has moved the cursor, not the auditor.
        return;
    // The cursor may already be on another line, so the one just left is addressed by its row.
    runAction([&] { lines_.updateAll([&](Records& lines) { computeAuditedMiles(lines.at(position)); }); });
}

QLayout* WorksheetForm::calculationButtons() {
    return row({new Button(*this, "Move O&riginal Miles to Audited Base", [this] { moveOriginalToBase(); }),
                new Button(*this, "Move &Verified Miles to Audited Base", [this] { moveVerifiedToBase(); }), stretch,
                (new Button(*this, "&Post Adjustments", [this] { post(); }))->tip("Posts adjustments marked Post."),
                (new Button(*this, "Clear All Adjustments", [this] {
                    clear();
                }))->tip("Clear all amount from the isolated adjustments column.")});
}

QLayout* WorksheetForm::verifiedMilesPage() {
    QStringList headings = periodCaptions(firstPeriod(*this));
    // Fixes the grid at twelve month columns: missing captions become empty headings and surplus
    // ones are cut.
    headings.resize(monthsInYear);
    Grid* grid = periodGrid(*this, lines_, {.heading = "Jur", .field = "jur", .width = 8}, headings);
    auto* move = new Button(*this, "&Move Verified to Calculation Form", [this] { moveTotalsToVerified(); });
    return column({{grid->totalsCaption("All Jurs:"), 1}, row({move, stretch})});
}

// The steps depend on their order: pending edits are stored, the lines sorted, the change applied,
// and the cursor set to the top. The result is false when the action fails, which finish uses to
// stay open.
bool WorksheetForm::changeLines(const std::function<void(Records&)>& change) {
    return runAction([&] {
        commitAll();
        lines_.resort(); // A supplement number may have changed, and the rules look for the first line of a kind.
        lines_.updateAll(change);
        lines_.top();
    });
}

void WorksheetForm::computeFees(Records& lines) const {
    // The rules are read anew from the audit's row, so the two check boxes count as they stand at
    // this moment.
    calcfees(lines, FeeRules::of(audit_.current(), context().gownerjur));
}

void WorksheetForm::moveOriginalToBase() {
    changeLines([this](Records& lines) {
        copyMiles(lines, "origmiles", "aorigmiles");
        computeFees(lines);
    });
}

// Sums the audited miles but leaves the fees as they were until the next step that computes them.
void WorksheetForm::moveVerifiedToBase() {
    changeLines([](Records& lines) {
        copyMiles(lines, "verifiedmiles", "aorigmiles");
        std::ranges::for_each(lines, sumAuditedMiles);
    });
}

void WorksheetForm::moveTotalsToVerified() {
    changeLines([](Records& lines) { copyMiles(lines, "ptotal", "verifiedmiles"); });
}

void WorksheetForm::post() {
    changeLines([this](Records& lines) {
        // The adjustments are updated inside the update of the lines, and the fees follow, since
        // posting can change the miles they rest on.
        adjustments_.updateAll([&](Records& adjustments) { postAdjustments(year_.current(), lines, adjustments); });
        computeFees(lines);
    });
}

void WorksheetForm::clear() {
    changeLines([this](Records& lines) {
        const Records allYears = store().load(view("v_ir_yr", context()));
        adjustments_.updateAll(
            [&](Records& adjustments) { clearAdjustments(year_.current(), allYears, lines, adjustments); });
    });
}

void WorksheetForm::finish() {
    // Asked before changeLines, whose commitAll stores the pending edits; afterwards there would
    // be none left to report.
    const bool hadChanges = lines_.isEdited() || audit_.isEdited();
    if (!changeLines([this](Records& lines) { computeFees(lines); }))
        return;
    if (hadChanges)
        notice("Information saved.");
    accept();
}

} // namespace ordavo::irp

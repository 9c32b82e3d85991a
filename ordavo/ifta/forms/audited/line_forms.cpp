/*
 * Holds two forms that edit jurisdiction lines in a LineGrid. The first shows the mile or fuel
 * adjustments of one return period, on borrowed rows; the second reviews total miles on a view it
 * opens itself, across fuel types and quarters. Both leave the audited figures to the grid, which
 * recomputes and stores a line when an entry column is edited or left.
 */
#include "ordavo/ifta/forms/audited/line_forms.h"

#include "ordavo/ifta/audited_line.h"
#include "ordavo/ifta/forms/audited/line_grid.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/record_bar.h"

namespace ordavo::ifta {
namespace {

// The adjustment and audited columns are results and are not entries; they change when the grid
// recomputes the line after an entry in one of the entryColumn() fields.
Columns milesColumns() {
    return {{"Jurs", "jurisdict"},
            {"Jurs Miles", "taxmiles", wholeMask},
            entryColumn("Error Factor", "milesadj", factorMask),
            {"Adjustment", "audmiles", wholeMask},
            entryColumn("Isolated Adj.", "audaddmile", wholeMask),
            entryColumn("Miss Mile Factor", "mmileperc", factorMask),
            {"Miss Mile Adj.", "mmileadj", wholeMask},
            {"Audited Miles", "ataxmiles", wholeMask}};
}

// Fuel has the same chain of factor, adjustment and isolated adjustment as miles, but no missing
// mile columns, and it shows its amounts with gallonsMask.
Columns fuelColumns() {
    return {{"Jurs", "jurisdict"},
            {"Paid Gallons", "paidgals", gallonsMask},
            entryColumn("Error Factor", "fueladj", factorMask),
            {"Adjustment", "audfuel", gallonsMask},
            entryColumn("Isolated Adj.", "audaddfuel", gallonsMask),
            {"Audited", "apaidgals", gallonsMask}};
}

} // namespace

JurisdictionAdjustmentsForm::JurisdictionAdjustmentsForm(const Opening& opening, Side side)
    : StoringForm(opening, side == Miles ? "Ordavo - Jurisdiction Mileage Adjustments" : "Ordavo") {
    Cursor& lines = borrow("v_if_qtrjr");
    auto* header = new FieldGroup(*this);
    header->shown("Return Period",
                  bindShown(field::date("gquarterid"), [period = context().gquarterid] { return period; }));
    auto* list = new LineGrid(*this, lines, side == Miles ? milesColumns() : fuelColumns());
    auto* bar = new RecordBar(*this, lines);
    // Hidden, not removed: the bar still owns these buttons, and its other controls remain in
    // view.
    for (Button* unused :
         {bar->cmdTop, bar->cmdPrev, bar->cmdNext, bar->cmdEnd, bar->cmdAdd, bar->cmdEdit, bar->cmdDelete})
        unused->hide();
    arrange(this, {header, {list, 1}, bar});
}

TotalMilesForm::TotalMilesForm(const Opening& opening) : StoringForm(opening, "Ordavo   -  Total Miles Review") {
    Column reportedTotal = entryColumn("Rep. Total Miles", "totmiles", wholeMask);
    // A handler of its own exempts the column from recomputation in LineGrid. A changed reported
    // total is therefore only committed, while a change to totmile2 recomputes the line.
    reportedTotal.edited = [this] { lines_.commit(); };
    auto* list = new LineGrid(*this, lines_,
                              {{"Fuel Type", "fueltype"},
                               {"QTR", "retperiod"},
                               {"Jurs", "jurisdict"},
                               reportedTotal,
                               {"Rep. Taxable Miles", "taxmiles", wholeMask},
                               {"Tot Adj. to Tax. Miles", "milesadded", wholeMask, milesAdded},
                               entryColumn("Adj. To Tot Miles", "totmile2", wholeMask),
                               {"Aud. Tax. Miles", "ataxmiles", wholeMask},
                               {"Aud Total Miles", "atotmiles", wholeMask}});
    auto* reset = new Button(*this, "Reset All - Adj. to Tot Miles to Zero", [this] {
        runAction([this] {
            // Pending edits must reach the store before the update. If they were stored after it,
            // an edited totmile2 could overwrite the zero just written.
            commitAll();
            // Writes straight to the view the grid reads, not row by row through the cursor, so
            // the whole view is covered.
            store().update(view("v_if_jrtax", context()), {{"totmile2", 0}});
            lines_.top();
        });
    });
    arrange(this, {{list->preferRows(16), 1},
                   caption("Tot. Adj. to Tax. Miles is Miles Audit Adjustments.  Ex. isolated."),
                   caption("Adj. To Tot Miles will not effect taxable miles."),
                   row({reset, stretch, closingButton()})});
}

} // namespace ordavo::ifta

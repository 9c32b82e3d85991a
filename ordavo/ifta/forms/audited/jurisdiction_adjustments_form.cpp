/*
 * Shows the adjustments of one side, miles or fuel, for the lines of a single return period. The
 * side given to the constructor picks the title and the column set; everything else is common to
 * both. Entries go through a LineGrid, which recomputes and stores the line, so the form has no
 * calculation of its own.
 */
#include "ordavo/ifta/forms/audited/jurisdiction_adjustments_form.h"

#include "ordavo/ifta/forms/audited/line_grid.h"
#include "ordavo/ifta/forms/masks.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/field_group.h"
#include "ordavo/ui/record_bar.h"

namespace ordavo::ifta {
namespace {

// Columns made by entryColumn() carry no handler, which is what makes LineGrid recompute the line
// from them. Missing miles have a factor on this side only.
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
    // The record bar comes with buttons for moving, adding, editing and deleting; these are
    // hidden, and the rest of the bar stays.
    for (Button* unused :
         {bar->cmdTop, bar->cmdPrev, bar->cmdNext, bar->cmdEnd, bar->cmdAdd, bar->cmdEdit, bar->cmdDelete})
        unused->hide();
    arrange(this, {header, {list, 1}, bar});
}

} // namespace ordavo::ifta

/*
 * Lists the lines of the returns for a review of their total miles, with a button that sets the
 * adjustments to total miles back to zero. Edits go through a LineGrid, which recomputes a line
 * after a change to its adjustment. The reset instead updates the store directly and then returns
 * the cursor to the top.
 */
#include "ordavo/ifta/forms/audited/total_miles_form.h"

#include "ordavo/ifta/audited_line.h"
#include "ordavo/ifta/forms/audited/line_grid.h"
#include "ordavo/ifta/forms/masks.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"

namespace ordavo::ifta {

TotalMilesForm::TotalMilesForm(const Opening& opening) : StoringForm(opening, "Ordavo   -  Total Miles Review") {
    Column reportedTotal = entryColumn("Rep. Total Miles", "totmiles", wholeMask);
    // LineGrid adds its recomputation only to entry columns without a handler, so setting one here
    // means that a new reported total is stored and nothing more.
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
            // Comes first so that no edit still pending can be stored over the zeros afterwards.
            commitAll();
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

/*
 * Lets the user enter an odometer total per return, in a cursor borrowed from the opening form, so
 * that both forms work on the same rows.
 */
#include "ordavo/ifta/forms/assessment/odometer_totals_form.h"

#include "ordavo/ifta/forms/masks.h"
#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/grid/grid.h"

namespace ordavo::ifta {

OdometerTotalsForm::OdometerTotalsForm(const Opening& opening)
    : StoringForm(opening, "IFTA Add Quarter Odometer Values") {
    auto* list = new Grid(
        *this, quarters_,
        {{"Return Period", "retperiod"},
         {"Fuel Type", "fueltype"},
         {.heading = "Odometer Total", .field = "qaudmiles", .mask = "999,999,999", .editable = true, .width = 28}});
    auto* ok = new Button(*this, "&OK", [this] {
        // The entry is committed before the shared cursor moves to the first row and the form
        // closes.
        quarters_.commit();
        quarters_.top();
        accept();
    });
    arrange(this, {{list, 1}, row({stretch, ok})});
}

} // namespace ordavo::ifta

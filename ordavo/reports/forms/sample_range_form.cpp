/*
 * Asks for the first and last sample period, whole numbers of up to three digits. The answers stay
 * in the context, where the odometer summary finds them: it opens this form and prepares its rows
 * once the form is done.
 */
#include "ordavo/reports/forms/sample_range_form.h"

#include "ordavo/ui/arrange.h"
#include "ordavo/ui/controls/button.h"
#include "ordavo/ui/controls/field_group.h"

namespace ordavo::reports {

SampleRangeForm::SampleRangeForm(const Opening& opening) : WorkForm(opening, "Sample Period - Print Range") {
    removeCloseBox();
    auto* range = new FieldGroup(*this, "Select Sample Period to Run");
    range->box("Begin", bindVariable(field::number("gspbegin", 0, 3), context().gspbegin), "999");
    range->nextColumn();
    range->box("End", bindVariable(field::number("gspend", 0, 3), context().gspend), "999");
    arrange(this, {range, row({stretch, new Button(*this, "&OK", [this] { accept(); })})});
}

} // namespace ordavo::reports

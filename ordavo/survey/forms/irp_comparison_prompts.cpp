/*
 * Shows a reminder and opens the range form first, then compares with the context as the prompts
 * leave it.
 */
#include "ordavo/survey/forms/irp_comparison_prompts.h"

#include "ordavo/survey/irp_comparison.h"

namespace ordavo::survey::irpiftacomp {

Records calc(WorkForm& picker) {
    picker.inform("You should run this report by one record year.", "Please Note.");
    picker.openForm("setirprange");
    return compareIrpWithIfta(picker.store(), picker.context());
}

} // namespace ordavo::survey::irpiftacomp

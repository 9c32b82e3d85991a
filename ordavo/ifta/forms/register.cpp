/*
 * Ties each fuel-tax form class to the name it is opened by. Forms open one another by name and
 * not by class, so the form of return periods reaches the jurisdiction lines without including
 * their header.
 */
#include "ordavo/ifta/forms/register.h"

#include "ordavo/ifta/forms/adjustments/entry_form.h"
#include "ordavo/ifta/forms/adjustments/list_form.h"
#include "ordavo/ifta/forms/assessment/interest_date_form.h"
#include "ordavo/ifta/forms/assessment/odometer_totals_form.h"
#include "ordavo/ifta/forms/assessment/state_information_form.h"
#include "ordavo/ifta/forms/assessment/taxes_due_form.h"
#include "ordavo/ifta/forms/audited/audited_form.h"
#include "ordavo/ifta/forms/audited/jurisdiction_adjustments_form.h"
#include "ordavo/ifta/forms/audited/total_miles_form.h"
#include "ordavo/ifta/forms/rates/import_form.h"
#include "ordavo/ifta/forms/rates/table_forms.h"
#include "ordavo/ifta/forms/reported/lines_form.h"
#include "ordavo/ifta/forms/reported/quarters_form.h"

namespace ordavo::ifta {

// The names are plain strings that the compiler does not compare: "ifta1b" here must stay equal to
// the name passed to openForm() in the form of return periods.
void registerForms(Workspace& workspace) {
    workspace.add<RateImportForm>("iftaupnew");
    workspace.add<RateTableForm>("iftataxrnew");
    workspace.add<OlderRateTableForm>("iftataxr");

    workspace.add<ReportedQuartersForm>("ifta1");
    workspace.add<ReportedLinesForm>("ifta1b");

    workspace.add<AdjustmentEntryForm>("audtrack1");
    workspace.add<AdjustmentListForm>("audtrack2");

    workspace.add<AuditedForm>("ifta2");
    // One class serves two names; the extra argument tells the miles form from the fuel form.
    workspace.add<JurisdictionAdjustmentsForm>("ifta2b", JurisdictionAdjustmentsForm::Miles);
    workspace.add<JurisdictionAdjustmentsForm>("ifta2bx", JurisdictionAdjustmentsForm::Fuel);
    workspace.add<TotalMilesForm>("totmiles");

    workspace.add<StateInformationForm>("stateinfo");
    workspace.add<InterestDateForm>("setint");
    workspace.add<TaxesDueForm>("iftaxdue");
    workspace.add<OdometerTotalsForm>("addodometer");
}

} // namespace ordavo::ifta

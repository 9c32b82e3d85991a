#include "ordavo/ifta/forms/register.h"

#include "ordavo/ifta/forms/adjustment_forms.h"
#include "ordavo/ifta/forms/assessment_forms.h"
#include "ordavo/ifta/forms/audited/audited_form.h"
#include "ordavo/ifta/forms/audited/line_forms.h"
#include "ordavo/ifta/forms/rate_forms.h"
#include "ordavo/ifta/forms/reported_forms.h"

namespace ordavo::ifta {

void registerForms(Workspace& workspace) {
    workspace.add<RateImportForm>("iftaupnew");
    workspace.add<RateTableForm>("iftataxrnew");
    workspace.add<OlderRateTableForm>("iftataxr");

    workspace.add<ReportedQuartersForm>("ifta1");
    workspace.add<ReportedLinesForm>("ifta1b");

    workspace.add<AdjustmentEntryForm>("audtrack1");
    workspace.add<AdjustmentListForm>("audtrack2");

    workspace.add<AuditedForm>("ifta2");
    workspace.add<JurisdictionAdjustmentsForm>("ifta2b", JurisdictionAdjustmentsForm::Miles);
    workspace.add<JurisdictionAdjustmentsForm>("ifta2bx", JurisdictionAdjustmentsForm::Fuel);
    workspace.add<TotalMilesForm>("totmiles");

    workspace.add<StateInformationForm>("stateinfo");
    workspace.add<InterestDateForm>("setint");
    workspace.add<TaxesDueForm>("iftaxdue");
    workspace.add<OdometerTotalsForm>("addodometer");
}

} // namespace ordavo::ifta

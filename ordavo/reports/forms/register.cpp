/*
 * Makes the report forms known to the workspace under the names by which other code opens them,
 * and sets its print cursor function. The names must match the callers' strings exactly: the
 * registration papers open "setirprange", "setirppenalty" and "sprange" through openForm.
 */
#include "ordavo/reports/forms/register.h"

#include "ordavo/print/print_report.h"
#include "ordavo/reports/forms/audit_index_form.h"
#include "ordavo/reports/forms/document_list.h"
#include "ordavo/reports/forms/ifta_picker.h"
#include "ordavo/reports/forms/irp_picker.h"
#include "ordavo/reports/forms/irp_prompts.h"
#include "ordavo/reports/forms/sample_range_form.h"

namespace ordavo::reports {

void registerForms(Workspace& workspace) {
    workspace.printCursor = print::printCursor;
    workspace.add<IftaPicker>("auditreportqz");
    workspace.add<IrpPicker>("irpreportqz");
    workspace.add<BasePeriodForm>("setirprange");
    workspace.add<PenaltyRateForm>("setirppenalty");
    workspace.add<SampleRangeForm>("sprange");
    workspace.add<AuditIndexForm>("aindex");
    // One class serves both lists; the kind given here tells them apart.
    workspace.add<DocumentList>("wordexceldoc", DocumentList::Kind::Word);
    workspace.add<DocumentList>("wordexcelxls", DocumentList::Kind::Excel);
}

} // namespace ordavo::reports

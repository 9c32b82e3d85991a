/*
 * Ties each form name, such as "irp1b" or "trucks", to the class that is built for it. The same
 * strings are passed to openForm inside the forms themselves, so renaming one here means renaming
 * it there.
 */
#include "ordavo/irp/forms/register.h"

#include "ordavo/irp/forms/audited_years_form.h"
#include "ordavo/irp/forms/contact_forms.h"
#include "ordavo/irp/forms/profile_form.h"
#include "ordavo/irp/forms/reported_forms.h"
#include "ordavo/irp/forms/vehicle_forms.h"
#include "ordavo/irp/forms/worksheet_form.h"

namespace ordavo::irp {

void registerForms(Workspace& workspace) {
    workspace.add<ReportedYearsForm>("irp1");
    workspace.add<ReportedLinesForm>("irp1b");
    workspace.add<AuditedYearsForm>("irp2");
    workspace.add<WorksheetForm>("irpaudmilescalc");
    workspace.add<VehiclesForm>("trucks");
    // One class serves both charts: the number of headings, 4 or 12, decides between quarters and
    // months.
    workspace.add<VehicleChartForm>("vehchart", "Vehicle Charting by Quarter",
                                    QStringList{"First QTR", "Second QTR", "Third QTR", "Fourth QTR"});
    workspace.add<VehicleChartForm>("vehchart12", "Vehicle Charting for 12 months",
                                    QString("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec").split(' '));
    workspace.add<ProfileForm>("tpirp");
    workspace.add<ContactsForm>("contacts");
    workspace.add<NewContactForm>("newcontact");
}

} // namespace ordavo::irp

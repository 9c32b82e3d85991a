/*
 * Fills the workspace with the forms it can open, each under a string key such as "taxpayerqz".
 * The features register theirs first, through their own functions, and the shell's forms follow.
 * Arguments after the key go on to the form's constructor, which is how one class can serve two
 * keys.
 */
#include "ordavo/shell/all_forms.h"

#include "ordavo/exchange/forms/register.h"
#include "ordavo/ifta/forms/register.h"
#include "ordavo/irp/forms/register.h"
#include "ordavo/reports/forms/register.h"
#include "ordavo/shell/forms/audit_master_form.h"
#include "ordavo/shell/forms/audit_picker_form.h"
#include "ordavo/shell/forms/information_forms.h"
#include "ordavo/shell/forms/name_list_form.h"
#include "ordavo/shell/forms/settings_forms.h"
#include "ordavo/survey/forms/register.h"

namespace ordavo::shell {

void registerAllForms(Workspace& workspace) {
    ifta::registerForms(workspace);
    irp::registerForms(workspace);
    exchange::registerForms(workspace);
    reports::registerForms(workspace);
    survey::registerForms(workspace);
    workspace.add<AuditPickerForm>("taxpayerlist");
    workspace.add<AuditMasterForm>("taxpayerqz");
    workspace.add<AuditCommentsForm>("taxpzoom");
    workspace.add<OptionsForm>("setoptions");
    workspace.add<AuditorForm>("employee");
    workspace.add<FileLocationsForm>("file_locations");
    // The sixth member is keptName: after Delete All the vendor table holds the single name "Bulk
    // Fuel".
    workspace.add<NameListForm>("clear_vendor",
                                NameList{"vendor", "vendorname", "Audit - Clear Vendor List",
                                         "Reset Road Purchase Vendor Table?", "Vendor Name", "Bulk Fuel"});
    // With no sixth member keptName stays empty, so Delete All leaves the city table without a
    // row.
    workspace.add<NameListForm>("clear_city", NameList{"city", "cityname", "Audit - Clear City List",
                                                       "Reset Road Purchase City Table?", "City Name"});
    workspace.add<RegisteredProgramsForm>("file_registry");
    workspace.add<AboutForm>("ifta_about");
}

} // namespace ordavo::shell

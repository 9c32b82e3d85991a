/*
 * Ties form classes to the names by which they are opened. A name here must match the one passed
 * to openForm: InloadForm opens "setirpout" to have a year chosen, so renaming it here alone would
 * break that upload.
 */
#include "ordavo/exchange/forms/register.h"

#include "ordavo/exchange/forms/all_audits_form.h"
#include "ordavo/exchange/forms/backup_forms.h"
#include "ordavo/exchange/forms/inload_form.h"
#include "ordavo/exchange/forms/restore_forms.h"
#include "ordavo/exchange/forms/upload_forms.h"

namespace ordavo::exchange {

void registerForms(Workspace& workspace) {
    workspace.add<BackupOneForm>("export");
    workspace.add<RestoreOneForm>("import");
    workspace.add<AllAuditsForm>("backupall");
    workspace.add<BackupAllForm>("exportbk2");
    workspace.add<RestoreAllForm>("importbk2");
    workspace.add<InloadForm>("getcorvexqz");
    workspace.add<UploadYearForm>("setirpout");
    workspace.add<IrpUploadForm>("irpupload");
}

} // namespace ordavo::exchange

#pragma once

#include "ordavo/core/paths.h"
#include "ordavo/core/progress.h"
#include "ordavo/store/store.h"

namespace ordavo::exchange {

/// "IF_BKv4_Acme Freight_Smith.zip". The names stand as they are, so the result may not be fit for a file.
QString oneAuditZipName(const QString& taxTypeCode, const QString& taxpayerName, const QString& auditorLastName);
/// "IF BKv4 All_taxpayers Smith.zip".
QString allAuditsZipName(const QString& taxTypeCode, const QString& auditorLastName);

// A backup writes the whole archive or throws Error, and then leaves an older archive of that name as it was.

void backUpAudit(Store& store, const Paths& paths, const QString& auditId, const QString& zipPath,
                 const StatusLine& status = noStatus);
void backUpAllAudits(Store& store, const Paths& paths, const QString& zipPath, const StatusLine& status = noStatus);

} // namespace ordavo::exchange

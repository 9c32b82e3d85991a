#include "ordavo/exchange/backup/backup.h"

#include "ordavo/core/error.h"
#include "ordavo/core/file_failure.h"
#include "ordavo/exchange/backup/copy_tables.h"

namespace ordavo::exchange {
namespace {

void backUp(Store& store, const Paths& paths, const std::function<Query(std::string_view)>& rowsOf,
            const QString& zipPath, const StatusLine& status) {
    CopyTables copies(paths, status);
    try {
        copies.fill(store, rowsOf);
        copies.pack(zipPath);
    } catch (const WriteFailure& failure) {
        // The tables are steps on the way to the archive, which is the file that the auditor asked for.
        throw Error(QString("The archive %1 cannot be written: %2.").arg(zipPath, failure.reason));
    }
    copies.keep();
}

} // namespace

QString oneAuditZipName(const QString& taxTypeCode, const QString& taxpayerName, const QString& auditorLastName) {
    const QString code = taxTypeCode.trimmed();
    return QString("%1_BKv4_%2_%3.zip")
        .arg(code.isEmpty() ? "IFTA" : code, taxpayerName.trimmed(), auditorLastName.trimmed());
}

QString allAuditsZipName(const QString& taxTypeCode, const QString& auditorLastName) {
    return QString("%1 BKv4 All_taxpayers %2.zip").arg(taxTypeCode, auditorLastName.trimmed());
}

void backUpAudit(Store& store, const Paths& paths, const QString& auditId, const QString& zipPath,
                 const StatusLine& status) {
    if (store.count(ofAudit("taxpayer", auditId)) == 0)
        throw Error("The audit to back up does not exist.");
    backUp(
        store, paths, [&](std::string_view table) { return ofAudit(table, auditId); }, zipPath, status);
}

void backUpAllAudits(Store& store, const Paths& paths, const QString& zipPath, const StatusLine& status) {
    backUp(
        store, paths, [](std::string_view table) { return Query(table); }, zipPath, status);
}

} // namespace ordavo::exchange

#include "ordavo/exchange/backup/restore.h"

#include "ordavo/exchange/backup/copy_tables.h"
#include "ordavo/store/schema.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace ordavo::exchange {
namespace {

/// No backup holds these. Left over from another version of an audit, they would be printed as the restored one's.
constexpr std::string_view localTotals = "taxdue";
/// Deleting an audit leaves its IRP profile until the clean-up, so a backup of all audits may hold one whose audit is
/// gone.
constexpr std::string_view leftByDeletion = "taxpayer_irp";

void restore(Store& store, const Paths& paths, const QString& zipPath, const StatusLine& status,
             const std::function<void(const CopyTables&)>& write) {
    CopyTables copies(paths, status);
    copies.unpack(zipPath);
    store.keepingTimestamps([&] { write(copies); });
    copies.keep();
}

/// A blank row when the archive has none.
Record onlyAudit(const CopyTables& copies) {
    std::optional<Record> audit;
    copies.forEach("taxpayer", [&](Record&& row) {
        if (audit)
            throw RestoreRefused("This backup holds several audits; use Restore All Audits. Quiting restore.");
        audit = std::move(row);
    });
    return audit.value_or(Record(schema::table("taxpayer")));
}

/// The empty stamp is the earliest.
qint64 stampOf(const Record& row) {
    const QDateTime stamp = row.table().has("timestamp") ? row["timestamp"].dateTime() : QDateTime();
    return stamp.isValid() ? stamp.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
}

/// Keys and stamps alone, since a table can be too large to hold.
QHash<QByteArray, qint64> localStamps(Store& store, Query rows) {
    rows.only(rows.table()->has("timestamp") ? std::vector<FieldName>{"keyid", "timestamp"}
                                             : std::vector<FieldName>{"keyid"});
    QHash<QByteArray, qint64> stamps;
    store.forEach(
        rows, [&](Record&& row) { stamps.insert(QByteArray::fromStdString(row.keyid().toStdString()), stampOf(row)); });
    return stamps;
}

void overwrite(Store& store, const Record& copy, FieldName auditField) {
    for (Record& local : store.load(Query(copy.table().name()).where("keyid", copy.keyid()))) {
        if (local[auditField] == copy[auditField]) {
            local.assign(copy);
            store.save(local);
        }
    }
}

void mergeTable(Store& store, const CopyTables& copies, std::string_view table, const QString& auditId) {
    const schema::StoredTable& stored = *schema::find(table);
    const bool isStamped = stored.table->has("timestamp");
    const QHash<QByteArray, qint64> stamps = localStamps(store, ofAudit(table, auditId));
    qint64 number = 0;
    copies.forEach(table, [&](Record&& copy) {
        ++number;
        if (copy.text(stored.auditField) != auditId)
            throw RestoreRefused(QString("This backup holds rows of another audit: row %1 of %2x belongs to the "
                                         "audit %3. Quiting restore.")
                                     .arg(number)
                                     .arg(QString::fromStdString(std::string(table)), copy.text(stored.auditField)));
        const auto local = stamps.find(copy.keyid().toUtf8());
        if (local == stamps.end())
            store.save(copy);
        else if (!isStamped || *local < stampOf(copy))
            overwrite(store, copy, stored.auditField);
    });
}

void mergeChildTables(Store& store, const CopyTables& copies, const QString& auditId) {
    for (const std::string_view table : std::span(backedUpTables).subspan(1))
        mergeTable(store, copies, table, auditId);
}

} // namespace

Record restoreTotal(Store& store, const Paths& paths, const QString& zipPath, const StatusLine& status) {
    Record audit(schema::table("taxpayer"));
    restore(store, paths, zipPath, status, [&](const CopyTables& copies) {
        audit = onlyAudit(copies);
        if (audit["keyid"].isBlank())
            throw RestoreRefused("No taxpayer to restore. Quiting restore.");
        if (store.count(ofAudit("taxpayer", audit.keyid())) > 0)
            throw RestoreRefused("Taxpayer exists, delete before using this method. Quiting restore.");
        store.save(audit);
        store.remove(ofAudit(localTotals, audit.keyid()));
        mergeChildTables(store, copies, audit.keyid());
    });
    return audit;
}

void restoreMerge(Store& store, const Paths& paths, const QString& auditId, const QString& zipPath,
                  const StatusLine& status) {
    restore(store, paths, zipPath, status, [&](const CopyTables& copies) {
        if (onlyAudit(copies).keyid() != auditId)
            throw RestoreRefused("Incorrect taxpayer to restore. Quiting restore.");
        mergeChildTables(store, copies, auditId);
        store.update(Query("comments").limit(1), {{"engage9", QFileInfo(zipPath).absolutePath()}});
    });
}

void restoreAll(Store& store, const Paths& paths, const QString& zipPath, const StatusLine& status) {
    restore(store, paths, zipPath, status, [&](const CopyTables& copies) {
        store.remove(Query(localTotals));
        QSet<QString> audits;
        for (const std::string_view table : backedUpTables) {
            store.remove(Query(table));
            const bool isAudits = table == backedUpTables.front();
            const bool mayOutliveItsAudit = table == leftByDeletion;
            const FieldName auditField = schema::find(table)->auditField;
            qint64 number = 0;
            copies.forEach(table, [&](Record&& row) {
                ++number;
                if (isAudits)
                    audits.insert(row.keyid());
                else if (!mayOutliveItsAudit && !audits.contains(row.text(auditField)))
                    throw RestoreRefused(QString("This backup holds rows of an audit that it lacks: row %1 of %2x "
                                                 "belongs to the audit %3. Quiting restore.")
                                             .arg(number)
                                             .arg(QString::fromStdString(std::string(table)), row.text(auditField)));
                store.save(row);
            });
        }
    });
}

} // namespace ordavo::exchange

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

/// The audit's rows of a table as a merge compares them: keys, stamps and row ids alone, since a table can be too large
/// to hold.
class LocalRows {
public:
    LocalRows(Store& store, Query rows) {
        rows.only(rows.table()->has("timestamp") ? std::vector<FieldName>{"keyid", "timestamp"}
                                                 : std::vector<FieldName>{"keyid"});
        store.forEach(rows, [&](Record&& row) {
            const QByteArray key = row.keyid().toUtf8();
            const auto known = rows_.find(key);
            if (known == rows_.end()) {
                rows_.insert(key, {stampOf(row), row.rowId()});
            } else {
                known->stamp = stampOf(row); // The last of a key's rows in stored order gives its stamp.
                further_.insert(key, row.rowId());
            }
        });
    }

    /// The stamp of the key's last row; nothing when no row holds the key.
    std::optional<qint64> stamp(const QByteArray& key) const {
        const auto found = rows_.constFind(key);
        return found == rows_.cend() ? std::nullopt : std::optional(found->stamp);
    }
    /// Every row that holds the key, in stored order.
    std::vector<qint64> rowIds(const QByteArray& key) const {
        std::vector<qint64> ids = {rows_.value(key).rowId};
        for (auto [further, end] = further_.equal_range(key); further != end; ++further)
            ids.push_back(*further);
        std::ranges::sort(std::span(ids).subspan(1));
        return ids;
    }

private:
    struct Local {
        qint64 stamp = 0;
        qint64 rowId = 0; ///< the key's first row
    };

    QHash<QByteArray, Local> rows_;
    QMultiHash<QByteArray, qint64> further_; ///< the other rows of a key that several rows hold
};

/// Overwrites local rows with copy rows, a batch at a time, so that one query reads the rows of a batch.
class Overwrites {
public:
    Overwrites(Store& store, std::string_view table) : store_(store), table_(table) {}

    void add(Record&& copy, const std::vector<qint64>& rowIds) {
        copies_.push_back(std::move(copy));
        for (const qint64 rowId : rowIds) {
            writes_.push_back({copies_.size() - 1, rowId});
            rowIds_.insert(rowId);
        }
        if (rowIds_.size() >= batchSize)
            write();
    }

    /// Writes what is waiting.
    void write() {
        const std::vector<qint64> ids(rowIds_.begin(), rowIds_.end());
        Records locals = store_.load(Query(table_), ids);
        QHash<qint64, Record*> byRowId;
        for (Record& local : locals)
            byRowId.insert(local.rowId(), &local);
        for (const auto [copy, rowId] : writes_) {
            if (Record* local = byRowId.value(rowId)) {
                local->assign(copies_[copy]);
                store_.save(*local);
            }
        }
        copies_.clear();
        writes_.clear();
        rowIds_.clear();
    }

private:
    /// Row ids to bind in one query, well below Store::mostBoundValues.
    static constexpr qsizetype batchSize = 500;

    struct Write {
        std::size_t copy;
        qint64 rowId;
    };

    Store& store_;
    std::string_view table_;
    Records copies_;
    std::vector<Write> writes_; ///< in the order in which the copies came
    QSet<qint64> rowIds_;
};

void mergeTable(Store& store, const CopyTables& copies, std::string_view table, const QString& auditId) {
    const schema::StoredTable& stored = *schema::find(table);
    const bool isStamped = stored.table->has("timestamp");
    const LocalRows locals(store, ofAudit(table, auditId));
    Overwrites overwrites(store, table);
    qint64 number = 0;
    copies.forEach(table, [&](Record&& copy) {
        ++number;
        if (copy.text(stored.auditField) != auditId)
            throw RestoreRefused(QString("This backup holds rows of another audit: row %1 of %2x belongs to the "
                                         "audit %3. Quiting restore.")
                                     .arg(number)
                                     .arg(QString::fromStdString(std::string(table)), copy.text(stored.auditField)));
        const QByteArray key = copy.keyid().toUtf8();
        const std::optional<qint64> local = locals.stamp(key);
        if (!local)
            store.save(copy);
        else if (!isStamped || *local < stampOf(copy))
            overwrites.add(std::move(copy), locals.rowIds(key));
    });
    overwrites.write();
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

/*
 * Exports the chosen audit to one file per table in the transfer folder, and imports such files
 * again. Both directions follow the rows of `tables` for the audit's type, through entries.
 * importAudit resets the members that the steps share: importTaxpayer sets auditIsOurs_ and
 * importedAudit_, importRows reads the first and collects importedDocuments_, and copyDocuments
 * then fetches those files. The taxpayer's entry therefore has to come before the tables whose
 * conflicts depend on it. A Stop ends the import with a message before another audit is chosen or
 * a transfer file is removed.
 */
#include "ordavo/exchange/transfer/transfer_tables.h"

#include "ordavo/core/error.h"
#include "ordavo/exchange/files.h"
#include "ordavo/exchange/transfer/mem_file.h"
#include "ordavo/store/schema.h"

#include <QFile>
#include <QSet>

namespace ordavo::exchange {
namespace {

constexpr int stepsPerFile = 2;
constexpr double stepsForDocuments = 12;
constexpr int countWidth = 6;

/// Ends an import with a message.
struct Stop {
    QString text;
    QString title;
};

// Without the field the stamp is invalid. Two invalid stamps compare equal, so a checked import
// never replaces a row of such a table.
QDateTime stampOf(const Record& row) {
    return row.table().has("timestamp") ? row["timestamp"].dateTime() : QDateTime();
}

// Reads the field without a test: callers get here only when the stamps differ, which needs a
// timestamp field in the table that both rows share.
QString bothStamps(const Record& local, const Record& imported) {
    return QString("Current Timestamp:  %1\nImported Timestamp: %2")
        .arg(local["timestamp"].toString(), imported["timestamp"].toString());
}

QString age(const Record& local, const Record& imported) {
    return stampOf(local) < stampOf(imported) ? "is Newer than Current Record" : "is Older than Current Record";
}

} // namespace

/// One row of `tables`.
struct TransferTables::Entry {
    const schema::StoredTable* stored;
    QString fileName;
    QString path;
    QString disptxt;

    const std::string& table() const { return stored->table->name(); }
    bool isTaxpayer() const { return table() == "taxpayer"; }
    bool hasOneRow() const { return stored->auditField == "keyid"; }
    bool listsDocuments() const { return fileName.contains("_W") && stored->table->has("filename"); }
    QString arrayName() const { return isTaxpayer() ? "ataxpayer" : "atmp"; }

    // "<%1%> Account<%2%> been <%3%>" becomes "Accounts...", or "Account..." for a table with one
    // row.
    QString shortName() const {
        return QString(disptxt).remove("<%1%> ").replace("<%2%> been <%3%>", hasOneRow() ? "..." : "s...");
    }

    QStringList identityOf(const Record& row) const {
        return {row.text(table() == "wordlist" ? "key" : "keyid"), row.text(stored->auditField)};
    }
};

// True when key and userno differ by a multiple of 100. For userno 7, key 1207 gives 1200 / 100 =
// 12 and matches, while 1215 gives 12.08 and does not. A key that is no number never matches.
bool my_root(const QString& key, Decimal userno) {
    const auto number = Decimal::parse(key);
    return number && ((*number - userno) / 100).decimals() == 0;
}

TransferTables::TransferTables(Store& store, Context& context, const Paths& paths, TransferLog& log,
                               Questions questions)
    : store_(store), context_(context), paths_(paths), log_(log), questions_(std::move(questions)) {}

// Throws on the first bad row, before the callers touch a transfer file. The file name is tested
// because it becomes part of a path that is written, read and removed.
std::vector<TransferTables::Entry> TransferTables::entries() const {
    std::vector<Entry> list;
    for (const Record& row : store_.load(Query("tables").whereSame("audit_code", context_.gtaxtypecode))) {
        const schema::StoredTable* stored = schema::find(row.code("tablename").toLower().toStdString());
        const QString fileName = row.text("tempname").trimmed() + ".MEM";
        if (!stored || stored->auditField.empty() || !isFileName(fileName))
            throw Error(QString("The transfer list cannot name the table %1 with the file %2.")
                            .arg(row.text("tablename"), fileName));
        list.push_back({stored, fileName, paths_.resolve(paths_.transfer() + '/' + fileName), row.text("disptxt")});
    }
    return list;
}

// Ten files give a bar of 2 * 10 + 12 = 32 steps.
void TransferTables::start(int files) {
    log_.set_gui(stepsPerFile * files + int(stepsForDocuments));
}

void TransferTables::report(const Entry& entry, const QString& count, const QString& verb, const QString& action) {
    log_.update_gui(entry.disptxt, count, verb, action, entry.fileName);
}

void TransferTables::reportRows(const Entry& entry, const Records& rows, const QString& action) {
    report(entry, QString("%1").arg(rows.size(), countWidth), rows.size() > 1 ? "s have" : " has", action);
}

/// Gives the paths of the files in the transfer folder.
QStringList TransferTables::copyDocuments(const Records& documents, bool toTransfer) {
    // Holds paths in the transfer folder for both directions: exportAudit adds them to zipfiles,
    // importAudit removes those files after the import.
    QStringList copied;
    if (documents.empty() || !gbackuprestore)
        return copied;
    log_.update_gui("Copying Word and Excel Files...");
    for (const Record& document : documents) {
        const QString name = document.text("filename").trimmed();
        const QString kept = (document.code("image") == "XLS" ? paths_.workbooks() : paths_.documents()) + '/' + name;
        const QString travelling = paths_.transfer() + '/' + name;
        // A document that is not there is passed over, but still moves the bar by its share.
        if (const QString source = toTransfer ? kept : travelling; isFileName(name) && QFile::exists(source)) {
            writeFile(toTransfer ? travelling : kept, readFile(source));
            copied << travelling;
        }
        log_.update_gui(stepsForDocuments / double(documents.size()));
    }
    return copied;
}

void TransferTables::exportAudit() {
    const std::vector<Entry> list = entries();
    start(int(list.size()));
    zipfiles.clear();
    for (const Entry& entry : list) {
        // Removed first, so that a table without rows leaves no file of an earlier export for the
        // next import to find.
        QFile::remove(entry.path);
        const Records rows = store_.load(ofAudit(entry.table(), context_.gauditid));
        if (rows.empty() && !entry.isTaxpayer())
            continue;
        writeMemFile(entry.path, entry.arrayName(), rows);
        if (entry.hasOneRow())
            report(entry, "The", " has", entry.isTaxpayer() ? "exported successfully to " : "exported to ");
        else
            reportRows(entry, rows, "exported to ");
        zipfiles << entry.path;
        log_.update_gui(stepsPerFile);
        if (entry.listsDocuments())
            zipfiles += copyDocuments(rows, true);
    }
}

bool TransferTables::importAudit(int filesFound) {
    const std::vector<Entry> list = entries();
    start(filesFound);
    const auto user = store_.first(Query("user"));
    userno_ = user ? user->number("userno") : 0;
    auditIsOurs_ = false;
    importedAudit_.reset();
    importedDocuments_.clear();
    QStringList usedUp;
    try {
        store_.keepingTimestamps([&] {
            for (const Entry& entry : list) {
                if (QFile::exists(entry.path)) {
                    entry.isTaxpayer() ? importTaxpayer(entry) : importRows(entry);
                    log_.update_gui(stepsPerFile);
                    usedUp << entry.path;
                } else if (entry.isTaxpayer() && gbackuprestore) {
                    throw Stop{"An Error has occured?", "Error"};
                }
            }
            usedUp += copyDocuments(importedDocuments_, false);
        });
    } catch (const Stop& stop) {
        questions_.tell(stop.text, stop.title);
        return false;
    }
    // Set only when the taxpayer row was replaced; a refused one leaves the chosen audit alone.
    if (importedAudit_)
        context_.chooseAudit(*importedAudit_);
    for (const QString& path : usedUp)
        QFile::remove(path);
    log_.update_gui();
    log_.update_gui("Finished Import");
    return true;
}

void TransferTables::importTaxpayer(const Entry& entry) {
    const auto rows = readMemFile(entry.path, entry.arrayName(), entry.stored->table);
    if (!rows || rows->empty() || rows->front()["keyid"].isBlank())
        throw Stop{"The taxpayer record was improperly exported", "Error Importing"};
    log_.update_gui("Beginning Import of data ...");
    auto local = store_.first(ofAudit("taxpayer", context_.gauditid));
    if (!local)
        throw Stop{"An Error has occured?", "Error"};
    const Record& imported = rows->front();
    // Kept even if the user refuses the taxpayer row, because the other tables are still imported
    // and use it for their conflicts.
    auditIsOurs_ = isOurs(imported);
    if (!gbackuprestore && !replacesTaxpayer(*local, imported)) {
        log_.update_gui(entry.disptxt, "The", " has not", "imported successfully from ",
                        entry.fileName + "  - Cancelled by User");
        return;
    }
    local->assign(imported);
    store_.save(*local);
    importedAudit_ = local;
    report(entry, "The", " has", "imported successfully from ");
}

// Another keyid is asked about whatever the stamps say; with the same keyid, equal stamps give
// false without a question. Yes is the default answer only if the imported audit carries this
// user's number.
bool TransferTables::replacesTaxpayer(const Record& local, const Record& imported) const {
    if (local.keyid() != imported.keyid())
        return questions_.ask("The Imported Record belongs to a different taxpayer than the Current Record\n"
                              "Do you want to overwrite the existing Taxpayer record?",
                              "Different Taxpayer", auditIsOurs_);
    return stampOf(local) != stampOf(imported) &&
           questions_.ask(QString("The Imported Record %1\nOverwrite Existing Taxpayer Record?\n%2")
                              .arg(age(local, imported), bothStamps(local, imported)),
                          "Different TimeStamp", auditIsOurs_);
}

void TransferTables::importRows(const Entry& entry) {
    auto rows = readMemFile(entry.path, entry.arrayName(), entry.stored->table);
    if (!rows)
        throw Stop{QString("The file %1 was improperly exported").arg(entry.fileName), "Error Importing"};
    log_.update_gui("Beginning import of " + entry.shortName());
    std::map<QStringList, Record> locals;
    QSet<QString> audits;
    // A restore looks up no local rows, so each row of the file is saved as a new one. Otherwise
    // the set loads each audit once, however many rows name it.
    if (!gbackuprestore)
        for (const Record& row : *rows)
            audits << row.text(entry.stored->auditField);
    for (const QString& audit : audits)
        for (const Record& row : store_.load(ofAudit(entry.table(), audit)))
            locals.emplace(entry.identityOf(row), row);

    for (Record& row : *rows) {
        const auto local = locals.find(entry.identityOf(row));
        if (local == locals.end()) {
            // A row with this user's number was made here, so its absence means a deletion. It
            // comes back only with restore_deleted, in the user's own audit or in a restore: for
            // userno 7, a missing 1207 is otherwise skipped, while 1215 is added.
            if (isOurs(row) && !restore_deleted && !auditIsOurs_ && !gbackuprestore)
                continue; // It was deleted here.
            store_.save(row);
        } else {
            if (!replacesRow(entry, local->second, row))
                continue;
            local->second.assign(row);
            store_.save(local->second);
        }
        // Reached only for saved rows, so a skipped row does not bring its document along.
        if (entry.listsDocuments())
            importedDocuments_.push_back(row);
    }
    // Counts the rows read, including those skipped above.
    reportRows(entry, *rows, "imported from ");
}

// With `checked` off every imported row wins; with it on, equal stamps keep the local row. A
// question comes up for a newer row over ours, with No as the default, and for an older row over
// another's, with Yes.
bool TransferTables::replacesRow(const Entry& entry, const Record& local, const Record& imported) const {
    if (!checked || stampOf(local) == stampOf(imported))
        return !checked;
    const bool importedIsNewer = stampOf(local) < stampOf(imported);
    const bool ours = isOurs(local) || auditIsOurs_;
    if (importedIsNewer != ours) // Newer than another's row, or older than ours: no conflict.
        return importedIsNewer;
    return questions_.ask(
        QString("The Imported Record from %1\n%2.\nThe Current Record is owned by %3 computer\n%4\n\n"
                "Do you want to overwrite Your Existing Record?")
            .arg(entry.shortName(), age(local, imported), ours ? "this" : "another", bothStamps(local, imported)),
        "TimeStamp Conflict: " + QString::fromStdString(entry.table()).toUpper(), !ours);
}

bool TransferTables::isOurs(const Record& row) const {
    return my_root(row.keyid(), userno_);
}

} // namespace ordavo::exchange

#pragma once

#include "ordavo/core/context.h"
#include "ordavo/core/paths.h"
#include "ordavo/exchange/transfer/questions.h"
#include "ordavo/exchange/transfer/transfer_log.h"
#include "ordavo/store/store.h"

namespace ordavo::exchange {

/// Whether the auditor's computer made the key. Numbered keys end in the auditor's number; a GUID is nobody's.
bool my_root(const QString& key, Decimal userno);

/// Moves the current audit between installations as one .MEM file for each table that `tables` lists for its tax type.
class TransferTables {
public:
    TransferTables(Store& store, Context& context, const Paths& paths, TransferLog& log, Questions questions);

    void exportAudit();
    /// One transaction. False when it had to stop, and then nothing has changed.
    bool importAudit(int filesFound);

    /// Compare time stamps, and ask about conflicts. Otherwise a file's row always wins.
    bool checked = false;
    /// Bring back rows that were made here and have been deleted since.
    bool restore_deleted = false;
    /// Carry the audit's documents too, and import without comparisons or questions.
    bool gbackuprestore = false;
    /// What exportAudit wrote.
    QStringList zipfiles;

private:
    struct Entry;

    std::vector<Entry> entries() const;
    void start(int files);
    void report(const Entry& entry, const QString& count, const QString& verb, const QString& action);
    void reportRows(const Entry& entry, const Records& rows, const QString& action);
    QStringList copyDocuments(const Records& documents, bool toTransfer);

    void importTaxpayer(const Entry& entry);
    bool replacesTaxpayer(const Record& local, const Record& imported) const;
    void importRows(const Entry& entry);
    bool replacesRow(const Entry& entry, const Record& local, const Record& imported) const;
    bool isOurs(const Record& row) const;

    Store& store_;
    Context& context_;
    const Paths& paths_;
    TransferLog& log_;
    Questions questions_;

    // The state of one import.
    Decimal userno_;
    bool auditIsOurs_ = false;
    std::optional<Record> importedAudit_;
    Records importedDocuments_;
};

} // namespace ordavo::exchange

/*
 * Holds one audit's rows of a table in memory while an inload works on them, and runs such an
 * inload as one unit. Building an AuditRows reads and indexes the rows, findOrAdd and add extend
 * them, and nothing reaches the store until save. The function inload hands out copies of the
 * taxpayer row and the context, and takes the context over only after the transaction.
 */
#include "ordavo/exchange/registration/audit_rows.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"
#include "ordavo/store/schema.h"

namespace ordavo::exchange {

AuditRows::AuditRows(Store& store, std::string table, QString auditId, std::vector<FieldName> keyFields)
    : store_(store), table_(std::move(table)), auditId_(std::move(auditId)), keyFields_(std::move(keyFields)) {
    store_.forEach(ofAudit(table_, auditId_), [&](Record&& row) {
        QStringList key;
        for (const FieldName field : keyFields_)
            key << normalized(row[field].toString());
        // byKey_ points into rows_. That works because a deque leaves its elements in place when
        // one is appended; a vector could move them.
        Record& kept = rows_.emplace_back(std::move(row));
        // Of several rows with the same key, the first is the one found later. The others stay in
        // rows_ and are saved with it.
        if (!byKey_.contains(key))
            byKey_.insert(key, &kept);
    });
}

Record& AuditRows::findOrAdd(const std::vector<Value>& key) {
    QStringList texts;
    for (const Value& value : key)
        texts << normalized(value.toString());
    // For an unknown key, operator[] enters a null pointer, and row refers to that entry, so the
    // assignment below also completes the index.
    Record*& row = byKey_[texts];
    if (!row)
        row = &add();
    // A row that was found takes over the given spelling too: "ABC" replaces a stored "abc".
    for (size_t index = 0; index < key.size(); ++index)
        row->set(keyFields_[index], key[index]);
    return *row;
}

// A row added directly gets no entry in byKey_, so findOrAdd will not find it.
Record& AuditRows::add() {
    return rows_.emplace_back(Store::create(table_, {{schema::find(table_)->auditField, auditId_}}));
}

std::optional<std::pair<QDate, QDate>> AuditRows::dateSpan(FieldName begin, FieldName end) const {
    std::optional<std::pair<QDate, QDate>> span;
    for (const Record& row : rows_) {
        const QDate first = row.date(begin);
        const QDate last = row.date(end);
        // Both ends widen independently: January 1 to March 31 and February 1 to June 30 give
        // January 1 to June 30.
        if (first.isValid() && last.isValid())
            span =
                span ? std::pair(std::min(span->first, first), std::max(span->second, last)) : std::pair(first, last);
    }
    return span;
}

void AuditRows::save() {
    for (Record& row : rows_)
        store_.save(row);
}

void inload(Store& store, Context& context, const std::function<void(Record&, Context&)>& work) {
    auto taxpayer = store.first(ofAudit("taxpayer", context.gauditid));
    if (!taxpayer)
        throw Error("There is no audit to load the file into.");
    // The work changes this copy, so an exception leaves the caller's context as it was.
    Context next = context;
    store.transaction([&] {
        work(*taxpayer, next);
        store.save(*taxpayer);
    });
    next.chooseAudit(*taxpayer);
    // Inside a larger action, which may yet fail, the audit goes back to what it was.
    store.onRollback([&context, previous = context] { context = previous; });
    // This has to follow the capture above, which must copy the context before it changes.
    context = std::move(next);
}

void setRegistrationYear(Record& row, int year) {
    row.set({{"regyearbeg", QDate(year, 1, 1)},
             {"regyearend", QDate(year, 12, 31)},
             {"recordyrbeg", QDate(year - 2, 7, 1)},
             {"recordyrend", QDate(year - 1, 6, 30)}});
}

} // namespace ordavo::exchange

#pragma once

#include "ordavo/core/context.h"
#include "ordavo/store/store.h"

#include <QHash>

#include <deque>

namespace ordavo::exchange {

/// One audit's rows of a table while an inload works on them: read once, found by key, written once.
/// A reference to a row lasts as long as this does.
class AuditRows {
public:
    /// Rows are the same when these fields are, texts without regard to case and blanks.
    AuditRows(Store& store, std::string table, QString auditId, std::vector<FieldName> keyFields = {});

    /// The first row with these values in the key fields. When there is none, it is added.
    Record& findOrAdd(const std::vector<Value>& key);
    Record& add();
    std::deque<Record>& rows() { return rows_; }
    /// The earliest date in one field and the latest in another; nothing when no row has both.
    std::optional<std::pair<QDate, QDate>> dateSpan(FieldName begin, FieldName end) const;
    void save();

private:
    Store& store_;
    std::string table_;
    QString auditId_;
    std::vector<FieldName> keyFields_;
    std::deque<Record> rows_;
    QHash<QStringList, Record*> byKey_;
};

/// Runs `work` on the current audit's `taxpayer` row and a copy of the context, in one transaction. Only when all of
/// it is stored does the context change. Throws Error when no audit is current.
void inload(Store& store, Context& context, const std::function<void(Record& taxpayer, Context& next)>& work);

/// Dates an `ir_yr` row: registration year 2008 has the record year July 2006 to June 2007.
void setRegistrationYear(Record& row, int year);

} // namespace ordavo::exchange

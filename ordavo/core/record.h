#pragma once

#include "ordavo/core/table.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace ordavo {

struct Assignment {
    FieldName field;
    Value value;
};
using Assignments = std::initializer_list<Assignment>;

/// One row: a value for each field of its table. It remembers what it held when it was read, so that storing it
/// writes, and stamps, only a real change.
class Record {
public:
    /// A new row, blank but for `values`.
    explicit Record(TablePtr table, Assignments values = {});
    /// A row as it is stored under `rowId`.
    Record(TablePtr table, std::vector<Value> values, qint64 rowId);

    const Table& table() const { return *table_; }
    const TablePtr& tablePtr() const { return table_; }
    /// The row's place in stored order; 0 until it has been stored.
    qint64 rowId() const { return rowId_; }
    bool isNew() const { return rowId_ == 0; }

    const Value& at(int index) const { return values_[index]; }
    const Value& operator[](FieldName field) const { return values_[table_->indexOf(field)]; }

    // These throw std::logic_error for a field of another kind.
    QString text(FieldName field) const;
    Decimal number(FieldName field) const;
    int integer(FieldName field) const { return number(field).toInt(); }
    QDate date(FieldName field) const;
    bool flag(FieldName field) const;
    /// A text as codes are compared: trimmed, in upper case.
    QString code(FieldName field) const;
    QString keyid() const { return text("keyid"); }

    /// Keeps the value as its field does (Field::fit).
    void set(FieldName field, const Value& value) { setAt(table_->indexOf(field), value); }
    void set(Assignments values);
    void setAt(int index, const Value& value);
    void add(FieldName field, Decimal amount) { set(field, number(field) + amount); }
    /// Takes the values of all fields that `other` has under the same name and kind.
    void assign(const Record& other);

    bool isChanged() const { return !originals_.empty(); }
    bool isChanged(FieldName field) const;
    /// The value when the row was read or last stored.
    const Value& original(FieldName field) const;
    std::vector<int> changedFields() const;
    void revert();
    /// Takes the present values as the unchanged ones.
    void settle(qint64 rowId);

private:
    const Value& ofKind(FieldName field, Value::Kind kind) const;

    TablePtr table_;
    std::vector<Value> values_;
    std::vector<std::pair<int, Value>> originals_;
    qint64 rowId_ = 0;
};

using Records = std::vector<Record>;

Decimal sum(std::span<const Record> rows, FieldName field);

/// Sorts by a list such as "retperiod, jurisdict desc"; rows that tie keep their order.
void sortBy(Records& rows, std::string_view order);

struct SortKey {
    std::string field;
    bool descending = false;
};
std::vector<SortKey> parseOrder(std::string_view order);
void sortBy(Records& rows, const std::vector<SortKey>& order);

} // namespace ordavo

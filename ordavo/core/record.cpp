#include "ordavo/core/record.h"

#include "ordavo/core/text.h"

#include <QStringList>

#include <algorithm>

namespace ordavo {

using Original = std::pair<int, Value>;

Record::Record(TablePtr table, Assignments values) : table_(std::move(table)) {
    values_.reserve(table_->fields().size());
    for (const Field& field : table_->fields())
        values_.push_back(Value::blank(field.kind));
    set(values);
}

Record::Record(TablePtr table, std::vector<Value> values, qint64 rowId)
    : table_(std::move(table)), values_(std::move(values)), rowId_(rowId) {}

const Value& Record::ofKind(FieldName field, Value::Kind kind) const {
    const Value& value = (*this)[field];
    if (value.kind() != kind)
        throw std::logic_error("The field " + table_->name() + "." + std::string(field) + " is of another kind.");
    return value;
}

QString Record::text(FieldName field) const {
    return ofKind(field, Value::Kind::Text).text();
}

Decimal Record::number(FieldName field) const {
    return ofKind(field, Value::Kind::Number).number();
}

QDate Record::date(FieldName field) const {
    return ofKind(field, Value::Kind::Date).date();
}

bool Record::flag(FieldName field) const {
    return ofKind(field, Value::Kind::Logical).flag();
}

QString Record::code(FieldName field) const {
    return normalized(text(field));
}

void Record::set(Assignments values) {
    for (const auto& [field, value] : values)
        set(field, value);
}

void Record::setAt(int index, const Value& value) {
    Value kept = table_->fields()[index].fit(value);
    if (kept == values_[index])
        return;
    const auto original = std::ranges::find(originals_, index, &Original::first);
    if (original == originals_.end())
        originals_.emplace_back(index, std::move(values_[index]));
    else if (original->second == kept)
        originals_.erase(original);
    values_[index] = std::move(kept);
}

void Record::assign(const Record& other) {
    for (const Field& field : table_->fields()) {
        if (other.table().has(field.name) && other[field.name].kind() == field.kind)
            set(field.name, other[field.name]);
    }
}

bool Record::isChanged(FieldName field) const {
    return original(field) != (*this)[field];
}

const Value& Record::original(FieldName field) const {
    const int index = table_->indexOf(field);
    const auto original = std::ranges::find(originals_, index, &Original::first);
    return original == originals_.end() ? values_[index] : original->second;
}

std::vector<int> Record::changedFields() const {
    std::vector<int> indexes;
    for (const Original& original : originals_)
        indexes.push_back(original.first);
    std::ranges::sort(indexes);
    return indexes;
}

void Record::revert() {
    for (auto& [index, value] : originals_)
        values_[index] = std::move(value);
    originals_.clear();
}

void Record::settle(qint64 rowId) {
    rowId_ = rowId;
    originals_ = {};
}

Decimal sum(std::span<const Record> rows, FieldName field) {
    Decimal total;
    if (rows.empty())
        return total;
    const int index = rows.front().table().indexOf(field);
    for (const Record& row : rows)
        total += row.at(index).number();
    return total;
}

std::vector<SortKey> parseOrder(std::string_view order) {
    std::vector<SortKey> keys;
    for (const QString& term : QString::fromLatin1(order.data(), order.size()).split(',', Qt::SkipEmptyParts)) {
        const QStringList words = term.simplified().split(' ');
        keys.push_back({words.first().toStdString(), words.value(1) == "desc"});
    }
    return keys;
}

void sortBy(Records& rows, std::string_view order) {
    sortBy(rows, parseOrder(order));
}

void sortBy(Records& rows, const std::vector<SortKey>& order) {
    if (rows.empty() || order.empty())
        return;
    std::vector<std::pair<int, int>> keys; // The field, and 1 or -1 for its direction.
    for (const SortKey& key : order)
        keys.emplace_back(rows.front().table().indexOf(key.field), key.descending ? -1 : 1);
    std::ranges::stable_sort(rows, [&](const Record& left, const Record& right) {
        for (const auto& [index, direction] : keys) {
            if (const int difference = compare(left.at(index), right.at(index)))
                return difference * direction < 0;
        }
        return false;
    });
}

} // namespace ordavo

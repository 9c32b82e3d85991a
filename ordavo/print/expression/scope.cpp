/*
 * Resolves field names and row sets for expressions by walking outward through the nested places
 * an expression stands in. Fields of the rows met on the way come first. After them a bare name
 * falls back to a variable and then to the selected set, a qualified one to the first row of its
 * set, and what is still unresolved throws Error.
 */
#include "ordavo/print/expression/scope.h"

#include "ordavo/core/error.h"

namespace ordavo::print {
namespace {

std::optional<Value> firstRowField(const PrintData::RowSet& set, const std::string& field) {
    // Without a shape nothing tells whether the field exists, so the answer is a default value
    // instead of nothing, which both callers would let run into their Error.
    if (!set.shape)
        return Value();
    if (!set.shape->has(field))
        return std::nullopt;
    return set.rows.empty() ? Value::blank(set.shape->field(field).kind) : set.rows.front()[field];
}

} // namespace

RowList listOf(const Records& rows) {
    RowList list;
    list.reserve(rows.size());
    for (const Record& row : rows)
        list.push_back(&row);
    return list;
}

RowList Scope::rows(const QString& set) const {
    if (set.isEmpty() && outer_)
        return {rows_.begin(), rows_.end()};
    return listOf(data_.rowSet(set.isEmpty() ? data_.selected() : set).rows);
}

const Value* Scope::ownField(const std::string& name) const {
    return !rows_.empty() && rows_.front()->table().has(name) ? &(*rows_.front())[name] : nullptr;
}

Value Scope::value(const std::string& name) const {
    for (const Scope* scope = this; scope; scope = scope->outer_) {
        if (const Value* field = scope->ownField(name))
            return *field;
    }
    if (const auto variable = data_.variable(QString::fromStdString(name)))
        return *variable;
    const auto* selected = data_.find(data_.selected());
    if (const auto field = selected ? firstRowField(*selected, name) : std::nullopt)
        return *field;
    throw Error(QString("There is no field or variable named %1.").arg(name.c_str()));
}

Value Scope::value(const QString& set, const std::string& field) const {
    if (set == u"outer" && outer_)
        return outer_->value(field);
    // Nested places may stand on the same set; the innermost one that has the field wins.
    for (const Scope* scope = this; scope; scope = scope->outer_) {
        if (const Value* value = scope->set_ == set ? scope->ownField(field) : nullptr)
            return *value;
    }
    if (const auto value = firstRowField(data_.rowSet(set), field))
        return *value;
    throw Error(QString("There is no field named %1.%2.").arg(set, field.c_str()));
}

} // namespace ordavo::print

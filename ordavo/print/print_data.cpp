/*
 * Holds the row sets and variables under lower-case names, so every lookup must lower its name
 * too. The setters return the object itself, so that calls can be chained.
 */
#include "ordavo/print/print_data.h"

#include "ordavo/core/error.h"

namespace ordavo::print {

PrintData& PrintData::add(const QString& name, Records rows, TablePtr shape) {
    // The rows' own table wins; the `shape` passed in counts only for an empty set.
    if (!rows.empty())
        shape = rows.front().tablePtr();
    sets_.insert(name.toLower(), std::make_shared<RowSet>(RowSet{std::move(rows), std::move(shape)}));
    return *this;
}

PrintData& PrintData::select(const QString& name, Records rows) {
    return add(name, std::move(rows)).select(name);
}

PrintData& PrintData::select(const QString& name) {
    selected_ = name.toLower();
    return *this;
}

PrintData& PrintData::set(const QString& name, const Value& value) {
    variables_.insert(name.toLower(), value);
    return *this;
}

const PrintData::RowSet* PrintData::find(const QString& name) const {
    // The pointer stays good while the set is held, so not past an `add` that replaces it.
    return sets_.value(name.toLower()).get();
}

const PrintData::RowSet& PrintData::rowSet(const QString& name) const {
    if (const RowSet* found = find(name))
        return *found;
    throw Error(name.isEmpty() ? "No rows are selected." : QString("There are no rows named %1.").arg(name));
}

std::optional<Value> PrintData::variable(const QString& name) const {
    const QString key = name.toLower();
    if (const auto own = variables_.find(key); own != variables_.end())
        return *own;
    // For names that begin with "grep", a logical value counts as missing too. Other missing names
    // give no value at all.
    auto value = context_.value(key);
    // A report text that the agency has not supplied prints as nothing.
    if (key.startsWith("grep") && (!value || value->kind() == Value::Kind::Logical))
        return Value();
    return value;
}

} // namespace ordavo::print

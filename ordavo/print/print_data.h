#pragma once

#include "ordavo/core/context.h"

#include <QHash>

namespace ordavo::print {

/// All that a layout or a template can read: named row sets, variables and today's date. Names are in any case.
/// Copies are cheap and share their rows, so each paper can have its own and leave nothing behind for the next.
class PrintData {
public:
    struct RowSet {
        Records rows;
        TablePtr shape; ///< Null when there is no row to tell it.
    };

    PrintData() = default;
    PrintData(Context context, QDate today) : context_(std::move(context)), today_(today) {}

    /// Adds or replaces a row set. With its `shape`, the fields of an empty set read as blanks of the right kind.
    PrintData& add(const QString& name, Records rows, TablePtr shape = {});
    /// The same, and makes it the set that a layout runs over when it names none.
    PrintData& select(const QString& name, Records rows);
    /// Selects a set that has been added.
    PrintData& select(const QString& name);
    /// A variable, which hides the context's of that name.
    PrintData& set(const QString& name, const Value& value);

    /// Null when there is none.
    const RowSet* find(const QString& name) const;
    /// Throws Error when there is none.
    const RowSet& rowSet(const QString& name) const;
    const QString& selected() const { return selected_; }
    std::optional<Value> variable(const QString& name) const;
    QDate today() const { return today_; }

private:
    Context context_;
    QDate today_;
    QHash<QString, std::shared_ptr<const RowSet>> sets_;
    QHash<QString, Value> variables_;
    QString selected_;
};

} // namespace ordavo::print

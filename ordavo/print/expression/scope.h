#pragma once

#include "ordavo/print/print_data.h"

#include <span>

namespace ordavo::print {

using RowList = std::vector<const Record*>;
using RowSpan = std::span<const Record* const>;

RowList listOf(const Records& rows);

/// Where an expression stands: on a row, among the rows that a total runs over, inside other such places.
class Scope {
public:
    explicit Scope(const PrintData& data) : data_(data) {}
    /// Among `rows` of the set so named, on the first of them. `number` counts the lines of a list from 1.
    Scope(const Scope& outer, QString set, RowSpan rows, int number = 0)
        : data_(outer.data_), outer_(&outer), set_(std::move(set)), rows_(rows), number_(number) {}

    const PrintData& data() const { return data_; }
    int number() const { return number_; }

    /// The name of the set that rows("") comes from.
    QString setName() const { return outer_ ? set_ : data_.selected(); }
    /// The rows of a set; without a name those of this place, at the outermost the selected ones.
    RowList rows(const QString& set) const;

    /// A field of the nearest row that has it, else a variable, else a field of the selected set. Throws Error.
    Value value(const std::string& name) const;
    /// A field of the row that `set` stands on, else of its first row. The set `outer` is the place around this one.
    Value value(const QString& set, const std::string& field) const;

private:
    const Value* ownField(const std::string& name) const;

    const PrintData& data_;
    const Scope* outer_ = nullptr;
    QString set_;
    RowSpan rows_;
    int number_ = 0;
};

} // namespace ordavo::print

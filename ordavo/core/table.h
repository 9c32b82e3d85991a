#pragma once

#include "ordavo/core/value.h"

#include <QString>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ordavo {

/// A field's name, in lower case. Names come from the code, never from data that has not been checked against a Table.
using FieldName = std::string_view;

/// One column: it decides the SQL type, the rounding on storage, the editor and the backup file's field.
struct Field {
    std::string name;
    Value::Kind kind = Value::Kind::Text;
    int width = 0;    ///< Characters of a text (0: a memo, of any length); whole digits of a number.
    int decimals = 0; ///< Of a number. Width and decimals together are at most 18.
    /// Of a number: whether it may be typed below zero. Editors take no minus where it may not; what the program
    /// itself stores is not checked.
    bool mayBeNegative = true;

    bool isMemo() const { return kind == Value::Kind::Text && width == 0; }

    /// The value as this field keeps it: a number rounded, a text without trailing blanks and cut to the width.
    /// Throws Error for a number with too many whole digits, std::logic_error for a value of another kind.
    Value fit(const Value& value) const;
};

/// Short ways to write a Field.
namespace field {
Field text(std::string name, int width);
Field memo(std::string name);
Field number(std::string name, int decimals = 0, int wholeDigits = 12);
Field date(std::string name);
Field dateTime(std::string name);
Field logical(std::string name);
} // namespace field

/// The shape of a stored table's rows, or of scratch rows that a grid or a layout shows.
class Table {
public:
    Table(std::string name, std::vector<Field> fields);
    Table(const Table&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<Field>& fields() const { return fields_; }
    bool has(FieldName field) const { return positions_.contains(field); }
    /// Throws std::logic_error for an unknown name.
    int indexOf(FieldName field) const;
    const Field& field(FieldName name) const { return fields_[indexOf(name)]; }

private:
    std::string name_;
    std::vector<Field> fields_;
    std::unordered_map<FieldName, int> positions_;
};

using TablePtr = std::shared_ptr<const Table>;

TablePtr makeTable(std::string name, std::vector<Field> fields);

/// A scratch shape with all the fields of `base` and some more.
TablePtr extendTable(const Table& base, std::string name, const std::vector<Field>& more);

} // namespace ordavo

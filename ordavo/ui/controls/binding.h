#pragma once

#include "ordavo/core/table.h"

#include <functional>

namespace ordavo {

class Cursor;

/// Where a control's value lives.
struct Binding {
    Field field; ///< Its kind, width and decimals; its name becomes the control's object name.
    std::function<Value()> get;
    std::function<void(const Value&)> set; ///< Empty when the value is only shown.
    std::function<bool()> exists;          ///< Empty when it always does.
};

/// A field of the cursor's current row.
Binding bindField(Cursor& cursor, FieldName field);

/// A variable of the form or the context; `field` describes it: `bindVariable(field::date("gperiodbeg"), from)`.
Binding bindVariable(const Field& field, QString& variable);
Binding bindVariable(const Field& field, Decimal& variable);
Binding bindVariable(const Field& field, QDate& variable);
Binding bindVariable(const Field& field, bool& variable);

/// A value that is worked out at every refresh.
Binding bindShown(Field field, std::function<Value()> get);

} // namespace ordavo

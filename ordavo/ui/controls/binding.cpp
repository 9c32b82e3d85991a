/*
 * Turns a cursor's field, a plain variable or a computed value into the same set of functions, so
 * that a control can read and write without knowing which it has.
 */
#include "ordavo/ui/controls/binding.h"

#include "ordavo/store/cursor.h"

namespace ordavo {
namespace {

template <class Variable>
Binding bindAs(const Field& field, Variable& variable, Variable (Value::*read)() const) {
    // The variable is held by reference and must outlive the binding. A new value is fitted to the
    // field before `read` converts it to the variable's type.
    return {field, [&variable] { return Value(variable); },
            [&variable, field, read](const Value& value) { variable = (field.fit(value).*read)(); }};
}

} // namespace

Binding bindField(Cursor& cursor, FieldName name) {
    const Field& field = cursor.table().field(name);
    // The current row is looked up at each call, so the binding follows the cursor as it moves.
    return {field, [&] { return cursor.current()[field.name]; },
            [&](const Value& value) { cursor.set(field.name, value); }, [&] { return cursor.hasCurrent(); }};
}

Binding bindVariable(const Field& field, QString& variable) {
    return bindAs(field, variable, &Value::text);
}

Binding bindVariable(const Field& field, Decimal& variable) {
    return bindAs(field, variable, &Value::number);
}

Binding bindVariable(const Field& field, QDate& variable) {
    return bindAs(field, variable, &Value::date);
}

Binding bindVariable(const Field& field, bool& variable) {
    return bindAs(field, variable, &Value::flag);
}

Binding bindShown(Field field, std::function<Value()> get) {
    return {std::move(field), std::move(get)};
}

} // namespace ordavo

#include "ordavo/core/table.h"

#include "ordavo/core/error.h"

namespace ordavo {
namespace {

Decimal fitNumber(const Field& field, Decimal number) {
    const Decimal rounded = number.rounded(field.decimals);
    if (rounded.abs() >= Decimal::fromScaled(1, -field.width))
        throw Error(QString("Numeric overflow: %1 is too large for the field %2.")
                        .arg(rounded.toGroupedString(field.decimals), QString::fromStdString(field.name)));
    return rounded;
}

QString fitText(const Field& field, QString text) {
    if (field.isMemo())
        return text;
    qsizetype length = std::min<qsizetype>(text.size(), field.width);
    while (length > 0 && (text.at(length - 1) == u' ' || text.at(length - 1).isHighSurrogate()))
        --length;
    return length == text.size() ? text : text.left(length);
}

} // namespace

Value Field::fit(const Value& value) const {
    if (value.kind() != kind)
        throw std::logic_error("The field " + name + " cannot hold a value of this kind.");
    if (kind == Value::Kind::Number)
        return fitNumber(*this, value.number());
    if (kind == Value::Kind::Text)
        return fitText(*this, value.text());
    return value;
}

namespace field {

Field text(std::string name, int width) {
    return {std::move(name), Value::Kind::Text, width};
}

Field memo(std::string name) {
    return {std::move(name), Value::Kind::Text};
}

Field number(std::string name, int decimals, int wholeDigits) {
    return {std::move(name), Value::Kind::Number, wholeDigits, decimals};
}

Field date(std::string name) {
    return {std::move(name), Value::Kind::Date};
}

Field dateTime(std::string name) {
    return {std::move(name), Value::Kind::DateTime};
}

Field logical(std::string name) {
    return {std::move(name), Value::Kind::Logical};
}

} // namespace field

Table::Table(std::string name, std::vector<Field> fields) : name_(std::move(name)), fields_(std::move(fields)) {
    for (const Field& field : fields_) {
        if (!positions_.emplace(field.name, int(positions_.size())).second)
            throw std::logic_error("The table " + name_ + " has the field " + field.name + " twice.");
    }
}

int Table::indexOf(FieldName field) const {
    const auto found = positions_.find(field);
    if (found == positions_.end())
        throw std::logic_error("The table " + name_ + " has no field " + std::string(field) + ".");
    return found->second;
}

TablePtr makeTable(std::string name, std::vector<Field> fields) {
    return std::make_shared<const Table>(std::move(name), std::move(fields));
}

TablePtr extendTable(const Table& base, std::string name, const std::vector<Field>& more) {
    std::vector<Field> fields = base.fields();
    fields.insert(fields.end(), more.begin(), more.end());
    return makeTable(std::move(name), std::move(fields));
}

} // namespace ordavo

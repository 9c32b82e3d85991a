#include "ordavo/core/value.h"

#include "ordavo/core/dates.h"

namespace ordavo {
namespace {

constexpr QStringView momentFormat = u"MM/dd/yyyy HH:mm:ss";

template <class Ordered>
int order(const Ordered& left, const Ordered& right) {
    return left < right ? -1 : right < left ? 1 : 0;
}

} // namespace

Value Value::blank(Kind kind) {
    switch (kind) {
    case Kind::Number: return Decimal();
    case Kind::Date: return QDate();
    case Kind::DateTime: return QDateTime();
    case Kind::Logical: return false;
    case Kind::Text: break;
    }
    return {};
}

std::optional<Value> Value::parse(const QString& text, Kind kind) {
    if (kind == Kind::Text)
        return text;
    const QString word = text.trimmed().toUpper();
    if (word.isEmpty())
        return blank(kind);
    if (const auto number = kind == Kind::Number ? Decimal::parse(word) : std::nullopt)
        return *number;
    if (kind == Kind::Date && parseDate(word).isValid())
        return parseDate(word);
    if (kind == Kind::DateTime && QDateTime::fromString(word, momentFormat).isValid())
        return QDateTime::fromString(word, momentFormat);
    if (kind == Kind::Logical && QStringList{"T", "TRUE", "Y", "YES", "F", "FALSE", "N", "NO"}.contains(word))
        return word.startsWith('T') || word.startsWith('Y');
    return std::nullopt;
}

bool Value::isBlank() const {
    return kind() == Kind::Text ? QStringView(std::get<QString>(held_)).trimmed().isEmpty() : *this == blank(kind());
}

QDate Value::date() const {
    return kind() == Kind::DateTime ? dateTime().toLocalTime().date() : get<QDate>();
}

std::optional<int> Value::decimals() const {
    const qint8 written = get<Number>().decimals;
    return kind() == Kind::Number && written >= 0 ? std::optional<int>(written) : std::nullopt;
}

QString Value::toString() const {
    switch (kind()) {
    case Kind::Number: return decimals() ? number().toString(*decimals()) : number().toString();
    case Kind::Date: return dateText(date());
    case Kind::DateTime: return dateTime().toLocalTime().toString(momentFormat);
    case Kind::Logical: return flag() ? "Yes" : "No";
    case Kind::Text: break;
    }
    return text();
}

bool operator==(const Value& left, const Value& right) {
    return left.held_ == right.held_;
}

int compare(const Value& left, const Value& right) {
    if (left.kind() != right.kind())
        return order(left.kind(), right.kind());
    switch (left.kind()) {
    case Value::Kind::Number: return order(left.number(), right.number());
    case Value::Kind::Date: return order(left.date(), right.date());
    case Value::Kind::DateTime: return order(left.dateTime(), right.dateTime());
    case Value::Kind::Logical: return order(left.flag(), right.flag());
    case Value::Kind::Text: break;
    }
    return std::get<QString>(left.held_).compare(std::get<QString>(right.held_), Qt::CaseInsensitive);
}

std::ostream& operator<<(std::ostream& out, const Value& value) {
    return out << '"' << value.toString().toStdString() << '"';
}

} // namespace ordavo

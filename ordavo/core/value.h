#pragma once

#include "ordavo/core/decimal.h"

#include <QDateTime>
#include <QString>

#include <algorithm>
#include <optional>
#include <variant>

namespace ordavo {

/// What a field, an option or an expression holds. There is no null: a blank is "", 0, false or the empty date.
/// Asking for another kind than the one held gives that kind's blank.
class Value {
public:
    enum class Kind { Text, Number, Date, DateTime, Logical };

    Value() = default;
    Value(QString text) : held_(std::move(text)) {}
    Value(const char* text) : held_(QString::fromUtf8(text)) {}
    Value(Decimal number) : held_(Number{number}) {}
    /// A number that is written with that many decimals, as it was typed: 12.500.
    Value(Decimal number, int decimals) : held_(Number{number, qint8(std::clamp(decimals, 0, Decimal::maxDecimals))}) {}
    template <std::integral Whole>
    Value(Whole whole) : held_(Number{Decimal(whole)}) {}
    Value(QDate date) : held_(date) {}
    Value(QDateTime moment) : held_(std::move(moment)) {}
    Value(bool flag) : held_(flag) {}
    Value(double) = delete;

    static Value blank(Kind kind);
    /// Reads what toString() writes; nothing when the text is not of that kind.
    static std::optional<Value> parse(const QString& text, Kind kind);

    Kind kind() const { return Kind(held_.index()); }
    bool isBlank() const;

    QString text() const { return get<QString>(); }
    Decimal number() const { return get<Number>().value; }
    /// Of a number written as typed; otherwise nothing.
    std::optional<int> decimals() const;
    QDate date() const;
    QDateTime dateTime() const { return get<QDateTime>(); }
    bool flag() const { return get<bool>(); }

    /// As the auditor would write it: "12.5", "03/31/2024", "Yes"; nothing for the empty date. A number written as
    /// typed keeps its decimals: "12.500".
    QString toString() const;

    friend bool operator==(const Value& left, const Value& right);
    /// The order of lists: texts without regard to case, the empty date first.
    friend int compare(const Value& left, const Value& right);
    friend std::ostream& operator<<(std::ostream& out, const Value& value);

private:
    template <class Held>
    Held get() const {
        const Held* held = std::get_if<Held>(&held_);
        return held ? *held : Held();
    }

    struct Number {
        Decimal value;
        qint8 decimals = -1; ///< -1: as few as are exact.
        friend bool operator==(const Number& left, const Number& right) { return left.value == right.value; }
    };

    std::variant<QString, Number, QDate, QDateTime, bool> held_;
};

} // namespace ordavo

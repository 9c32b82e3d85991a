#pragma once

#include "ordavo/core/table.h"

#include <QValidator>

#include <functional>

class QLineEdit;

namespace ordavo {

/// The input masks that many forms share.
namespace masks {
constexpr auto currency = "-999,999,999.99";
constexpr auto largeNumber = "-9,999,999,999";
constexpr auto zipCode = "99999X9999";
constexpr auto state = "!!";
} // namespace masks

/// How a field's value is shown and typed, in a box or in a grid's cell.
///
/// A number's mask gives its digits, separators and decimals, and a minus sign in front where the value may be
/// negative:
/// "-999,999" takes -5, "999,999" does not. A field that may not be negative takes no minus, whatever its mask. In a
/// text's mask 9 is a digit, # a digit, blank or sign, X any character, ! any character in upper case; others are
/// shown but not stored. Without a mask the field decides.
class EntryFormat {
public:
    explicit EntryFormat(Field field, QString mask = {});

    Value::Kind kind() const { return field_.kind; }
    Qt::Alignment alignment() const;
    /// A text as wide as the longest that is usual.
    QString widestText() const;

    QString show(const Value& value) const;
    /// Nothing when the text is no such value. A number's commas stand as Decimal::parse has them.
    std::optional<Value> read(const QString& text) const;
    /// Whether read() finds no number in the text for a comma that stands elsewhere than between groups of three
    /// digits.
    bool holdsMisplacedComma(const QString& text) const;
    /// Whether typing may lead to this text, which may be completed with capitals, slashes and the mask's literals.
    bool admits(QString& text, int& caret) const;
    /// Whether the last position has been typed.
    bool isFull(const QString& text) const;
    /// A number whose mask or field has no sign.
    bool refusesSign() const { return kind() == Value::Kind::Number && !signed_; }
    /// Whether a value that came from elsewhere, such as a prefilled one, may be stored; else why not.
    std::optional<QString> refusal(const Value& value) const;

    /// What is said when a minus is typed or pasted where the mask or the field has no sign.
    static constexpr auto notNegative = "Invalid input. It cannot be negative.";
    /// What is said when a number is left with a comma elsewhere than between groups of three digits.
    static constexpr auto misplacedComma = "Invalid input. A comma stands only between groups of three digits.";
    /// Lets the box take only what this format admits; `refused` hears of each typed key or pasted text that it does
    /// not, with the reason where there is more to say than a beep.
    void guard(QLineEdit& box, std::function<void(const QString& why)> refused) const;

private:
    bool admitsNumber(const QString& text) const;
    bool admitsMasked(QString& text, int& caret) const;
    QString withoutLiterals(const QString& text) const;

    Field field_;
    QString mask_;
    int wholeDigits_;
    int decimals_;
    bool grouped_ = true;
    bool signed_;
};

} // namespace ordavo

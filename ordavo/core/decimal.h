#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <optional>
#include <ostream>
#include <string_view>

namespace ordavo {

/// An exact decimal number: money, miles, gallons, rates and factors.
///
/// The value is a 128-bit count of 10^-18. Sums are exact; a product or quotient is rounded at the 18th decimal, far
/// below anything that is stored. Every rounding takes halves away from zero. A result beyond about 10^20 throws
/// std::overflow_error and a division by zero std::domain_error, so a wrong figure never passes silently.
class Decimal {
public:
    static constexpr int maxDecimals = 18;

    constexpr Decimal() = default;
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) constexpr Decimal(Whole whole) : units_(Units(whole) * one) {}

    /// `scaled` divided by ten to the power of `decimals`: fromScaled(237, 2) is 2.37.
    static Decimal fromScaled(qint64 scaled, int decimals);
    /// Reads "-1,234.50" or ".5", with blanks around it; nothing when the text is anything else, such as a comma
    /// that stands elsewhere than between groups of three digits: "0,35" or "1,2,3".
    static std::optional<Decimal> parse(QStringView text);
    /// The number that the text begins with, 0 when it begins with none: "12.5 mi" is 12.5.
    static Decimal leading(QStringView text);
    /// For the few formats that store binary fractions.
    static Decimal fromDouble(double value, int decimals);

    Decimal rounded(int decimals = 0) const;
    Decimal truncated(int decimals = 0) const;
    Decimal abs() const { return units_ < 0 ? -*this : *this; }
    bool isZero() const { return units_ == 0; }
    /// How many decimals it takes to write the value exactly.
    int decimals() const;

    /// The value rounded to `decimals`, times ten to that power.
    qint64 toScaled(int decimals) const;
    /// The whole part.
    int toInt() const;
    double toDouble() const;

    /// As few decimals as are exact: "2.5".
    QString toString() const { return toString(decimals()); }
    /// Rounded, with exactly that many decimals: "1234.50".
    QString toString(int decimals) const;
    /// The same with thousands separators: "1,234.50".
    QString toGroupedString(int decimals) const;

    Decimal operator-() const { return fromUnits(-units_); }
    friend Decimal operator+(Decimal left, Decimal right);
    friend Decimal operator-(Decimal left, Decimal right) { return left + -right; }
    friend Decimal operator*(Decimal left, Decimal right);
    friend Decimal operator/(Decimal left, Decimal right);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    Decimal& operator-=(Decimal other) { return *this = *this - other; }
    Decimal& operator*=(Decimal other) { return *this = *this * other; }
    Decimal& operator/=(Decimal other) { return *this = *this / other; }
    friend constexpr auto operator<=>(const Decimal&, const Decimal&) = default;

    friend std::ostream& operator<<(std::ostream& out, Decimal value) { return out << value.toString().toStdString(); }
    friend consteval Decimal operator""_d(const char* digits);

private:
    __extension__ using Units = __int128;
    static constexpr Units one = 1'000'000'000'000'000'000;

    static constexpr Decimal fromUnits(Units units) {
        Decimal value;
        value.units_ = units;
        return value;
    }

    Units units_ = 0;
};

/// An exact constant: `0.215_d`.
consteval Decimal operator""_d(const char* digits) {
    Decimal::Units units = 0;
    Decimal::Units place = Decimal::one;
    bool inFraction = false;
    for (const char digit : std::string_view(digits)) {
        if (digit == '.') {
            inFraction = true;
        } else if (digit != '\'') {
            units = units * 10 + (digit - '0');
            place /= inFraction ? 10 : 1;
        }
    }
    return Decimal::fromUnits(units * place);
}

/// `dividend / divisor`, or 0 when there is nothing to divide by.
inline Decimal ratio(Decimal dividend, Decimal divisor) {
    return divisor.isZero() ? Decimal() : dividend / divisor;
}

} // namespace ordavo

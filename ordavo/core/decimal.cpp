/*
 * Does decimal arithmetic on 128-bit integers that count units of the smallest decimal place, so
 * that sums are exact. Text comes in through scan, which parse and leading share, and goes out
 * through toString. Rounding goes through divideRounding, and operator/ follows the same rule:
 * halves go away from zero. step links the scales, as units divided by step(n) count in the n-th
 * decimal place. Arithmetic that outgrows the range throws overflow_error, and a zero divisor
 * throws domain_error.
 */
#include "ordavo/core/decimal.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace ordavo {
namespace {

__extension__ using Wide = __int128;

// 10^38 is the largest power of ten that a signed 128-bit integer holds, hence 39 entries.
constexpr auto powersOfTen = [] {
    std::array<Wide, 39> powers{1};
    for (std::size_t exponent = 1; exponent < powers.size(); ++exponent)
        powers[exponent] = powers[exponent - 1] * 10;
    return powers;
}();

constexpr Wide limit = powersOfTen[38];
constexpr Wide unitsInOne = powersOfTen[Decimal::maxDecimals];

[[noreturn]] void overflow() {
    throw std::overflow_error("Numeric overflow.");
}

Wide magnitude(Wide value) {
    return value < 0 ? -value : value;
}

Wide add(Wide left, Wide right) {
    Wide sum = 0;
    if (__builtin_add_overflow(left, right, &sum) || sum >= limit || sum <= -limit)
        overflow();
    return sum;
}

Wide multiply(Wide left, Wide right) {
    Wide product = 0;
    if (__builtin_mul_overflow(left, right, &product))
        overflow();
    return product;
}

/// Halves go away from zero; `divisor` is positive.
Wide divideRounding(Wide dividend, Wide divisor) {
    const Wide rest = magnitude(dividend % divisor);
    // Comparing with divisor - rest avoids doubling rest, which could overflow. -25 by 10 gives -2
    // and a rest of 5, so -3.
    return dividend / divisor + (rest >= divisor - rest ? (dividend < 0 ? -1 : 1) : 0);
}

/// The units in one step of the given decimal place.
Wide step(int decimals) {
    // Negative places lie left of the point: step(-2) is a hundred.
    return powersOfTen[Decimal::maxDecimals - std::clamp(decimals, -Decimal::maxDecimals, Decimal::maxDecimals)];
}

struct Scanned {
    Wide units = 0;
    qsizetype length = 0; ///< 0 when the text does not begin with a number that fits.
};

// Reads a number from the start of the text and stops at the first character that cannot belong to
// it; a caller that wants the whole text compares length. "1,234.5" sets grouped to 0 at the comma
// and has it at 3 by the point, so it is accepted, while "12,34" ends with grouped at 2 and fails.
Scanned scan(QStringView text, bool allowSeparators) {
    const bool negative = text.startsWith(u'-');
    qsizetype at = negative || text.startsWith(u'+') ? 1 : 0;
    Wide units = 0;
    int digits = 0;
    int decimals = -1;
    int grouped = -1; ///< The whole digits since the last thousands separator; -1 before the first.
    // A thousands separator stands only between groups of three digits, and never after a leading 0: "0,35" and
    // "0,350" are decimal commas, "1,2,3" a list, so none of them is a number.
    const auto groupEnds = [&] { return grouped < 0 || grouped == 3; };
    const qsizetype firstDigit = at;
    for (; at < text.size(); ++at) {
        const char16_t symbol = text[at].unicode();
        if (symbol >= u'0' && symbol <= u'9') {
            ++digits;
            grouped += decimals < 0 && grouped >= 0 ? 1 : 0;
            // Checked before the multiplication, so that units stays below limit whatever digit
            // follows.
            if (decimals < 0 && units >= limit / 10)
                return {};
            // Decimals beyond maxDecimals are read but dropped, not rounded.
            if (decimals < 0)
                units = units * 10 + (symbol - u'0') * unitsInOne;
            else if (decimals < Decimal::maxDecimals)
                units += (symbol - u'0') * step(++decimals);
        } else if (symbol == u'.' && decimals < 0) {
            if (!groupEnds())
                return {};
            decimals = 0;
        } else if (symbol == u',' && allowSeparators && decimals < 0 && digits > 0) {
            if (!groupEnds() || (grouped < 0 && (digits > 3 || text[firstDigit] == u'0')))
                return {};
            grouped = 0;
        } else {
            break;
        }
    }
    return digits == 0 || !groupEnds() ? Scanned{} : Scanned{negative ? -units : units, at};
}

} // namespace

Decimal Decimal::fromScaled(qint64 scaled, int decimals) {
    return fromUnits(multiply(scaled, step(decimals)));
}

std::optional<Decimal> Decimal::parse(QStringView text) {
    text = text.trimmed();
    const Scanned number = scan(text, true);
    if (number.length == 0 || number.length != text.size())
        return std::nullopt;
    return fromUnits(number.units);
}

Decimal Decimal::leading(QStringView text) {
    // Text without a number gives 0, and "1,234" gives 1, because separators are off.
    return fromUnits(scan(text.trimmed(), false).units);
}

Decimal Decimal::fromDouble(double value, int decimals) {
    // The shortest text that reads back as the same double is the number that was meant.
    const auto exact = parse(QString::number(value, 'f', QLocale::FloatingPointShortest));
    // Infinity and NaN end up here too, as their text is no number.
    if (!exact)
        overflow();
    return exact->rounded(decimals);
}

Decimal Decimal::rounded(int decimals) const {
    return fromUnits(divideRounding(units_, step(decimals)) * step(decimals));
}

Decimal Decimal::truncated(int decimals) const {
    // The remainder has the sign of units_, so this cuts towards zero: -1.29 to one place is -1.2.
    return fromUnits(units_ - units_ % step(decimals));
}

int Decimal::decimals() const {
    int count = maxDecimals;
    for (auto fraction = qint64(units_ % one); count > 0 && fraction % 10 == 0; fraction /= 10)
        --count;
    return count;
}

qint64 Decimal::toScaled(int decimals) const {
    const Wide scaled = divideRounding(units_, step(decimals));
    if (magnitude(scaled) > std::numeric_limits<qint64>::max())
        overflow();
    return qint64(scaled);
}

int Decimal::toInt() const {
    // The fraction is cut, not rounded: 2.9 gives 2 and -2.9 gives -2.
    const Wide whole = units_ / one;
    if (magnitude(whole) > std::numeric_limits<int>::max())
        overflow();
    return int(whole);
}

double Decimal::toDouble() const {
    return toString().toDouble();
}

QString Decimal::toString(int decimals) const {
    decimals = std::clamp(decimals, 0, maxDecimals);
    const Wide scaled = divideRounding(units_, step(decimals));
    std::array<char, 44> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* start = end;
    Wide rest = magnitude(scaled);
    // Writes from the last digit backwards. Going on until written passes decimals puts a zero
    // before the point: 5 hundredths become 0.05.
    for (int written = 0; rest > 0 || written <= decimals; ++written, rest /= 10) {
        if (written == decimals && decimals > 0)
            *--start = '.';
        *--start = char('0' + rest % 10);
    }
    // The sign comes from the rounded number, so -0.004 with two decimals is "0.00".
    if (scaled < 0)
        *--start = '-';
    return QString::fromLatin1(start, end - start);
}

QString Decimal::toGroupedString(int decimals) const {
    QString text = toString(decimals);
    const qsizetype firstDigit = text.startsWith(u'-') ? 1 : 0;
    const qsizetype point = text.contains(u'.') ? text.indexOf(u'.') : text.size();
    // Goes leftwards, so an insertion does not shift the places still to come; stopping at
    // firstDigit keeps a comma from following the sign.
    for (qsizetype at = point - 3; at > firstDigit; at -= 3)
        text.insert(at, u',');
    return text;
}

Decimal operator+(Decimal left, Decimal right) {
    return Decimal::fromUnits(add(left.units_, right.units_));
}

Decimal operator*(Decimal left, Decimal right) {
    // Whole parts and fractions are multiplied apart, so that no partial product passes 128 bits.
    const Wide leftWhole = left.units_ / unitsInOne;
    const Wide leftFraction = left.units_ % unitsInOne;
    // 1.5 * 2.5 is 1 * 2.5 + 0.5 * 2 + 0.5 * 0.5 = 3.75. Only the last product may need more
    // decimals than there are, so it alone is rounded.
    const Wide exact = add(multiply(leftWhole, right.units_), multiply(leftFraction, right.units_ / unitsInOne));
    return Decimal::fromUnits(add(exact, divideRounding(leftFraction * (right.units_ % unitsInOne), unitsInOne)));
}

Decimal operator/(Decimal left, Decimal right) {
    if (right.isZero())
        throw std::domain_error("Division by zero.");
    // Long division, as many decimals at a time as 128 bits allow.
    const Wide divisor = magnitude(right.units_);
    Wide quotient = magnitude(left.units_) / divisor;
    Wide rest = magnitude(left.units_) % divisor;
    for (int missing = Decimal::maxDecimals; missing > 0;) {
        // Takes as many digits as keep rest * 10^digits below 10^38, but at least one: a rest of
        // 10^25 allows 12 at most.
        int digits = missing;
        while (digits > 1 && rest >= powersOfTen[38 - digits])
            --digits;
        rest = multiply(rest, powersOfTen[digits]);
        quotient = add(multiply(quotient, powersOfTen[digits]), rest / divisor);
        rest %= divisor;
        missing -= digits;
    }
    // Works on magnitudes, so rounding up here is away from zero once the sign is put back.
    quotient += rest >= divisor - rest ? 1 : 0;
    return Decimal::fromUnits((left.units_ < 0) != (right.units_ < 0) ? -quotient : quotient);
}

} // namespace ordavo

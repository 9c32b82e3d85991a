#pragma once

#include "ordavo/core/value.h"

namespace ordavo::print {

constexpr QChar emptyBox(0x2610);
constexpr QChar tickedBox(0x2612);

/// How a value is written: a picture such as "999,999.99" or a name such as "long". A picture gives decimals,
/// separators and signs but no width, so a figure is never cut or starred out.
class Format {
public:
    enum class Kind { Plain, Number, LongDate, Quarter, DateDigits, Upper, Proper, Box, YesNo, Mark };

    Format() = default;
    /// Throws Error for a text that is neither a picture nor a format's name.
    explicit Format(const QString& source);

    QString operator()(const Value& value) const;

    const QString& source() const { return source_; }
    Kind kind() const { return kind_; }
    int decimals() const { return decimals_; }
    bool isGrouped() const { return picture_.contains(','); }

private:
    QString numberText(Decimal number) const;

    QString source_;
    QString picture_;
    Kind kind_ = Kind::Plain;
    int decimals_ = 0;
};

} // namespace ordavo::print

/*
 * Writes values for papers by a named format or a number picture. The constructor settles the kind
 * once, and for a picture also its decimals, rejecting what it cannot read. Formatting then
 * switches on the kind, and a value that does not suit a number picture is written as plain text
 * instead of failing.
 */
#include "ordavo/print/expression/format.h"

#include "ordavo/core/error.h"
#include "ordavo/core/text.h"

#include <QLocale>
#include <QRegularExpression>

namespace ordavo::print {
namespace {

QString box(bool ticked) {
    return ticked ? tickedBox : emptyBox;
}

/// An answer kept as a text or a number may also be no answer, which ticks neither box.
QString yesNoBoxes(const Value& value) {
    const QString answer = value.toString().trimmed().toUpper();
    // Any text that starts with Y counts as yes, while no must match exactly, so "N/A" ticks
    // neither box.
    const bool yes = answer.startsWith('Y') || answer == "1";
    const bool no = answer == "N" || answer == "NO" || answer == "2";
    return QString("%1\u00a0Yes\u00a0\u00a0\u00a0%2\u00a0No").arg(box(yes), box(no));
}

} // namespace

Format::Format(const QString& source) : source_(source.trimmed()) {
    static const QHash<QString, Kind> kinds = {
        {"", Kind::Plain},      {"long", Kind::LongDate}, {"quarter", Kind::Quarter}, {"digits", Kind::DateDigits},
        {"upper", Kind::Upper}, {"@!", Kind::Upper},      {"proper", Kind::Proper},   {"box", Kind::Box},
        {"yesno", Kind::YesNo}, {"mark", Kind::Mark},
    };
    static const QHash<QString, QString> pictures = {
        {"whole", "9,999"}, {"amount", "9,999.99"}, {"money", "$9,999.99"}};
    // Optional signs and flags, then digits with grouping commas, then decimals and trailing
    // flags.
    static const QRegularExpression picture(R"(^[@$z(+, ]*[9#.][9#,]*(\.[9#]*)?[%) z]*$)");

    const QString name = source_.toLower();
    if (kinds.contains(name)) {
        kind_ = kinds.value(name);
        return;
    }
    const QString firstWord = name.section(' ', 0, 0);
    // A short name may be followed by flags: "amount z" becomes "9,999.99 z". A first word that is
    // no short name is taken as the picture itself.
    picture_ = pictures.value(firstWord, firstWord) + name.mid(firstWord.size());
    kind_ = Kind::Number;
    // Digit places after the first point are the decimals, so "9,999.99" has 2; without a point
    // there are none.
    if (const qsizetype point = picture_.indexOf('.'); point >= 0)
        decimals_ = int(picture_.mid(point).count('9') + picture_.mid(point).count('#'));
    if (!picture_.contains(picture) || decimals_ > Decimal::maxDecimals)
        throw Error(QString("There is no format \"%1\".").arg(source_));
}

QString Format::numberText(Decimal number) const {
    // Rounding comes before the tests for zero and sign, so -0.004 with two decimals is a plain
    // 0.00, or blank when the picture has a z.
    const Decimal rounded = number.rounded(decimals_);
    if (rounded.isZero() && picture_.contains('z'))
        return {};
    QString text = isGrouped() ? rounded.abs().toGroupedString(decimals_) : rounded.abs().toString(decimals_);
    if (picture_.contains('$'))
        text.prepend('$');
    // The sign is only appended; the number is not multiplied by 100.
    if (picture_.contains('%'))
        text.append('%');
    // The sign goes outside the currency mark: -1234.5 is written -$1,234.50, or ($1,234.50) when
    // the picture has a parenthesis.
    if (rounded < 0)
        return picture_.contains('(') ? '(' + text + ')' : '-' + text;
    return picture_.contains('+') && rounded > 0 ? '+' + text : text;
}

QString Format::operator()(const Value& value) const {
    const QDate date = value.date();
    switch (kind_) {
    case Kind::Number:
        if (value.kind() == Value::Kind::Number)
            return numberText(value.number());
        break;
    // The C locale keeps month names in English whatever the system's language. Qt writes an
    // invalid date as empty text.
    case Kind::LongDate: return QLocale::c().toString(date, u"MMMM d, yyyy");
    // May gives (5 + 2) / 3 = 2 in whole numbers. The check is needed because an invalid date has
    // month and year 0.
    case Kind::Quarter: return date.isValid() ? QString("%1Q %2").arg((date.month() + 2) / 3).arg(date.year()) : "";
    case Kind::DateDigits: return date.toString(u"yyyyMMdd");
    case Kind::Upper: return value.toString().trimmed().toUpper();
    case Kind::Proper: return properCase(value.toString().trimmed());
    case Kind::Box: return box(!value.isBlank());
    case Kind::YesNo: return yesNoBoxes(value);
    case Kind::Mark: return value.isBlank() ? "" : "X";
    case Kind::Plain: break;
    }
    return value.toString().trimmed();
}

} // namespace ordavo::print

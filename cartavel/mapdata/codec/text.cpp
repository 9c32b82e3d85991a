/*
 * Turns the byte fields and lines of data files into text and numbers, and text back into fields.
 * Both directions of the code page share one table, westernExtras, so they must agree with its
 * order. ReadTextLine cuts the line and leaves the decoding to ToWideText.
 */
#include "cartavel/mapdata/codec/text.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

/// The bytes from 0x80 on in which the Windows Western code page differs from Latin-1.
constexpr int firstWesternExtra = 0x80;
// An entry's index plus 0x80 is its byte. The five bytes without a character stand as their own
// number, which keeps the later entries in place.
constexpr QStringView westernExtras = u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ";

constexpr int maxParsedDecimals = 7;

QStringView leadingDigits(QStringView text) {
    const auto end = std::find_if(text.begin(), text.end(), [](QChar c) { return c < u'0' || c > u'9'; });
    return text.first(end - text.begin());
}

} // namespace

QString TrimTrailingSpaces(QString text) {
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString MixCase(QString text) {
    for (qsizetype i = 1; i < text.size(); ++i) {
        const QChar before = text.at(i - 1);
        const bool possessive = (before == u'\'' || before == u'`') && text.at(i) == u'S';
        if (before.isLetter() || possessive)
            text[i] = text.at(i).toLower();
    }
    return text;
}

QString ToWideText(Bytes field) {
    QString text;
    for (const std::uint8_t byte : field) {
        if (byte == 0)
            break;
        const int extra = byte - firstWesternExtra;
        // 0x93 gives 19, the opening double quote; 0xE9 gives 105, past the table, and is its own
        // Latin-1 character.
        text += extra >= 0 && extra < westernExtras.size() ? westernExtras[extra] : QChar(byte);
    }
    return text;
}

QByteArray toNarrowField(QStringView text, int fieldBytes) {
    QByteArray field(fieldBytes, '\0');
    for (int i = 0; i < fieldBytes && i < text.size(); ++i) {
        const qsizetype extra = westernExtras.indexOf(text[i]);
        field[i] = extra >= 0 ? char(firstWesternExtra + extra) : text.sliced(i, 1).toLatin1().front();
    }
    return field;
}

void SetBstrOut(QString* holder, const QString& text) {
    if (holder)
        *holder = text.isEmpty() ? " " : text;
}

std::optional<QString> ReadTextLine(QIODevice& file) {
    const QByteArray line = file.readLine();
    // A blank line still holds its line feed, so it gives an empty text, not nothing.
    if (line.isEmpty())
        return {};
    const auto end = std::find_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; });
    return ToWideText(bytesOf(line).first(end - line.begin()));
}

double ParseDecimal(QStringView text) {
    text = text.trimmed();
    // The sign is set aside first, or -0.5 would lose it with its whole part of 0.
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    double value = leadingDigits(text).toDouble();
    if (const qsizetype point = text.indexOf(u'.'); point >= 0) {
        // Seven digits fit an int; further ones are cut, not rounded. 12.345 adds 345 / 10^3 to
        // 12.
        const QStringView decimals = leadingDigits(text.sliced(point + 1)).left(maxParsedDecimals);
        value += decimals.toInt() / std::pow(10.0, decimals.size());
    }
    return negative ? -value : value;
}

} // namespace cartavel

/*
 * Converts text to and from code page 1252 bytes and picks the sizes out of the first bytes of a
 * table or memo file. encodeText escapes whatever codePageByte has no byte for, and decodeText
 * undoes the escapes in the Lossless dialect alone.
 */
#include "ordavo/store/dbf/format.h"

#include <QRegularExpression>
#include <QtEndian>

#include <array>

namespace ordavo::dbf {
namespace {

using namespace layout;

constexpr std::array<uchar, 4> knownVersions = {0x03, 0x30, 0x31, 0xF5};

/// Code page 1252 is Latin-1 but for these bytes. A zero marks one that stands for nothing.
constexpr int firstSpecial = 0x80;
constexpr std::array<char16_t, 32> specials = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                               0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                               0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                               0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

bool isSpecial(int code) {
    return code >= firstSpecial && code < firstSpecial + int(specials.size());
}

// One pass, whose results are not scanned again: "&#38;#321;" becomes "&#321;" and stays so, which
// is what lets encodeText escape an ampersand.
QString unescaped(const QString& text) {
    static const QRegularExpression reference("&#([0-9]{1,5});");
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : reference.globalMatch(text)) {
        result += QStringView(text).sliced(done, match.capturedStart() - done);
        result += QChar(match.capturedView(1).toUShort());
        done = match.capturedEnd();
    }
    return result += QStringView(text).sliced(done);
}

} // namespace

std::optional<char> codePageByte(char16_t code) {
    if (code == 0) // Readers take it for padding.
        return std::nullopt;
    if (code <= 0xFF && !isSpecial(code))
        return char(code);
    // The return for 0 above also keeps a character from matching the zeros in the table. The euro
    // sign, 0x20AC, is at index 0 and gives 0x80; 0x81 is not found and gives nothing.
    const auto found = std::ranges::find(specials, code);
    return found == specials.end() ? std::nullopt : std::optional(char(firstSpecial + (found - specials.begin())));
}

QByteArray encodeText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char16_t code = text[at].unicode();
        // An ampersand before "#" is escaped although the code page has it, or text that merely
        // looks like a reference would change on reading.
        const bool looksEscaped = code == u'&' && at + 1 < text.size() && text[at + 1] == u'#';
        if (const auto byte = codePageByte(code); byte && !looksEscaped)
            bytes += *byte;
        else
            bytes += "&#" + QByteArray::number(code) + ';';
    }
    return bytes;
}

QString decodeText(QByteArrayView bytes, Dialect dialect) {
    QString text = QString::fromLatin1(bytes);
    // Latin-1 gives one character per byte, so a position in the bytes is the same in the text.
    for (qsizetype at = 0; at < bytes.size(); ++at)
        if (const int code = uchar(bytes[at]); isSpecial(code) && specials[code - firstSpecial] != 0)
            text[at] = specials[code - firstSpecial];
    return dialect == Dialect::Lossless && bytes.contains('&') ? unescaped(text) : text;
}

std::optional<Header> readHeader(QByteArrayView bytes) {
    if (bytes.size() < headerSize || std::ranges::count(knownVersions, uchar(bytes[0])) == 0)
        return std::nullopt;
    return Header{qFromLittleEndian<quint32>(bytes.data() + rowCountAt),
                  qFromLittleEndian<quint16>(bytes.data() + firstRowAt),
                  qFromLittleEndian<quint16>(bytes.data() + rowSizeAt)};
}

std::optional<qint64> memoFileSize(QByteArrayView bytes) {
    if (bytes.size() < memoBlockSizeAt + 2)
        return std::nullopt;
    // Big-endian, unlike the table header. Widened before multiplying, so that the product cannot
    // wrap at 32 bits.
    return qint64(qFromBigEndian<quint32>(bytes.data())) * qFromBigEndian<quint16>(bytes.data() + memoBlockSizeAt);
}

} // namespace ordavo::dbf

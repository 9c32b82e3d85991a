/*
 * Parses the lists that sql::selectInOneRow() has SQLite join, moving one pointer through the
 * bytes from front to back. Both readers are strict and give up at the first byte out of place,
 * whereupon Store::loadAtOnce() loads the rows one by one instead.
 */
#include "ordavo/store/sqlite/joined_lists.h"

#include <QStringDecoder>

#include <charconv>

namespace ordavo::sql {

std::optional<std::vector<qint64>> integersIn(const QByteArray& joined, std::size_t count) {
    std::vector<qint64> integers(count);
    const char* next = joined.constData();
    const char* const end = next + joined.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (index > 0 && (next == end || *next++ != ','))
            return std::nullopt;
        // With a count of 3, "3,17,-4" gives three integers. For "3,1.5" and a count of 2 this
        // reads the 1 and stops at the point, which the last test then finds short of the end. A
        // number beyond 64 bits fails here.
        const auto [after, failure] = std::from_chars(next, end, integers[index]);
        if (failure != std::errc())
            return std::nullopt;
        next = after;
    }
    return next == end ? std::optional(std::move(integers)) : std::nullopt;
}

std::optional<std::vector<QString>> textsIn(const QByteArray& json, std::size_t count) {
    std::vector<QString> texts;
    texts.reserve(count);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const char* next = json.constData();
    const char* const end = next + json.size();
    const auto take = [&](char wanted) {
        const bool found = next < end && *next == wanted;
        next += found ? 1 : 0;
        return found;
    };
    if (!take('['))
        return std::nullopt;
    while (texts.size() < count) {
        if ((!texts.empty() && !take(',')) || !take('"'))
            return std::nullopt;
        QString& text = texts.emplace_back();
        for (;;) {
            const char* const plain = next;
            // A raw control character ends the run too, and as it is neither a quote nor a
            // backslash, the list is refused.
            while (next < end && *next != '"' && *next != '\\' && uchar(*next) >= 0x20)
                ++next;
            text += utf8.decode(QByteArrayView(plain, next - plain));
            if (take('"'))
                break;
            if (!take('\\') || next == end)
                return std::nullopt;
            switch (const char escaped = *next++) {
            case '"':
            case '\\':
            case '/': text += QLatin1Char(escaped); break;
            case 'b': text += u'\b'; break;
            case 'f': text += u'\f'; break;
            case 'n': text += u'\n'; break;
            case 'r': text += u'\r'; break;
            case 't': text += u'\t'; break;
            case 'u': {
                // All four digits must be used up. A character beyond 16 bits comes as two such
                // escapes, whose units side by side form its surrogate pair.
                unsigned unit = 0;
                if (end - next < 4 || std::from_chars(next, next + 4, unit, 16).ptr != next + 4)
                    return std::nullopt;
                next += 4;
                text += QChar(char16_t(unit));
                break;
            }
            default: return std::nullopt;
            }
        }
    }
    return take(']') && next == end && !utf8.hasError() ? std::optional(std::move(texts)) : std::nullopt;
}

} // namespace ordavo::sql

#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QString>

#include <optional>
#include <string_view>

namespace cartavel {

/// Names are stored three symbols to a 16-bit word, filled up with blanks.
inline constexpr std::string_view PackedNameAlphabet = " '-&0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// How many characters a field holds, and the shortest field that holds so many.
constexpr int packedCapacity(int fieldBytes) {
    return fieldBytes / 2 * 3;
}
constexpr int packedSize(int characters) {
    return (characters + 2) / 3 * 2;
}

/// The position of a character in the alphabet; -1 when it has none.
int packedSymbol(QChar character);

/// All the field's characters, trailing blanks too; nothing when a word is invalid.
std::optional<QString> DecodePackedName(Bytes field);
/// The next field, trimmed at both ends. An invalid word fails the reader.
QString readPackedName(ByteReader& in, int fieldBytes);

/// A field of `fieldBytes`; a longer name is cut. Throws std::invalid_argument for a character outside the alphabet,
/// lower-case letters included.
QByteArray encodePackedName(QStringView name, int fieldBytes);

} // namespace cartavel

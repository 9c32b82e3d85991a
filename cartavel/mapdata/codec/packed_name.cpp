/*
 * Packs names into 16-bit words of three symbols each, taken as the digits of a number whose base
 * is the size of the alphabet. An 8-byte field thus holds 4 words, or 12 characters.
 */
#include "cartavel/mapdata/codec/packed_name.h"

#include <stdexcept>

namespace cartavel {
namespace {

constexpr int radix = int(PackedNameAlphabet.size());
constexpr int symbolsPerWord = 3;

} // namespace

int packedSymbol(QChar character) {
    const std::size_t symbol = PackedNameAlphabet.find(character.toLatin1());
    return symbol == std::string_view::npos ? -1 : int(symbol);
}

std::optional<QString> DecodePackedName(Bytes field) {
    QString name(packedCapacity(int(field.size())), Qt::Uninitialized);
    QChar* next = name.data();
    for (ByteReader in(field); in.remaining() >= 2;) {
        const int word = in.u16();
        // Three symbols cannot add up to a word this large, so the field holds no packed name.
        if (word >= radix * radix * radix)
            return {};
        for (const int symbol : {word / (radix * radix), word / radix % radix, word % radix})
            *next++ = QLatin1Char(PackedNameAlphabet[symbol]);
    }
    return name;
}

QString readPackedName(ByteReader& in, int fieldBytes) {
    std::optional<QString> name = DecodePackedName(in.bytes(fieldBytes));
    if (!name) {
        in.fail();
        return {};
    }
    return std::move(*name).trimmed();
}

QByteArray encodePackedName(QStringView name, int fieldBytes) {
    ByteWriter out;
    // Only what fits the field is visited: a longer name is cut without an error, and a shorter
    // one is filled up with symbol 0.
    for (int first = 0; first < packedCapacity(fieldBytes); first += symbolsPerWord) {
        int word = 0;
        for (int i = first; i < first + symbolsPerWord; ++i) {
            const int symbol = i < name.size() ? packedSymbol(name[i]) : 0;
            if (symbol < 0)
                throw std::invalid_argument("\"" + name.toString().toStdString() + "\" cannot be stored as a name");
            word = word * radix + symbol;
        }
        out.u16(word);
    }
    // A field of odd width ends in one zero byte, which `DecodePackedName` leaves unread.
    return out.zeros(fieldBytes % 2).data();
}

} // namespace cartavel

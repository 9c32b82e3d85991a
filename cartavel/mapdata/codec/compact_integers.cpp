/*
 * Stores small integers in few bytes and larger ones behind a reserved value that announces a
 * wider field. Each writer has to keep the reserved values out of its short form, or the reader
 * would take the bytes that follow for part of the number.
 */
#include "cartavel/mapdata/codec/compact_integers.h"

#include <utility>

namespace cartavel {
namespace {

constexpr int shortFollows = 254;
constexpr int longFollows = 255;
constexpr int deltaBias = 127;
constexpr std::int16_t longMarker = -32767; // the bytes 01 80
constexpr MapPoint legacyOrigin{-715'000, 2'345'000};

std::int32_t readVariable(ByteReader& in, int bias) {
    const int first = in.u8();
    if (first == shortFollows)
        return in.i16();
    return first == longFollows ? in.i32() : first - bias;
}

void writeVariable(ByteWriter& out, std::int32_t value, int bias) {
    // With a bias of 127, 3 becomes byte 130 and 126 becomes 253. 127 would become the reserved
    // 254, so it takes the 16-bit form.
    if (value >= -bias && value < shortFollows - bias)
        out.u8(value + bias);
    else if (std::in_range<std::int16_t>(value))
        out.u8(shortFollows).i16(value);
    else
        out.u8(longFollows).i32(value);
}

} // namespace

std::int32_t ReadVarInt(ByteReader& in) {
    return readVariable(in, 0);
}

void writeVarInt(ByteWriter& out, std::int32_t value) {
    writeVariable(out, value, 0);
}

std::int32_t ReadVarDelta(ByteReader& in) {
    return readVariable(in, deltaBias);
}

void writeVarDelta(ByteWriter& out, std::int32_t value) {
    writeVariable(out, value, deltaBias);
}

std::int32_t ReadShortOrLong(ByteReader& in) {
    const std::int16_t value = in.i16();
    return value == longMarker ? in.i32() : value;
}

void writeShortOrLong(ByteWriter& out, std::int32_t value) {
    // -32768 also takes the long form, though the reader would accept it as 16 bits.
    if (value > longMarker && value <= INT16_MAX)
        out.i16(value);
    else
        out.i16(longMarker).i32(value);
}

void writeShortOrInt(ByteWriter& out, std::int32_t value) {
    if (value >= INT16_MIN && value < INT16_MAX)
        out.i16(value);
    else
        out.i16(INT16_MAX).i32(value);
}

MapPoint readLegacyPoint(ByteReader& in) {
    // Read in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated.
    const std::int16_t x = in.i16();
    return legacyPoint(x, in.i16());
}

MapPoint legacyPoint(std::int16_t x, std::int16_t y) {
    return {legacyOrigin.x + x * legacyGridMetres, legacyOrigin.y + y * legacyGridMetres};
}

} // namespace cartavel

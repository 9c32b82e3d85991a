#pragma once

#include "cartavel/mapdata/codec/bytes.h"

namespace cartavel {

/// One byte for 0 to 253; else 254 and 16 bits, or 255 and 32 bits.
std::int32_t ReadVarInt(ByteReader& in);
void writeVarInt(ByteWriter& out, std::int32_t value);

/// As `ReadVarInt`, but the one byte stands for -127 to 126.
std::int32_t ReadVarDelta(ByteReader& in);
void writeVarDelta(ByteWriter& out, std::int32_t value);

/// 16 bits, or the bytes 01 80 and 32 bits.
std::int32_t ReadShortOrLong(ByteReader& in);
void writeShortOrLong(ByteWriter& out, std::int32_t value);

/// 16 bits, or 0x7FFF and 32 bits.
inline std::int32_t ReadShortOrInt(ByteReader& in) {
    const std::int16_t value = in.i16();
    return value == INT16_MAX ? in.i32() : value;
}
void writeShortOrInt(ByteWriter& out, std::int32_t value);

/// A point of data type 0: two 16-bit counts of 120 m.
MapPoint readLegacyPoint(ByteReader& in);
MapPoint legacyPoint(std::int16_t x, std::int16_t y);
inline constexpr int legacyGridMetres = 120;

/// Adds a stored step to a coordinate. Damaged data wraps round instead of overflowing.
constexpr std::int32_t stepped(std::int32_t coordinate, qint64 step) {
    return std::int32_t(coordinate + step);
}

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QByteArray>

#include <bit>
#include <cstdint>
#include <span>

namespace cartavel {

using Bytes = std::span<const std::uint8_t>;

inline Bytes bytesOf(const QByteArray& array) {
    return {reinterpret_cast<const std::uint8_t*>(array.constData()), std::size_t(array.size())};
}

/// Reads little-endian values from bytes that it does not own, and never from outside them.
///
/// A read past the end gives zeros and fails the reader for good, so a decoder reads all its fields and asks `ok` once.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(Bytes bytes, qint64 position = 0) : bytes_(bytes) { skip(position); }
    explicit ByteReader(const QByteArray& array, qint64 position = 0) : ByteReader(bytesOf(array), position) {}
    explicit ByteReader(QByteArray&&, qint64 = 0) = delete;

    bool ok() const { return ok_; }
    /// For a decoder that meets a value which cannot be.
    void fail() {
        ok_ = false;
        position_ = qint64(bytes_.size());
    }
    qint64 position() const { return position_; }
    qint64 remaining() const { return qint64(bytes_.size()) - position_; }
    bool atEnd() const { return remaining() == 0; }
    /// Checks a count from the file before anything is allocated for it: fails unless that many items can follow.
    bool expect(qint64 count, qint64 bytesEach) {
        if (count < 0 || count * bytesEach > remaining())
            fail();
        return ok_;
    }
    /// The same for a count whose items fill the rest of the file, no more and no less.
    bool expectRest(qint64 count, qint64 bytesEach) {
        if (count < 0 || count * bytesEach != remaining())
            fail();
        return ok_;
    }

    /// The next `count` bytes; none when fewer are left.
    Bytes bytes(qint64 count) {
        if (!expect(count, 1))
            return {};
        position_ += count;
        return bytes_.subspan(std::size_t(position_ - count), std::size_t(count));
    }
    void skip(qint64 count) { bytes(count); }

    std::uint8_t u8() { return std::uint8_t(unsignedOf<1>()); }
    std::uint16_t u16() { return std::uint16_t(unsignedOf<2>()); }
    std::int16_t i16() { return std::int16_t(unsignedOf<2>()); }
    std::int32_t u24() { return std::int32_t(unsignedOf<3>()); }
    std::uint32_t u32() { return std::uint32_t(unsignedOf<4>()); }
    std::int32_t i32() { return std::int32_t(unsignedOf<4>()); }
    float f32() { return std::bit_cast<float>(u32()); }
    double f64() { return std::bit_cast<double>(unsignedOf<8>()); }
    /// Two 32-bit values, x then y.
    MapPoint point() { return {i32(), i32()}; }

private:
    template <int width>
    std::uint64_t unsignedOf() {
        const Bytes field = bytes(width);
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < field.size(); ++i)
            value |= std::uint64_t(field[i]) << (8 * i);
        return value;
    }

    Bytes bytes_;
    qint64 position_ = 0;
    bool ok_ = true;
};

/// Appends little-endian values. One that does not fit its field throws std::out_of_range: it never wraps silently.
class ByteWriter {
public:
    ByteWriter& u8(qint64 value) { return put(value, 1, false); }
    ByteWriter& u16(qint64 value) { return put(value, 2, false); }
    ByteWriter& i16(qint64 value) { return put(value, 2, true); }
    ByteWriter& u24(qint64 value) { return put(value, 3, false); }
    ByteWriter& u32(qint64 value) { return put(value, 4, false); }
    ByteWriter& i32(qint64 value) { return put(value, 4, true); }
    ByteWriter& f32(float value) { return u32(std::bit_cast<std::uint32_t>(value)); }
    ByteWriter& f64(double value);
    ByteWriter& point(MapPoint value) { return i32(value.x).i32(value.y); }
    ByteWriter& bytes(const QByteArray& value);
    ByteWriter& zeros(qint64 count);

    qint64 size() const { return data_.size(); }
    const QByteArray& data() const { return data_; }

private:
    ByteWriter& put(qint64 value, int width, bool isSigned);

    QByteArray data_;
};

} // namespace cartavel

/*
 * Appends values to a byte array, lowest byte first on any machine; the integer writers all go
 * through `put`, which checks the range.
 */
#include "cartavel/mapdata/codec/bytes.h"

#include <stdexcept>
#include <string>

namespace cartavel {

ByteWriter& ByteWriter::f64(double value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    return u32(std::uint32_t(bits)).u32(std::uint32_t(bits >> 32));
}

ByteWriter& ByteWriter::bytes(const QByteArray& value) {
    data_.append(value);
    return *this;
}

ByteWriter& ByteWriter::zeros(qint64 count) {
    data_.append(count, '\0');
    return *this;
}

ByteWriter& ByteWriter::put(qint64 value, int width, bool isSigned) {
    // Two signed bytes have 65536 values, from -32768 to 32767. A width of 8 would shift past the
    // type, so `f64` writes two halves.
    const qint64 values = qint64(1) << (8 * width);
    const qint64 lowest = isSigned ? -values / 2 : 0;
    if (value < lowest || value >= lowest + values)
        throw std::out_of_range(std::to_string(value) + " does not fit a field of " + std::to_string(width) + " bytes");
    for (int i = 0; i < width; ++i)
        data_.append(char(value >> (8 * i)));
    return *this;
}

} // namespace cartavel

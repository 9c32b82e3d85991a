#include "cartavel/mapdata/codec/scramble.h"

#include <random>

namespace cartavel {

void ScrambleRecord(QByteArray& bytes, quint32 key) {
    // The standard fixes this generator's every value, and its low bits are the least random.
    constexpr int weakBits = 8;
    std::minstd_rand stream(key);
    for (char& byte : bytes)
        byte = char(byte ^ char(stream() >> weakBits));
}

} // namespace cartavel

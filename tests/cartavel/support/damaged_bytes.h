#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QByteArray>

namespace cartavel {

/// A compiled file's bytes with the 32-bit number at `position` made `value`.
inline QByteArray withInt(QByteArray file, int position, int value) {
    return file.replace(position, 4, ByteWriter().i32(value).data());
}

/// A compiled file's bytes cut by `cut` at their end, or grown by that many zeros when it is negative, and with the
/// count at `offset` made `count` when the offset is past the file's type.
inline QByteArray damaged(QByteArray file, int cut, int offset, int count) {
    file = cut >= 0 ? file.chopped(cut) : file + QByteArray(-cut, 0);
    return offset > 0 ? withInt(file, offset, count) : file;
}

} // namespace cartavel

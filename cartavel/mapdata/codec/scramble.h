#pragma once

#include <QByteArray>

namespace cartavel {

/// Turns stored bytes into plain ones and back. A byte's new value depends only on its old one, its position and the
/// key, so the beginning of a record can be read by itself. This keeps text editors out; it is no encryption.
void ScrambleRecord(QByteArray& bytes, quint32 key);

/// The key of the record at that position in its file, counted from 0.
constexpr quint32 recordKey(int position) {
    return quint32(position) + 1;
}

} // namespace cartavel

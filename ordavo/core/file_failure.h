#pragma once

#include <QFileDevice>

namespace ordavo {

/// Why the last read or write of `file` failed. Qt gives no reason when a write runs short or fails in its buffer, as
/// on a full disk; the system's own, which it leaves behind, is then the reason.
QString failureOf(const QFileDevice& file);

} // namespace ordavo

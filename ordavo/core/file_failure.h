#pragma once

#include "ordavo/core/error.h"

#include <QFileDevice>

namespace ordavo {

/// "The file ... cannot be written: ...", with the reason apart, for whoever wants to name the file otherwise.
class WriteFailure : public Error {
public:
    WriteFailure(const QString& file, const QString& reason)
        : Error(QString("The file %1 cannot be written: %2.").arg(file, reason)), reason(reason) {}

    QString reason;
};

/// Why the last read or write of `file` failed. Qt gives no reason when a write runs short or fails in its buffer, as
/// on a full disk; the system's own, which it leaves behind, is then the reason.
QString failureOf(const QFileDevice& file);

} // namespace ordavo

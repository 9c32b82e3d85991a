/*
 * Finds a reason for a failed file operation, from Qt where it gives one and from errno otherwise.
 */
#include "ordavo/core/file_failure.h"

#include <QFile>

#include <cerrno>

namespace ordavo {

QString failureOf(const QFileDevice& file) {
    // Read before the Qt calls below, which may change errno.
    const int systemError = errno;
    static const QString noReason = QFile().errorString();
    if (QString reason = file.errorString(); reason != noReason)
        return reason;
    return systemError == 0 ? noReason : qt_error_string(systemError);
}

} // namespace ordavo

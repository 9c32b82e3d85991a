#pragma once

#include <QLoggingCategory>

namespace cartavel {

/// The debug trace, which is silent unless QT_LOGGING_RULES holds "cartavel.trace=true". Standard output is the
/// container's.
inline const QLoggingCategory& debugTrace() {
    static const QLoggingCategory category("cartavel.trace", QtWarningMsg);
    return category;
}

} // namespace cartavel

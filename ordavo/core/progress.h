#pragma once

#include <QString>

#include <functional>

namespace ordavo {

/// How long work tells the auditor what it is doing, without knowing where that is shown.
using StatusLine = std::function<void(const QString&)>;

/// For callers that show nothing.
inline void noStatus(const QString&) {}

} // namespace ordavo

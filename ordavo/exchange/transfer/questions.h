#pragma once

#include <QString>

#include <functional>

namespace ordavo::exchange {

/// How a transfer talks to the auditor, without knowing through which windows.
struct Questions {
    std::function<void(const QString& text, const QString& title)> tell;
    std::function<bool(const QString& text, const QString& title, bool defaultIsYes)> ask;
};

} // namespace ordavo::exchange

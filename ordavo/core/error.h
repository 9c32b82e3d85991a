#pragma once

#include <QString>

#include <stdexcept>

namespace ordavo {

/// A failure worded for the auditor. Throwing it abandons the user's action, whose transaction then rolls back.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace ordavo

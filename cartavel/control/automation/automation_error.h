#pragma once

#include <QString>

#include <stdexcept>

namespace cartavel {

/// What a container is told when a call cannot be made at all. Members report their own failures in their results.
class AutomationError : public std::runtime_error {
public:
    static constexpr quint32 classNotAvailable = 0x80040111;
    static constexpr quint32 memberNotFound = 0x80020003;
    static constexpr quint32 typeMismatch = 0x80020005;
    static constexpr quint32 unknownName = 0x80020006;
    static constexpr quint32 wrongArgumentCount = 0x8002000E;
    static constexpr quint32 readOnlyProperty = 0x800A017F;

    AutomationError(quint32 code, const QString& text) : std::runtime_error(text.toStdString()), code_(code) {}

    quint32 code() const { return code_; }
    QString text() const { return QString::fromUtf8(what()); }

private:
    quint32 code_;
};

} // namespace cartavel

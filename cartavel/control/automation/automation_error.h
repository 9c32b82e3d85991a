#pragma once

#include "cartavel/library_export.h"

#include <QString>

#include <stdexcept>
#include <utility>

namespace cartavel {

/// What a container is told when a call cannot be made at all. Members report their own failures in their results.
class CARTAVEL_EXPORT AutomationError : public std::runtime_error {
public:
    static constexpr quint32 classNotAvailable = 0x80040111;
    static constexpr quint32 memberNotFound = 0x80020003;
    static constexpr quint32 typeMismatch = 0x80020005;
    static constexpr quint32 unknownName = 0x80020006;
    static constexpr quint32 wrongArgumentCount = 0x8002000E;
    static constexpr quint32 readOnlyProperty = 0x800A017F;

    AutomationError(quint32 code, const QString& text, QString reason = {})
        : std::runtime_error(text.toStdString()), code_(code), reason_(std::move(reason)) {}

    quint32 code() const { return code_; }
    /// What the container is told.
    QString text() const { return QString::fromUtf8(what()); }
    /// What a container of this process may show beside the text: the file and what is wrong with it, where the
    /// control knows more than the text says. Often empty.
    const QString& reason() const { return reason_; }

private:
    quint32 code_;
    QString reason_;
};

} // namespace cartavel

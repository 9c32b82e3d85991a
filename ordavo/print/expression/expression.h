#pragma once

#include "ordavo/print/expression/scope.h"

#include <functional>

namespace ordavo::print {

/// A formula of a layout or a bookmark, such as `sum(miles) / sum(gallons)`. It can read its Scope and nothing
/// else: no file, no process, no table that it was not given. docs/layouts.md lists the operators and functions.
class Expression {
public:
    using Evaluate = std::function<Value(const Scope&)>;

    Expression() = default;
    /// Throws Error when the text is no expression.
    explicit Expression(const QString& source);

    explicit operator bool() const { return bool(evaluate_); }
    const QString& source() const { return source_; }

    /// Throws Error for an unknown name and for arithmetic on a text.
    Value operator()(const Scope& scope) const { return evaluate_(scope); }
    /// Whether the result is anything but blank, 0 or false.
    bool holds(const Scope& scope) const { return !evaluate_(scope).isBlank(); }

private:
    QString source_;
    Evaluate evaluate_;
};

/// The text as a constant of the expression language.
QString quotedText(const QString& text);

} // namespace ordavo::print

#pragma once

#include "ordavo/print/expression/scope.h"

#include <functional>

namespace ordavo::print {

/// A formula of a layout or a bookmark, such as `sum(miles) / sum(gallons)`. It can read its Scope and nothing
/// else: no file, no process, no table that it was not given. docs/layouts.md lists the operators and functions.
class Expression {
public:
    /// The names that it reads, from which a paper can tell which row sets it needs.
    struct Names {
        QStringList sets;         ///< Before a point, or first in a function over rows that has every argument.
        QStringList setsOrFields; ///< First in a function over rows that lacks one: `count(v_trucks)`, `count(accmpg)`.
        QStringList plain;        ///< Read on the place's row or as variables.
        QStringList rowFields;    ///< Read on the rows of a function over rows.
        bool overPlace = false;   ///< A function over the place's own rows, such as `sum(miles)`.
    };

    using Evaluate = std::function<Value(const Scope&)>;

    Expression() = default;
    /// Throws Error when the text is no expression.
    explicit Expression(const QString& source);

    explicit operator bool() const { return bool(evaluate_); }
    const QString& source() const { return source_; }
    const Names& names() const { return names_; }

    /// Throws Error for an unknown name and for arithmetic on a text.
    Value operator()(const Scope& scope) const { return evaluate_(scope); }
    /// Whether the result is anything but blank, 0 or false.
    bool holds(const Scope& scope) const { return !evaluate_(scope).isBlank(); }

private:
    QString source_;
    Evaluate evaluate_;
    Names names_;
};

/// The text as a constant of the expression language.
QString quotedText(const QString& text);

} // namespace ordavo::print

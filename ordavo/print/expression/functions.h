#pragma once

#include "ordavo/print/expression/expression.h"

namespace ordavo::print {

/// A part of an expression.
struct Term {
    Expression::Evaluate evaluate;
    QString name; ///< When the term is just a name, which may then be that of a row set.

    Value operator()(const Scope& scope) const { return evaluate(scope); }
};

/// An operator or a function applied to its arguments. Throws Error for an unknown name or a wrong count.
Term call(const QString& name, std::vector<Term> arguments);

/// How many values a function over rows takes besides its set and its condition, such as 1 for `sum`; nothing for
/// any other function.
std::optional<std::size_t> valuesOverRows(const QString& name);

/// A value's number; a blank text counts as 0. Throws Error for anything else.
Decimal numberOf(const Value& value);

/// Orders texts trimmed and without regard to case; a blank text stands for the blank of any kind.
int compareLoosely(const Value& left, const Value& right);

} // namespace ordavo::print

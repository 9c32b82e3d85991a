#pragma once

#include "ordavo/print/expression/expression.h"
#include "ordavo/print/expression/format.h"

namespace ordavo::print {

/// A stretch of fixed words, or one `{value:format}`.
struct Span {
    QString words;
    Expression value;
    Format format;
    bool bold = false;
    bool italic = false;

    QString textIn(const Scope& scope) const { return value ? format(value(scope)) : words; }
};

using Text = std::vector<Span>;

/// Reads running text with its `{values}`, `**bold**`, `~italic~` and `[ ]` boxes. Throws Error.
Text parseText(const QString& source);

QString plainText(const Text& text, const Scope& scope);

} // namespace ordavo::print

#pragma once

#include "ordavo/print/print_data.h"

namespace ordavo::print {

/// A bookmark's value from its `tablefield`, whose first character gives the kind: C or E an expression, T an
/// expression and a format on two lines, a quote a literal text, P a program. Throws Error.
///
/// A program has the lines `name = expression`, IF, ELSE and ENDIF, and leaves its result in `cretval`.
QString bookmarkValue(const QString& tablefield, const PrintData& data);

/// The names in a template's `bookmarklist`, each once. Names in double quotes keep their case; else all are in
/// capitals.
QStringList bookmarkNames(const QString& bookmarklist);

} // namespace ordavo::print

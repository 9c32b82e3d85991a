#pragma once

#include "ordavo/core/context.h"

namespace ordavo {

class Store;

/// What start-up reads into the context: the auditor's name, every row of `options`, then the fixed report texts,
/// which replace an option of the same name.
void loadSettings(Store& store, Context& context);

/// Makes one `options` row the variable that its `param` names.
void applyOption(const Record& option, Context& context);

/// Whether the text may be the value of an option of the type: a number's commas stand only between groups of three
/// digits.
bool suitsOption(const QString& text, const QString& type);

/// The first and last name of the one `user` row.
QString auditorName(Store& store);

} // namespace ordavo

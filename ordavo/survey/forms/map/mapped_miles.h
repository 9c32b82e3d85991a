#pragma once

#include "ordavo/ui/work_form.h"

/// How miles that a map has measured reach the current trip of `trips`. Both are true when they were stored.
namespace ordavo::survey {

/// Asks which of the jurisdictions that the carrier did not report are to be added to the return. Then stores those
/// lines, and what `write` does to the trip, as one action.
bool storeMappedMiles(WorkForm& form, Cursor& trips, const QStringList& codes,
                      const std::function<void(Record& trip)>& write);

/// The same for miles that come as a text (mileage_text.h). Throws Error when it cannot be read.
bool parse(WorkForm& form, Cursor& trips, const QString& text, const QString& description);

} // namespace ordavo::survey

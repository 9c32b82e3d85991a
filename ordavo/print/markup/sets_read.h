#pragma once

#include "ordavo/print/markup/markup.h"

namespace ordavo::print {

/// The row sets that a layout or a template reads by name, and whether it also runs over the selected one.
struct SetsRead {
    QStringList sets; ///< In the order of the alphabet.
    bool overSelected = false;
    QStringList variables; ///< Names that are no field and no variable of the data.
};

/// A name that could be a set or a field counts as a set when the data has such a set, when the markup reads it as
/// a set elsewhere, or when no table and no other place of the markup has a field of that name.
SetsRead setsRead(const Markup& markup, const PrintData& data);

/// When the data lacks a set that the markup reads, or the selected rows that it runs over, throws Error naming at once
/// every set and variable that it lacks.
void refuseMissingSets(const Markup& markup, const PrintData& data);

/// The same, and also when it lacks only variables: for a template, whose values have no lines that could name them.
void refuseMissingNames(const Markup& markup, const PrintData& data);

} // namespace ordavo::print

#pragma once

#include "ordavo/core/paths.h"
#include "ordavo/store/store.h"

namespace ordavo::exchange {

/// Gives back the space that the deleted rows of some tables took.
struct Cleanup {
    /// The tables' names or paths, with the first character of `separator` between them.
    QString tables;
    QString separator = ";";

    /// False when there is no list or no separator. Throws Error for a table that does not exist.
    bool pack(Store& store) const;
};

/// Packs the tables that a restore writes.
void delfiles(Store& store);

/// Copies the files of DATA/EXPORT/NEWVER (1) or DATA/EXPORT/OLDVER (2) over those of DATA/EXPORT.
void copynewver(const Paths& paths, int version);

} // namespace ordavo::exchange

#pragma once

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

} // namespace ordavo::exchange

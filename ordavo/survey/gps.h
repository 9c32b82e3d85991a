#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

namespace ordavo::survey {

/// Replaces all rows of `gps` by those of a DBF file, taken over by field name and stamped with the current audit and
/// trip. A file that cannot be read throws Error and leaves the table as it was.
void importGps(Store& store, const Context& context, const QString& path);

} // namespace ordavo::survey

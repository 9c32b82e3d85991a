#pragma once

#include "ordavo/core/record.h"

namespace ordavo {
class Store;
}

namespace ordavo::irp {

enum class Import { Done, NoIftaLines, NoneInRecordYear };

/// Takes the audited miles of the four IFTA quarters of the year's record year, all fuels together, as the verified
/// miles of its lines. A jurisdiction that has no line gets one of type E. Unless the result is Done, nothing changes.
Import importIftaMiles(Store& store, const Record& year);

} // namespace ordavo::irp

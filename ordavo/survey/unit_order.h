#pragma once

#include "ordavo/core/record.h"
#include "ordavo/store/cursor.h"

#include <functional>

namespace ordavo::survey {

using RowOrder = std::function<bool(const Record&, const Record&)>;

/// The ascending order of a list of fields such as "tripdate, unitno", in which `unitno` counts as padded with zeros on
/// the left, so that unit 9 comes before unit 10.
RowOrder orderWithPaddedUnits(const Table& table, std::string_view fields);
/// Puts the rows in that order.
void orderWithPaddedUnits(Cursor& rows, std::string_view fields);

} // namespace ordavo::survey

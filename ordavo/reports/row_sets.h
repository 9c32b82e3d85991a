#pragma once

#include "ordavo/core/record.h"

#include <functional>

// The steps from which the rows of a report are prepared. In keys, fuel types are compared as codes and all other
// values as stored.

namespace ordavo::reports {

using FieldNames = std::vector<FieldName>;

/// Rows that tie keep their order.
Records sorted(Records rows, std::string_view order);

Records filtered(Records rows, const std::function<bool(const Record&)>& wanted);

/// The first of all rows that agree in every field.
Records distinct(Records rows);

/// The rows with further fields, which `fill` sets in each.
Records extended(const Records& rows, const std::vector<Field>& fields, const std::function<void(Record&)>& fill);

/// Each left row with each right row whose keys equal its own, in the left rows' order. A row has the left fields, and
/// then those of the right ones that have another name.
Records joined(const Records& left, const FieldNames& leftKeys, const Records& right, const FieldNames& rightKeys);

/// A column that `summed` adds up: one of the rows' fields, less another if that is named.
struct Sum {
    FieldName name;
    FieldName field;
    FieldName less;
};

/// A row for each combination of the keys, sorted by them. The `carried` fields are those of the group's last row.
Records summed(const Records& rows, const FieldNames& keys, const std::vector<Sum>& sums,
               const FieldNames& carried = {});

} // namespace ordavo::reports

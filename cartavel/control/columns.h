#pragma once

#include "cartavel/control/automation/value.h"

#include <functional>

namespace cartavel {

/// Containers get a list of records as one array for each field: this is that of `field`, a member or a function.
template <class Record, class Field>
std::vector<int> column(const std::vector<Record>& records, const Field& field) {
    std::vector<int> values;
    values.reserve(records.size());
    for (const Record& record : records)
        values.push_back(int(std::invoke(field, record)));
    return values;
}

} // namespace cartavel

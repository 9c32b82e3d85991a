#pragma once

#include "ordavo/core/context.h"
#include "ordavo/store/query.h"

namespace ordavo {

/// The rows that a named view such as "v_if_qtr" shows in this context, in the view's order.
Query view(std::string_view name, const Context& context);

} // namespace ordavo

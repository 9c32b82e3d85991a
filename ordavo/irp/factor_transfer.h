#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

/// How trip error factors reach the lines of the current audit's registration years. Each action is one transaction.
namespace ordavo::irp {

enum class Transfer { Done, NothingMarked, NoAuditPeriod, NoYears };

/// Replaces the lines' factors by the marked combined ones, which are made first if there are none, and recomputes the
/// audited miles. Unless the result is Done, nothing has changed.
Transfer transferFactors(Store& store, const Context& context);

/// Takes the factors, and the changes that they made, off the lines of every year. The factor rows stay.
void resetFactors(Store& store, const Context& context);

} // namespace ordavo::irp

#pragma once

#include "ordavo/core/context.h"

namespace ordavo {
class Store;
}

namespace ordavo::survey {

/// `irpifta`: `jur`, `iftamiles`, `irpmiles`, and the period as `recyearbeg` and `recyearend` where there are IRP
/// miles.
const TablePtr& irpIftaTable();

/// For each jurisdiction, the miles on the IFTA returns of the report period beside the actual miles registered for a
/// record year within it. It is meant for one record year: of several registration rows the last one counts.
Records compareIrpWithIfta(Store& store, const Context& context);

} // namespace ordavo::survey

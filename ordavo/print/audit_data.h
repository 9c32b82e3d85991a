#pragma once

#include "ordavo/print/print_data.h"

namespace ordavo {
class Store;
}

namespace ordavo::print {

/// The audit's totals row. It does not travel in a backup, but the audit's own row holds the same assessment, so that a
/// restored audit shows and prints what is due instead of nothing.
Records assessedTotals(Store& store, const Context& context);

/// What every paper of the current audit may read: the context, v_taxpayer, v_taxpayer_irp, v_taxdue, v_contacts,
/// v_contact_main, comments, stateinfo, states and user.
PrintData auditData(Store& store, const Context& context, QDate today);

} // namespace ordavo::print

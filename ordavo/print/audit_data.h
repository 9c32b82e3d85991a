#pragma once

#include "ordavo/print/print_data.h"

namespace ordavo {
class Store;
}

namespace ordavo::print {

/// What every paper of the current audit may read: the context, v_taxpayer, v_taxpayer_irp, v_taxdue, v_contacts,
/// v_contact_main, comments, stateinfo, states and user.
PrintData auditData(Store& store, const Context& context, QDate today);

} // namespace ordavo::print

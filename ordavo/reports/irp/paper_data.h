#pragma once

#include "ordavo/print/print_data.h"

namespace ordavo {
class Store;
}

namespace ordavo::reports {

/// Adds what every paper and letter of a registration audit may read, as it is stored now; docs/reports.md lists it.
/// `V_IRYRJRX` holds the lines of `currentYear`, unless that is a year of another audit.
void addRegistration(print::PrintData& data, Store& store, const Context& context, const QString& currentYear);

/// Adds the agency's engagement text as `merge`, with the audit's dates and names in place of its placeholders, and
/// the pronouns by which it speaks of the auditors.
void addEngagementText(print::PrintData& data);

} // namespace ordavo::reports

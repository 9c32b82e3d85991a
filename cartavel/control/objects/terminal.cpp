/*
 * Ties the names and numbers 1 to 6, by which a container reaches a terminal's values, directly to
 * its fields. One table, built at the first call, serves every instance.
 */
#include "cartavel/control/objects/terminal.h"

#include "cartavel/control/automation/binding.h"

namespace cartavel {

const MemberTable& CTerminal::table() {
    static constexpr Member rows[] = {
        {"Name", 1, field<&CTerminal::Name>},
        {"Latitude", 2, field<&CTerminal::Latitude>},
        {"Longitude", 3, field<&CTerminal::Longitude>},
        {"RetailPrice", 4, field<&CTerminal::RetailPrice>},
        {"ExTaxPrice", 5, field<&CTerminal::ExTaxPrice>},
        {"ID", 6, field<&CTerminal::ID>},
    };
    static const MemberTable table{{"Properties", rows}};
    return table;
}

} // namespace cartavel

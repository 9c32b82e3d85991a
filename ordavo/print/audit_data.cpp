#include "ordavo/print/audit_data.h"

#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::print {

PrintData auditData(Store& store, const Context& context, QDate today) {
    PrintData data(context, today);
    const auto add = [&](const char* name, const Query& query) { data.add(name, store.load(query), query.shape()); };
    for (const char* name : {"v_taxpayer", "v_taxpayer_irp", "v_taxdue", "v_contacts"})
        add(name, view(name, context));
    add("v_contact_main", view("v_contacts", context).where("maincontact", true));
    for (const char* table : {"comments", "stateinfo", "states", "user"})
        add(table, Query(table));
    return data;
}

} // namespace ordavo::print

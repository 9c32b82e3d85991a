/*
 * Gathers the row sets that papers of the current audit read into one PrintData. Each set goes in
 * under a name together with its query's shape, and the tax totals are derived from the audit's
 * row when none are stored.
 */
#include "ordavo/print/audit_data.h"

#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::print {

Records assessedTotals(Store& store, const Context& context) {
    Records stored = store.load(view("v_taxdue", context));
    const std::optional<Record> audit = store.first(view("v_taxpayer", context));
    // Stored totals win. Without an audit row there is nothing to derive from, and the empty
    // result is returned.
    if (!stored.empty() || !audit)
        return stored;
    const Decimal total = audit->number("atotal");
    const Decimal penalty = audit->number("apenalty");
    const Decimal interest = audit->number("ainterest");
    const Decimal balance = audit->number("abaldue");
    // An audit whose four figures are all zero gets no row rather than a row of zeros.
    if (total.isZero() && penalty.isZero() && interest.isZero() && balance.isZero())
        return {};
    // Tax and payment are derived: total 1000, penalty 100, interest 50 and balance 300 give 850
    // tax and 700 paid.
    return {Store::create("taxdue", {{"keyid", audit->keyid()},
                                     {"ifroadtax", total - penalty - interest},
                                     {"ifpenalty", penalty},
                                     {"ifinterest", interest},
                                     {"totaltaxassessed", total},
                                     {"paidwithaudit", total - balance},
                                     {"totalbalancedue", balance}})};
}

PrintData auditData(Store& store, const Context& context, QDate today) {
    PrintData data(context, today);
    const auto add = [&](const char* name, const Query& query) { data.add(name, store.load(query), query.shape()); };
    for (const char* name : {"v_taxpayer", "v_taxpayer_irp", "v_contacts"})
        add(name, view(name, context));
    data.add("v_taxdue", assessedTotals(store, context), view("v_taxdue", context).shape());
    add("v_contact_main", view("v_contacts", context).where("maincontact", true));
    for (const char* table : {"comments", "stateinfo", "states", "user"})
        add(table, Query(table));
    return data;
}

} // namespace ordavo::print

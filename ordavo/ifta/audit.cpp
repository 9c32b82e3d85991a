/*
 * Loads one audit into memory, stores it again, and supplies the keys by which its returns and
 * lines are found. Loading takes the taxpayer first and stops there when none is selected.
 */
#include "ordavo/ifta/audit.h"

#include "ordavo/core/error.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::ifta {
namespace {

/// Sorting the loaded rows is much quicker than having the database sort such wide ones.
Records loadView(Store& store, std::string_view name, const Context& context) {
    // The view's own order is dropped from the query but still decides the sort in memory.
    const Query query = view(name, context);
    Records rows = store.load(Query(query).orderBy(""));
    sortBy(rows, query.order());
    return rows;
}

} // namespace

ReturnKey returnKey(const Record& row) {
    return {row.code("fueltype"), row.date("retperiod")};
}

LineKey lineKey(const Record& line) {
    // Fuel type and jurisdiction are both strings, so swapping them would compile and then match
    // nothing that is looked up in the order of LineKey.
    return {line.code("fueltype"), line.code("jurisdict"), line.date("retperiod")};
}

std::map<LineKey, size_t> indexLines(const Records& lines) {
    std::map<LineKey, size_t> places;
    // With duplicate keys emplace keeps the earlier place. Places hold only until the rows are
    // reordered or removed.
    for (size_t place = 0; place < lines.size(); ++place)
        places.emplace(lineKey(lines[place]), place);
    return places;
}

bool inAuditPeriod(QDate date, const Record& taxpayer) {
    return taxpayer.date("audbegpd") <= date && date <= taxpayer.date("audendpd");
}

Audit Audit::load(Store& store, const Context& context) {
    std::optional<Record> taxpayer = store.first(view("v_taxpayer", context));
    if (!taxpayer)
        throw Error("You must select a taxpayer to use this.");
    return {std::move(*taxpayer), loadView(store, "v_if_qtr", context), loadView(store, "v_if_jrtax", context)};
}

void Audit::save(Store& store) {
    store.transaction([&] {
        store.save(quarters);
        store.save(lines);
        store.save(taxpayer);
    });
}

bool Audit::hasPeriod() const {
    return taxpayer.date("audbegpd").isValid() && taxpayer.date("audendpd").isValid();
}

} // namespace ordavo::ifta

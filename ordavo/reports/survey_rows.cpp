/*
 * Loads the trips and purchases of the current audit in the order in which the workpapers print
 * them. The two trip lists by jurisdiction share one helper that joins trips with their
 * jurisdiction rows. The gallons by return come from the purchases, and the reported ones are then
 * replaced by those of the return's own lines.
 */
#include "ordavo/reports/survey_rows.h"

#include "ordavo/ifta/audit.h"
#include "ordavo/reports/row_sets.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::reports {
namespace {

// A trip is repeated for each of its jurisdiction rows and left out if it has none. The order of
// the trips is kept.
Records withJurisdictionRows(Store& store, const Context& context, const Records& trips) {
    const Query rows =
        ofAudit("if_missm", context.gauditid)
            .only({"tripkeyid", "jjurisdict", "jretperiod", "junitno", "jfueltype", "jtripno", "jtripdate", "jmilesrep",
                   "jmilesaud", "jexgaps", "junexgaps", "jvalid", "jtripdesc", "jmissmiles"});
    return joined(trips, {"keyid"}, store.load(rows), {"tripkeyid"});
}

} // namespace

Records tripSummary(Store& store, const Context& context) {
    // The trips can be sorted before the join, since all the sort fields are theirs.
    return withJurisdictionRows(store, context,
                                sorted(store.load(view("v_if_mlsrv", context)), "sampleperiod, unitno, tripdate"));
}

Records tripsByJurisdiction(Store& store, const Context& context) {
    const Records trips = store.load(view("v_if_mlsrv", context).only({"keyid", "sampleperiod"}));
    // Sorted only after the join, which brings in `jjurisdict`.
    return sorted(withJurisdictionRows(store, context, trips), "sampleperiod, jjurisdict");
}

Records odometerTrips(Store& store, const Context& context) {
    const Query trips = view("v_if_mlsrv", context).whereBetween("sampleperiod", context.gspbegin, context.gspend);
    return sorted(store.load(trips), "unitno, tripdate, tripno, jurisdict");
}

Records roadPurchases(Store& store, const Context& context) {
    return sorted(store.load(view("v_if_fuelp", context)),
                  "fueltype, sampleperiod, retperiod, jurisdict, unitno, datepur");
}

Records purchasesByReturn(Store& store, const Context& context) {
    const Records purchases =
        store.load(view("v_if_fuelp", context)
                       .only({"fueltype", "retperiod", "jurisdict", "taxpayerid", "nogalaud", "nogallons"}));
    const Records sums = summed(purchases, {"fueltype", "retperiod", "jurisdict", "taxpayerid"},
                                {{"jfuelaud", "nogalaud"}, {"jfuelrep", "nogallons"}});
    // The table below is taken from the first sum, so there must be one.
    if (sums.empty())
        return {};
    const Records lines = store.load(view("v_if_jrtax", context));
    // The index holds positions in `lines`, which must therefore stay unchanged while it is used.
    const auto places = ifta::indexLines(lines);
    const TablePtr shape = extendTable(sums.front().table(), "t_fuelp", {field::text("jjurisdict", 2)});
    Records rows;
    for (const Record& sum : sums) {
        Record& row = rows.emplace_back(Record(shape, {{"jjurisdict", sum["jurisdict"]}}));
        row.assign(sum);
        // This comes after assign, which would otherwise put the purchases' figure back. With 480
        // gallons on the purchases and 500 on the return, 500 is shown; without a line for the
        // return, 480 remains. A zero on the line replaces the figure too.
        if (const auto line = places.find(ifta::lineKey(sum)); line != places.end())
            row.set("jfuelrep", lines[line->second]["paidgals"]);
    }
    return rows;
}

} // namespace ordavo::reports

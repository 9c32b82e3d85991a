/*
 * Assesses one audit in memory: the lines get their rates and adjusted miles and gallons first,
 * then miles per gallon, tax and interest, and the totals are added up from the lines last. The
 * steps pass results on through fields of the audit's records, so their order matters. The audit
 * and its `taxdue` row are saved together in a single transaction at the end.
 */
#include "ordavo/ifta/computation.h"

#include "ordavo/core/dates.h"
#include "ordavo/ifta/audited_line.h"
#include "ordavo/ifta/interest.h"
#include "ordavo/ifta/tax.h"
#include "ordavo/ifta/tax_rates.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::ifta {
namespace {

void clearInterest(Records& lines) {
    for (Record& line : lines)
        line.set({{"ainterest", 0}, {"asinterest", 0}});
}

void prepareLines(Records& lines, RateTable rates) {
    clearInterest(lines);
    for (Record& line : lines) {
        line.set("mmileadj", 0);
        rates.gettaxratesjrtax(line);
    }
}

/// The home jurisdiction's rate only switches interest on or off.
bool chargesInterest(Store& store) {
    const std::optional<Record> rules = store.first(Query("stateinfo"));
    return rules && !rules->number("iftainterestrate").isZero();
}

/// Sets the audit's totals, and their copy in its `taxdue` row.
void computeTotals(Audit& audit, Decimal penalty, Record& taxDue) {
    const Decimal tax = sum(audit.lines, "totintrs");
    // With tax 500, penalty 50, interest 20 and 5, and 100 paid, the total is 575 and the balance
    // 475. A payment above the total makes the balance negative.
    const Decimal interest = sum(audit.lines, "ainterest") + sum(audit.lines, "asinterest");
    const Decimal total = tax + penalty + interest;
    const Decimal paid = audit.taxpayer.number("apayment");
    audit.taxpayer.set({{"ainterest", interest}, {"apenalty", penalty}, {"atotal", total}, {"abaldue", total - paid}});
    taxDue.set({{"ifroadtax", tax},
                {"ifpenalty", penalty},
                {"ifinterest", interest},
                {"totaltaxassessed", total},
                {"paidwithaudit", paid},
                {"totalbalancedue", total - paid}});
}

} // namespace

Omissions computation(Store& store, const Context& context, QDate today, const StatusLine& status) {
    Audit audit = Audit::load(store, context);
    Omissions omitted{.auditDates = !audit.hasPeriod()};

    status("Clearing tables for new computation");
    prepareLines(audit.lines, RateTable(store));
    if (audit.taxpayer.flag("locked")) {
        for (const Record& line : spreadOdometerTotals(audit))
            omitted.odometerTotals << dateText(line.date("retperiod")) + "  " + line.text("fueltype").trimmed();
    }

    status("Adding audit adjustments to reported.");
    for (Record& line : audit.lines)
        computeTaxedMilesAndGallons(line);
    status("Resetting tables for new computation");

    status("Computing new MPG's");
    computeQuarterMpg(audit, context.gminmpg);

    status("Computing taxes.");
    computeTax(audit, context.gminmpg);

    status("Computing interest.");
    const QDate interestDate = audit.taxpayer.date("interest_todate");
    interest_spread_sheet(audit, interestDate.isValid() ? interestDate : today);
    // Interest is worked out first and wiped here if the home rate is 0 or there is no `stateinfo`
    // row, so that the totals below add up zeros.
    if (!chargesInterest(store))
        clearInterest(audit.lines);

    status("Computing penalties.");
    const Decimal penalty = audit.taxpayer.number("penrate") > 0 ? qzcmppnltybyqtr(audit) : 0;

    // `value_or` evaluates its argument in any case, so `Store::create` runs even when the audit
    // has a row already; its result is then dropped and the found row is updated.
    Record taxDue =
        store.first(view("v_taxdue", context)).value_or(Store::create("taxdue", {{"keyid", context.gauditid}}));
    computeTotals(audit, penalty, taxDue);
    store.transaction([&] {
        audit.save(store);
        store.save(taxDue);
    });
    status("Finished");
    return omitted;
}

} // namespace ordavo::ifta

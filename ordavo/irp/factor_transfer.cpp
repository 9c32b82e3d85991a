/*
 * Puts combined trip error factors on the lines of the registration years and recomputes miles and
 * totals. transferFactors first checks that there is something to transfer, then makes combined
 * factors if needed and hands them to replaceFactors. resetFactors takes the same path with an
 * empty list, which leaves a factor of 0 on each line. In both, the years are loaded before the
 * transaction and saved inside it.
 */
#include "ordavo/irp/factor_transfer.h"

#include "ordavo/ifta/error_factors.h"
#include "ordavo/irp/fees.h"
#include "ordavo/irp/years.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <algorithm>

namespace ordavo::irp {
namespace {

/// What the flags `year1`, `year2`... count along, oldest first. A date that is repeated uses up a flag each time.
std::vector<QDate> flaggedYearEnds(const Records& years) {
    std::vector<QDate> ends;
    for (const Record& year : years) {
        // A year that begins after it ends takes no place in the count.
        if (year.date("regyearbeg") <= year.date("regyearend"))
            ends.push_back(year.date("regyearend"));
    }
    std::ranges::sort(ends);
    return ends;
}

bool appliesTo(const Record& factor, const Record& year, const std::vector<QDate>& yearEnds) {
    // The first match gives the position, so years with the same end share a flag. With ends in
    // 2020, 2020 and 2021, both 2020 years use the first flag and 2021 uses the third.
    const auto end = std::ranges::find(yearEnds, year.date("regyearend"));
    const size_t position = end == yearEnds.end() ? 0 : end - yearEnds.begin();
    const auto& flags = ifta::yearFlags();
    // Years beyond the last flag get no factor; the size test must come before the flag is read.
    return ifta::isCombined(factor) && factor.flag("postthis") && position < flags.size() &&
           factor.flag(flags[position]) && factor.text("irpaccntfleet").trimmed() == ifta::accountAndFleet(year);
}

void postFactor(Record& line, Decimal factor, const Record& year) {
    const Decimal divisor = year.number("atotalpercentage"); // Only a restored audit can have one.
    line.set({{"errorfactor", factor}, {"totpercent", divisor}});
    // Needs the new errorfactor on the line, and sets the audmiles used below. With 1000 original
    // miles, a factor of 0.05 and no isolated miles, audmiles is 1050; a divisor of 2100 then
    // gives 0.5.
    computeAuditedMiles(line);
    if (divisor > 0)
        line.set("audpercent", line.number("audmiles") / divisor);
}

void replaceFactors(Store& store, Records& years, const Records& factors) {
    const std::vector<QDate> yearEnds = flaggedYearEnds(years);
    for (Record& year : years) {
        Records lines = store.load(linesOf(year));
        // Clearing every line first removes factors from an earlier transfer that no longer apply.
        for (Record& line : lines)
            postFactor(line, 0, year);
        for (const Record& factor : factors) {
            if (!appliesTo(factor, year, yearEnds))
                continue;
            const auto line =
                std::ranges::find(lines, factor.code("jjurisdict"), [](const Record& row) { return row.code("jur"); });
            // The factor is set, not added: if two factors fit the same line, the later one
            // stands.
            if (line != lines.end())
                postFactor(*line, factor.number("errorfactor"), year);
        }
        store.save(lines);
        totalAudited(year, lines);
    }
    store.save(years);
}

bool hasIrpPeriod(Store& store, const Context& context) {
    const std::optional<Record> taxpayer = store.first(view("v_taxpayer", context));
    // A missing taxpayer row counts as no period.
    return taxpayer && taxpayer->date("irp_begdate").isValid() && taxpayer->date("irp_enddate").isValid();
}

} // namespace

Transfer transferFactors(Store& store, const Context& context) {
    const Query factorRows = view("v_trip_error_fact", context);
    const Records factors = store.load(factorRows);
    // This and the next two checks come before the transaction, so an early return has written
    // nothing.
    if (!ifta::anyMarked(factors))
        return Transfer::NothingMarked;
    if (!hasIrpPeriod(store, context))
        return Transfer::NoAuditPeriod;
    Records years = store.load(view("v_ir_yr", context));
    if (flaggedYearEnds(years).empty())
        return Transfer::NoYears;

    store.transaction([&] {
        if (std::ranges::none_of(factors, ifta::isCombined))
            ifta::create_wted_sp_trips_irp(store, context);
        // The factors are loaded again because rows made just above are not in the list read
        // earlier.
        replaceFactors(store, years, store.load(factorRows));
    });
    return Transfer::Done;
}

void resetFactors(Store& store, const Context& context) {
    Records years = store.load(view("v_ir_yr", context));
    store.transaction([&] { replaceFactors(store, years, {}); });
}

} // namespace ordavo::irp

/*
 * Carries combined error factors onto the lines of the matching jurisdiction, fuel and period, and
 * takes them off again. The miles and fuel sides run through the same functions, each steered by a
 * constant `FactorSide` that is told apart by its address, so callers must pass those two objects
 * and not copies. A transfer clears the old factors, posts the new ones, recomputes the lines and
 * saves them, in that order.
 */
#include "ordavo/ifta/factor_posting.h"

#include "ordavo/ifta/audited_line.h"
#include "ordavo/ifta/error_factors.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

#include <algorithm>
#include <set>

namespace ordavo::ifta {
namespace {

// The effect is cleared along with the factor because a miles reset saves the lines without
// recomputing them.
void clearFactors(Records& lines, const FactorSide& side) {
    for (Record& line : lines)
        line.set({{side.postedFactor, 0}, {side.factorsEffect, 0}});
}

bool hasSeveralFuels(const Audit& audit) {
    std::set<QString> fuels;
    for (const Record& quarter : audit.quarters) {
        if (audit.covers(quarter))
            fuels.insert(quarter.code("fueltype"));
    }
    return fuels.size() > 1;
}

/// The lines that can take a factor. With several fuels that is only a return's first line of each jurisdiction.
std::multimap<LineKey, Record*> receivingLines(Records& lines, bool severalFuels) {
    // The map points into `lines`, which must not grow or be reordered while it is in use. A
    // multimap is needed because, with one fuel, lines sharing a key are all kept.
    std::multimap<LineKey, Record*> receiving;
    std::set<std::pair<QString, QString>> seen;
    for (Record& line : lines) {
        if (!severalFuels || seen.emplace(line.text("qtrkeyid"), line.code("jurisdict")).second)
            receiving.emplace(lineKey(line), &line);
    }
    return receiving;
}

/// Where two rows name one line, the later one holds; but with several fuels a fuel factor of 0 is passed over.
void postFactors(const Records& factors, const std::vector<QDate>& periods, Records& lines, const FactorSide& side,
                 bool severalFuels) {
    const std::multimap<LineKey, Record*> receiving = receivingLines(lines, severalFuels);
    const bool skipsZero = severalFuels && &side == &fuelSide;
    for (const Record& factor : factors) {
        if (!isCombined(factor) || !factor.flag("postthis") || (skipsZero && factor.number("errorfactor").isZero()))
            continue;
        // `k` picks both the period and its flag: with two periods, `q2` means the later one and a
        // set `q3` is passed over. `flaggedPeriods` stops at 20, which keeps the index within the
        // flags.
        for (size_t k = 0; k < periods.size(); ++k) {
            if (!factor.flag(quarterFlags()[k]))
                continue;
            auto [line, end] =
                receiving.equal_range({factor.code(side.fuelType), factor.code("jjurisdict"), periods[k]});
            for (; line != end; ++line)
                line->second->set(side.postedFactor, factor.number("errorfactor"));
        }
    }
}

} // namespace

const FactorSide milesSide{"v_trip_error_factor", "jfueltype",         "milesadj", "audmiles",
                           update_error,          create_wted_sp_trips};
const FactorSide fuelSide{"v_fuel_error_factor", "fueltype",         "fueladj", "audfuel",
                          update_fuel_error,     create_wted_sp_fuel};

std::vector<QDate> flaggedPeriods(const Record& taxpayer, const Records& quarters) {
    // The set drops the repeats that several fuels bring and sorts by date. Beyond 20 periods the
    // latest are cut off.
    std::set<QDate> distinct;
    for (const Record& quarter : quarters) {
        if (const QDate period = quarter.date("retperiod"); period.isValid() && inAuditPeriod(period, taxpayer))
            distinct.insert(period);
    }
    std::vector<QDate> periods(distinct.begin(), distinct.end());
    periods.resize(std::min<size_t>(periods.size(), maxQuarterFlags));
    return periods;
}

QString quarterLabel(QDate returnPeriod) {
    const int month = returnPeriod.month();
    // A month that ends no quarter adds no digit: May 2005 gives just `05`.
    return QString::asprintf("%02d", returnPeriod.year() % 100) + (month % 3 == 0 ? QString::number(month / 3) : "");
}

void refreshFactors(Store& store, const Context& context, const FactorSide& side, const StatusLine& status) {
    const StatusLine steps = &side == &milesSide ? status : noStatus;
    Audit audit = Audit::load(store, context);
    steps("Setting miles adjustments to zero.");
    clearFactors(audit.lines, side);
    steps("Computing adjustments.");
    recomputeAll(audit.lines);
    status("Computing error factors.");
    // `rebuild` opens its own transaction within this one, so the store must allow nesting.
    store.transaction([&] {
        audit.save(store);
        side.rebuild(store, context);
    });
}

Transfer transferFactors(Store& store, const Context& context, const FactorSide& side, const StatusLine& status) {
    Records factors = store.load(view(side.view, context));
    if (!anyMarked(factors))
        return Transfer::NothingMarked;
    Audit audit = Audit::load(store, context);
    if (!audit.hasPeriod())
        return Transfer::NoAuditPeriod;
    const std::vector<QDate> periods = flaggedPeriods(audit.taxpayer, audit.quarters);
    if (periods.empty())
        return Transfer::NoQuarters;

    const bool severalFuels = hasSeveralFuels(audit);
    if (severalFuels)
        status("Processing multiple fuel.");
    store.transaction([&] {
        // Combined rows that exist are posted as they stand, even if marks on samples have changed
        // since. Newly made ones have to be loaded again, as `factors` was read before them.
        if (std::ranges::none_of(factors, isCombined)) {
            side.combine(store, context);
            factors = store.load(view(side.view, context));
        }
        clearFactors(audit.lines, side);
        postFactors(factors, periods, audit.lines, side, severalFuels);
        recomputeAll(audit.lines);
        audit.save(store);
    });
    return Transfer::Done;
}

void resetFactors(Store& store, const Context& context, const FactorSide& side) {
    Audit audit = Audit::load(store, context);
    clearFactors(audit.lines, side);
    if (&side == &fuelSide)
        recomputeAll(audit.lines);
    audit.save(store);
}

} // namespace ordavo::ifta

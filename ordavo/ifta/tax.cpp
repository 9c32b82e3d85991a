/*
 * Works out tax from an audit's lines and quarters, changing the records in place.
 * spreadOdometerTotals writes each line's mile adjustment, computeQuarterMpg sums the lines into
 * their quarter, and computeTax reads those quarter totals back to pick the miles per gallon for
 * each line. The quarter totals must therefore be up to date before computeTax runs. Nothing is
 * stored here.
 */
#include "ordavo/ifta/tax.h"

#include "ordavo/ifta/reported.h"

#include <QHash>

#include <algorithm>

namespace ordavo::ifta {
namespace {

constexpr Decimal lastResortMpg = 4;
constexpr int shareDecimals = 6;
constexpr int taxedMpgDecimals = 6;

Decimal adjustedMiles(const Record& line) {
    // The factor applies to the first two figures together, and audaddmile is added unscaled: 1000
    // + 200 miles at 0.05 with 30 added give 1200 + 60 + 30 = 1290.
    const Decimal beforeFactor = line.number("totmiles") + line.number("misobefore");
    return beforeFactor + (beforeFactor * line.number("milesadj")).rounded() + line.number("audaddmile");
}

void spread(Decimal odometerTotal, const std::vector<Record*>& lines) {
    Decimal allMiles;
    for (const Record* line : lines)
        allMiles += adjustedMiles(*line);
    // Without miles there is nothing to share by, and the division below would be by zero.
    if (allMiles.isZero())
        return;
    for (Record* line : lines) {
        const Decimal miles = adjustedMiles(*line);
        const Decimal share = (miles / allMiles).rounded(shareDecimals);
        // The adjustment is the line's share of the odometer total less the miles that it already
        // has. Lines of 300 and 700 miles with an odometer total of 1100 get 30 and 70. As shares
        // and products are rounded, the sum can miss the total slightly.
        if (!miles.isZero())
            line->set({{"mmileadj", (share * odometerTotal).rounded() - miles}, {"mmileperc", 0}});
    }
}

/// The miles per gallon at which a return is taxed. A figure that its totals cannot bear out is taken off it.
Decimal taxedMpg(Record& quarter, Decimal minimumMpg) {
    const Decimal miles = quarter.number("aqtotmiles");
    const Decimal gallons = quarter.number("aqtotgals");
    // A revmpg on the return goes before any computed figure, provided that the return has miles.
    if (!quarter.number("revmpg").isZero()) {
        if (miles.isZero())
            quarter.set("revmpg", 0);
        return quarter.number("revmpg");
    }
    if (miles.isZero() || gallons.isZero()) {
        quarter.set("aqavempg", 0);
        return 0;
    }
    // The stored average has two decimals, so it serves just as a sign that there is one, and the
    // quotient is taken again: 10000 / 1700 is taxed at 5.882353, not 5.88.
    if (!quarter.number("aqavempg").isZero())
        return (miles / gallons).rounded(taxedMpgDecimals);
    return minimumMpg.isZero() ? lastResortMpg : minimumMpg;
}

void taxLine(Record& line, Decimal mpg, bool denyRefunds) {
    // A line without total miles has no taxable gallons, whatever its ataxmiles say.
    const Decimal taxable = line.number("atotmiles").isZero() ? 0 : gallonsUsed(line.number("ataxmiles"), mpg);
    const Decimal net = taxable - line.number("apaidgals");
    const Decimal reportedTax = line.number("tottaxpaid");
    const Decimal reportedSurtax = line.number("surtaxpaid");
    Decimal tax = (net * line.number("taxrate")).rounded(2);
    // Surtax is due on all taxable gallons, while tax is due on the net. With 500 taxable, 600
    // paid and rates of 0.20 and 0.05, tax is -20.00 and surtax 25.00.
    Decimal surtax = (taxable * line.number("surtaxrate")).rounded(2);
    if (denyRefunds) {
        // If -5.00 was reported and -20.00 computed, -5.00 stands and auddue is 0.
        tax = std::max(tax, reportedTax);
        surtax = std::max(surtax, reportedSurtax);
    }
    line.set({{"revmpg", mpg},
              {"ataxgals", taxable},
              {"anetgals", net.rounded()},
              {"atottaxpaid", tax},
              {"auddue", tax - reportedTax},
              {"audsurtax", surtax},
              {"totintrs", tax - reportedTax + surtax - reportedSurtax}});
}

} // namespace

Records spreadOdometerTotals(Audit& audit) {
    std::map<ReturnKey, Decimal> odometerTotals;
    for (const Record& quarter : audit.quarters)
        odometerTotals.emplace(returnKey(quarter), quarter.number("qaudmiles"));
    std::map<ReturnKey, std::vector<Record*>> returns;
    // These pointers lead into audit.lines, which must not grow or be reordered until the loop
    // below is done.
    for (Record& line : audit.lines)
        returns[returnKey(line)].push_back(&line);

    Records withoutTotal;
    for (const auto& [key, lines] : returns) {
        // A return without a quarter record gets a zero from operator[], so it is listed as
        // lacking a total too.
        if (const Decimal total = odometerTotals[key]; total.isZero())
            withoutTotal.push_back(*lines.front());
        else
            spread(total, lines);
    }
    sortBy(withoutTotal, "retperiod");
    return withoutTotal;
}

void computeQuarterMpg(Audit& audit, Decimal minimumMpg) {
    struct Totals {
        Decimal miles, gallons;
    };
    QHash<QString, Totals> byReturn;
    for (const Record& line : audit.lines) {
        Totals& totals = byReturn[line.text("qtrkeyid")];
        totals.miles += line.number("atotmiles");
        totals.gallons += line.number("atotgals");
    }
    for (Record& quarter : audit.quarters) {
        // Quarters outside the audit, or without lines, keep the totals that they have.
        if (!audit.covers(quarter) || !byReturn.contains(quarter.keyid()))
            continue;
        const auto [miles, gallons] = byReturn[quarter.keyid()];
        quarter.set({{"aqtotmiles", miles},
                     {"aqtotgals", std::max(gallons, Decimal())},
                     {"aqavempg", gallons > 0 ? (miles / gallons).rounded(2) : minimumMpg}});
    }
}

void computeTax(Audit& audit, Decimal minimumMpg) {
    QHash<QString, Record*> quarters;
    for (Record& quarter : audit.quarters)
        quarters.insert(quarter.keyid(), &quarter);
    const bool denyRefunds = audit.taxpayer.flag("otex");
    for (Record& line : audit.lines) {
        Record* quarter = quarters.value(line.text("qtrkeyid"));
        // A line whose quarter is not found is taxed at minimumMpg as it stands, even if that is
        // 0; lastResortMpg is not tried.
        taxLine(line, quarter ? taxedMpg(*quarter, minimumMpg) : minimumMpg, denyRefunds);
    }
}

} // namespace ordavo::ifta

/*
 * Computes the tax on a carrier's own returns and keeps their lines in step with them.
 * chooseReturn copies the return's mileage average, period, fuel type and key into the Context,
 * and the line calculations read them there, so it must run first and again after the average
 * changes. chooseJurisdiction sets only the rates; the amounts follow with reportedoneqtrjrcalc.
 */
#include "ordavo/ifta/reported.h"

#include "ordavo/core/text.h"
#include "ordavo/store/store.h"

#include <algorithm>

namespace ordavo::ifta {
namespace {

Query linesOf(const Record& quarter) {
    return Query("if_qtrjr").where("qtrkeyid", quarter.keyid());
}

/// Other places, Oregon and Mexico levy no fuel tax under the Agreement.
bool leviesNoTax(const QString& code) {
    return code == "OT" || code == "OR" || code == "MX";
}

void computeReportedTax(Record& line, Decimal mpg) {
    // Tax falls on the gallons net of those bought tax-paid, surtax on all taxable gallons. With
    // 1000 miles at 5 mpg, 150 gallons paid and rates of 0.20 and 0.05, the tax is 50 x 0.20 =
    // 10.00 and the surtax 200 x 0.05 = 10.00.
    const Decimal taxable = gallonsUsed(line.number("taxmiles"), mpg);
    const Decimal net = taxable - line.number("paidgals");
    const Decimal tax = (net * line.number("taxrate")).rounded(2);
    const Decimal surtax = (taxable * line.number("surtaxrate")).rounded(2);
    line.set({{"avempg", mpg},
              {"taxgals", taxable},
              {"netgals", net},
              {"tottaxpaid", tax},
              {"surtaxpaid", surtax},
              {"txorcred", tax + surtax},
              {"totgals", line.number("paidgals")},
              {"tottaxdu", tax + surtax - line.number("paidamount")}});
}

} // namespace

void computeReportedMpg(Record& quarter) {
    // Without gallons nothing is divided and qavempg keeps its value.
    if (const Decimal gallons = quarter.number("qtotgals"); gallons > 0)
        quarter.set("qavempg", (quarter.number("qtotmiles") / gallons).rounded(2));
}

Decimal gallonsUsed(Decimal miles, Decimal mpg) {
    return ratio(miles, mpg).rounded();
}

void chooseReturn(const Record& quarter, Context& context) {
    context.greportmpg = quarter.number("qavempg");
    context.gquarterid = quarter.date("retperiod");
    context.gfueltype = quarter.text("fueltype");
    context.gqtrkeyid = quarter.keyid();
}

void reportedoneqtrjrcalc(Records& lines, const Context& context, RateTable& rates) {
    for (Record& line : lines) {
        rates.fillMissing(line, context.gquarterid, context.gfueltype);
        computeReportedTax(line, std::max(context.greportmpg, Decimal()));
    }
}

void chooseJurisdiction(Record& line, const QString& code, const Context& context, RateTable& rates) {
    line.set("jurisdict", code);
    // Places without the tax get zero rates and skip the table. If the table has no rates, going
    // back to the line's original jurisdiction restores its original rates; another code gets
    // zeros, not the previous place's rates.
    const std::optional<Rates> found =
        leviesNoTax(normalized(code)) ? Rates() : rates.find(context.gquarterid, code, context.gfueltype);
    if (found)
        setRates(line, *found);
    else if (sameText(line.original("jurisdict").text(), code))
        setRates(line, {line.original("taxrate").number(), line.original("surtaxrate").number()});
    else
        setRates(line, {});
}

void carryToLines(Store& store, const Record& quarter) {
    // Lines hold their own copies of the period and fuel type, which would otherwise differ from
    // the return's.
    if (quarter.isChanged("retperiod") || quarter.isChanged("fueltype"))
        store.update(linesOf(quarter), {{"retperiod", quarter["retperiod"]}, {"fueltype", quarter["fueltype"]}});
}

void removeLinesOf(Store& store, const Record& quarter) {
    store.remove(linesOf(quarter));
}

} // namespace ordavo::ifta

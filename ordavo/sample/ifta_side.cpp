/*
 * Builds the fuel-tax part of the sample audit in two passes. addIftaReturns stores the tax rates,
 * then makes, computes and saves one return for each fuel and quarter, with a line for each
 * jurisdiction. assessIfta later posts the findings, overrides the miles per gallon of two
 * quarters, applies the error factors and runs the final computation. The passes hand each other
 * no records: they meet only in the store, so the returns must be saved before assessIfta runs.
 * The order of the draws from the one Dice is part of the result.
 */
#include "ordavo/ifta/adjustments.h"
#include "ordavo/ifta/computation.h"
#include "ordavo/ifta/error_factors.h"
#include "ordavo/ifta/factor_posting.h"
#include "ordavo/ifta/reported.h"
#include "ordavo/sample/carrier.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::sample {
namespace {

QString jurisdictionName(Store& store, const QString& code) {
    const std::optional<Record> state = store.first(Query("states").where("stcode", code));
    return state ? state->text("stname") : code;
}

/// Rates rise by half a cent a year; two jurisdictions levy a surtax.
void addRates(Store& store, const Carrier& carrier, Dice& dice) {
    for (const QString& jurisdiction : carrier.jurisdictions) {
        const QString name = jurisdictionName(store, jurisdiction);
        const Decimal surtax = jurisdiction == "IN" ? 0.11_d : jurisdiction == "KY" ? 0.085_d : 0;
        for (const QString& fuel : carrier.fuels) {
            // Drawn outside the period loop, so all quarters of a year share one rate. A draw of
            // 60 gives 300, which with three decimals is 0.300; the range is 0.220 to 0.480.
            const Decimal latest = Decimal::fromScaled(dice.between(44, 96) * 5, 3);
            for (const QDate period : carrier.returnPeriods) {
                // Relies on returnPeriods running from oldest to newest. If the rate for 2024 is
                // 0.300, the quarters of 2023 get 0.295.
                const int yearsBack = carrier.returnPeriods.back().year() - period.year();
                store.insert("iftataxes", {{"stnm", name.toUpper()},
                                           {"stcd", jurisdiction},
                                           {"fueltyp", fuel},
                                           {"fueltypcd", fuel.toUpper()},
                                           {"qtrenddt", period},
                                           {"taxamt", latest - 0.005_d * yearsBack},
                                           {"surtaxamt", surtax},
                                           {"usdllr", true},
                                           {"usgal", true}});
            }
        }
    }
}

/// A dozen diesel tractors and a few lighter trucks, which drive the less in a jurisdiction the farther off it is.
Records makeLines(const Record& quarter, const Carrier& carrier, Dice& dice) {
    const bool isDiesel = quarter.text("fueltype") == carrier.fuels.first();
    const Decimal milesAtHome = isDiesel ? 84'000 : 9'000;
    const Decimal mpg = isDiesel ? 6.2_d : 9.4_d;
    Records lines;
    for (const QString& jurisdiction : carrier.jurisdictions) {
        // The number of lines made so far stands for the distance: for diesel the base is 84,000
        // miles at home, then 56,000, then 42,000, and about 12,900 for the twelfth jurisdiction.
        const Decimal miles = (milesAtHome * 2 / (lines.size() + 2) * dice.percent(85, 115)).rounded();
        // The list is empty only for the first jurisdiction, home, where more fuel is bought than
        // burned: 84,000 miles at 6.2 take 13,548 gallons, and 130 percent of that is 17,613.
        const Decimal boughtThere = lines.empty() ? dice.percent(120, 140) : dice.percent(55, 120);
        lines.push_back(Store::create("if_qtrjr", {{"taxpayerid", quarter["taxpayerid"]},
                                                   {"qtrkeyid", quarter.keyid()},
                                                   {"retperiod", quarter["retperiod"]},
                                                   {"fueltype", quarter["fueltype"]},
                                                   {"jurisdict", jurisdiction},
                                                   {"totmiles", miles},
                                                   {"taxmiles", miles},
                                                   {"paidgals", (miles / mpg * boughtThere).rounded()}}));
    }
    return lines;
}

// The order matters: the totals feed the reported mpg, and the return must be chosen in the
// context before its lines are computed, because that call is not given the quarter.
void fileReturn(Record& quarter, Records& lines, Context& context, ifta::RateTable& rates) {
    quarter.set({{"qtotmiles", sum(lines, "totmiles")}, {"qtotgals", sum(lines, "paidgals")}});
    ifta::computeReportedMpg(quarter);
    ifta::chooseReturn(quarter, context);
    ifta::reportedoneqtrjrcalc(lines, context, rates);
    // The tax just computed is entered as paid, so each line stands as settled when the audit
    // begins.
    for (Record& line : lines)
        line.set({{"paidamount", line["txorcred"]}, {"tottaxdu", 0}});
    // These sums have to wait for the calculation above, which supplies netgals and txorcred;
    // makeLines sets neither.
    quarter.set({{"taxablemilesc", sum(lines, "taxmiles")},
                 {"taxablegalsd", sum(lines, "paidgals")},
                 {"nettaxgalsf", sum(lines, "netgals")},
                 {"taxdueh", sum(lines, "txorcred")},
                 {"qbaldue", sum(lines, "txorcred")}});
}

struct Finding {
    int quarter, jurisdiction; ///< Places in the carrier's lists.
    const char* type;
    const char* reason;
    int amount;
    // Exactly one of `postbefore` and `post` is set from this, so a finding is posted either
    // before or after the factor.
    bool beforeFactor;
    const char* comments;
};

// The two Allocation rows belong together: 2,750 miles leave the home jurisdiction and the same
// number arrive in another, in the same quarter.
constexpr Finding findings[] = {
    {0, 1, "Miles", "Clerical", 4200, true, "Two weeks of trip sheets for unit 104 were left out of the summary."},
    {1, 3, "Fuel", "Disallowed", -860, false, "Receipts show neither the unit nor the purchaser."},
    {2, 2, "Miles", "Allocation", 2750, true, "Miles were reported to the home jurisdiction instead."},
    {2, 0, "Miles", "Allocation", -2750, true, "Miles belong to a neighbouring jurisdiction."},
    {4, 0, "Fuel", "Disallowed", -1940, false, "Fuel for refrigeration units was claimed as road fuel."},
    {5, 8, "Miles", "Miscellaneous", 3180, false, "Empty return trips were not recorded."},
    {6, 4, "Fuel", "Clerical", -415, false, "One invoice was entered twice."},
};

void addAdjustments(Store& store, const Context& context, const Carrier& carrier) {
    int number = 0;
    for (const Finding& finding : findings) {
        // The remainder keeps the places valid for a smaller carrier: with four quarters, place 5
        // becomes 1. With two jurisdictions, both Allocation rows land on home and cancel out.
        const QString jurisdiction = carrier.jurisdictions[finding.jurisdiction % carrier.jurisdictions.size()];
        store.insert("audtrack", {{"taxpayerid", context.gauditid},
                                  {"adjnbr", ++number},
                                  {"jur", jurisdiction},
                                  {"jurname", jurisdictionName(store, jurisdiction)},
                                  {"retperiod", carrier.returnPeriods[finding.quarter % carrier.returnPeriods.size()]},
                                  {"fueltype", carrier.fuels.first()},
                                  {"adjtype", finding.type},
                                  {"type", finding.reason},
                                  {"adjamount", finding.amount},
                                  {"postbefore", finding.beforeFactor},
                                  {"post", !finding.beforeFactor},
                                  {"cattype", "Detail"},
                                  {"comments", finding.comments}});
    }
}

/// For two quarters most fuel receipts were lost, so the auditor has set the miles per gallon.
void overrideMpg(Store& store, const Context& context, const Carrier& carrier) {
    // With a single quarter both places become 0, and the same value is simply written twice.
    for (const size_t quarter : {1, 2}) {
        const QDate period = carrier.returnPeriods[quarter % carrier.returnPeriods.size()];
        store.update(view("v_if_qtr", context).where("fueltype", carrier.fuels.first()).where("retperiod", period),
                     {{"revmpg", 5.4_d}});
    }
}

void applyAllFactors(Store& store, const Context& context, const ifta::FactorSide& side) {
    ifta::refreshFactors(store, context, side);
    Records factors = store.load(view(side.view, context));
    for (Record& factor : factors) {
        factor.set("postthis", true);
        ifta::setFlags(factor, ifta::quarterFlags(), true);
    }
    // transferFactors gets only the store, so the flags must be saved before it runs.
    store.save(factors);
    ifta::transferFactors(store, context, side);
}

} // namespace

void addIftaReturns(Store& store, Context& context, const Carrier& carrier) {
    Dice dice(1);
    addRates(store, carrier, dice);
    ifta::RateTable rates(store);
    for (const QString& fuel : carrier.fuels) {
        for (const QDate period : carrier.returnPeriods) {
            Record quarter =
                Store::create("if_qtr", {{"taxpayerid", context.gauditid}, {"retperiod", period}, {"fueltype", fuel}});
            // The lines take the quarter's key before the quarter is saved, so Store::create must
            // already have given it one.
            Records lines = makeLines(quarter, carrier, dice);
            fileReturn(quarter, lines, context, rates);
            store.save(quarter);
            store.save(lines);
        }
    }
}

// Each step works on what the one before has stored, so the order is part of the result; the
// computation comes last, to take in adjustments, mpg and factors.
void assessIfta(Store& store, const Context& context, const Carrier& carrier) {
    addAdjustments(store, context, carrier);
    ifta::postAdjustments(store, context);
    overrideMpg(store, context, carrier);
    applyAllFactors(store, context, ifta::milesSide);
    applyAllFactors(store, context, ifta::fuelSide);
    ifta::computation(store, context, carrier.returnPeriods.back());
}

} // namespace ordavo::sample

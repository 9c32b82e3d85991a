/*
 * Derives a line's audited miles and gallons from its reported figures, error factors and posted
 * adjustments, by one rule for display and another for tax. Both first set the parts that were
 * added, then the taxable figures, then the totals, and each step reads what the one before has
 * stored. The error-factor results are worked out afresh from the reported figures, so repeating a
 * computation does not compound them.
 */
#include "ordavo/ifta/audited_line.h"

namespace ordavo::ifta {
namespace {

/// Miles and fuel outside the Agreement count toward the fleet's miles per gallon and are never taxed.
bool isNonIfta(const Record& line) {
    return line.code("jurisdict") == "ZZ";
}

void clearTaxableFigures(Record& line) {
    // Posted adjustments are left alone, so they still count in the totals of such a line.
    line.set({{"audmiles", 0}, {"mmileadj", 0}, {"ataxmiles", 0}, {"audfuel", 0}, {"apaidgals", 0}});
}

Decimal gallonsAdded(const Record& line) {
    return line.number("audfuel") + line.number("audaddfuel") + line.number("fisobefore");
}

void applyErrorFactors(Record& line, int gallonDecimals) {
    // Adjustments made before the factor are multiplied by it and also count themselves. With 1000
    // taxable miles, 100 in misobefore and a factor of 0.1, audmiles becomes 110, and milesAdded
    // gives 210 if nothing else was added.
    const Decimal miles = line.number("taxmiles") + line.number("misobefore");
    const Decimal gallons = line.number("paidgals") + line.number("fisobefore");
    line.set({{"audmiles", (miles * line.number("milesadj")).rounded()},
              {"audfuel", (gallons * line.number("fueladj")).rounded(gallonDecimals)}});
}

void applyMissingMileFactor(Record& line, Decimal miles) {
    // When the factor or the miles are zero, mmileadj keeps its value, and milesAdded goes on
    // counting it.
    if (const Decimal factor = line.number("mmileperc"); !factor.isZero() && !miles.isZero())
        line.set("mmileadj", (factor * miles).rounded());
}

void computeTaxableFigures(Record& line) {
    line.set({{"ataxmiles", line.number("taxmiles") + milesAdded(line)},
              {"apaidgals", line.number("paidgals") + gallonsAdded(line)}});
}

void computeTotals(Record& line) {
    // Only the difference from the reported tax-free gallons is added, so ataxfreegals has to be
    // filled beforehand: 30 reported against a blank would take 30 off the total.
    const Decimal taxFreeAdded = line.number("ataxfreegals") - line.number("taxfreegals");
    line.set({{"atotmiles", (line.number("totmiles") + milesAdded(line) + line.number("totmile2")).rounded()},
              {"atotgals", line.number("totgals") + gallonsAdded(line) + taxFreeAdded}});
}

void fillIfBlank(Record& line, FieldName field, Decimal value) {
    // Zero counts as blank, so an audited figure of 0 is replaced too.
    if (line.number(field).isZero())
        line.set(field, value);
}

void roundToWhole(Record& line, FieldName field) {
    line.set(field, line.number(field).rounded());
}

} // namespace

Decimal milesAdded(const Record& line) {
    return line.number("audmiles") + line.number("mmileadj") + line.number("audaddmile") + line.number("misobefore");
}

void compute_aud_miles_fuel(Record& line) {
    if (isNonIfta(line)) {
        clearTaxableFigures(line);
        line.set("anetgals", 0);
        applyMissingMileFactor(line, line.number("totmiles") + line.number("misobefore"));
    } else {
        applyErrorFactors(line, 2);
        // Has to follow the error factors, because audmiles is part of its base: 1000 + 100 + 110
        // miles at 0.02 give 24.2, stored as 24.
        applyMissingMileFactor(line, line.number("taxmiles") + line.number("misobefore") + line.number("audmiles"));
        computeTaxableFigures(line);
    }
    fillIfBlank(line, "ataxfreegals", line.number("taxfreegals"));
    computeTotals(line);
}

void recomputeAll(Records& lines) {
    for (Record& line : lines)
        compute_aud_miles_fuel(line);
}

void computeTaxedMilesAndGallons(Record& line) {
    Decimal taxFree = line.number("taxfreegals");
    Decimal paid = line.number("paidgals");
    if (isNonIfta(line)) {
        clearTaxableFigures(line);
    } else {
        // Added gallons are rounded to whole ones here, where the other rule keeps two decimals:
        // 6.17 becomes 6.
        applyErrorFactors(line, 0);
        computeTaxableFigures(line);
        roundToWhole(line, "ataxmiles");
        roundToWhole(line, "apaidgals");
        taxFree = taxFree.rounded();
        paid = paid.rounded();
    }
    fillIfBlank(line, "ataxfreegals", taxFree);
    if (paid > 0)
        fillIfBlank(line, "totgals", paid);
    computeTotals(line);
    roundToWhole(line, "atotgals");

    // Comes last because OR takes over the finished total miles; any earlier, atotmiles would
    // still hold its previous value.
    if (const QString code = line.code("jurisdict"); code == "OR")
        line.set("ataxmiles", line.number("atotmiles"));
    else if (code == "OT")
        line.set("ataxmiles", 0);
}

} // namespace ordavo::ifta

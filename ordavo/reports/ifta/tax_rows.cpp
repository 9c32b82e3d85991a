/*
 * Groups and adds the stored figures of an audit for its tax schedules. The figures by return
 * start from the quarters that the audit covers, the changes from its lines joined with their
 * quarters, and the other totals from lines that the caller passes in. The tax summary builds one
 * list for the tax and one for the surtax in the same columns, so that they can stand in one
 * table.
 */
#include "ordavo/reports/ifta/tax_rows.h"

#include "ordavo/reports/row_sets.h"

#include <algorithm>

namespace ordavo::reports {
namespace {

/// A return that was entered twice with the same figures counts once.
Records figuresOfReturns(const ifta::Audit& audit, FieldNames figures) {
    // The figures are part of the key and nothing is added up. Two returns of one fuel type and
    // period with penalties of 10 and 12 therefore stay two rows.
    figures.insert(figures.begin(), {"fueltype", "retperiod"});
    return summed(auditedReturns(audit), figures, {});
}

// The output names are the same whichever fields are read, which lets taxSummary append the surtax
// rows to the tax rows.
Records byJurisdiction(const Records& lines, FieldName reported, FieldName audited, FieldName interest) {
    return summed(lines, {"fueltype", "orderby", "stcode"},
                  {{"xtottaxpai", reported}, {"xatottaxpa", audited}, {"xainterest", interest}}, {"stname"});
}

} // namespace

bool hasOneFuelType(const Records& lines) {
    // An empty list counts as one fuel type; front() is not reached then.
    return std::ranges::all_of(
        lines, [&](const Record& line) { return line.code("fueltype") == lines.front().code("fueltype"); });
}

Records auditedReturns(const ifta::Audit& audit) {
    return filtered(audit.quarters, [&](const Record& quarter) { return audit.covers(quarter); });
}

Records penalties(const ifta::Audit& audit) {
    return figuresOfReturns(audit, {"ataxdueh", "aqpenalty"});
}

Records quarterlyMpg(const ifta::Audit& audit) {
    return figuresOfReturns(audit, {"qavempg", "aqavempg", "revmpg"});
}

Records changes(const ifta::Audit& audit) {
    // The join gives each line the fields of its return, and a line without one is left out. The
    // chgnetgals column first holds the change in taxable gallons; if that is 100 and tax-paid
    // gallons rose by 30, the loop below leaves 70. The carried retperiod and surtaxrate are those
    // of the last line in a group.
    Records rows = summed(joined(audit.lines, {"qtrkeyid"}, audit.quarters, {"keyid"}), {"fueltype", "jurisdict"},
                          {{"chgtotmiles", "atotmiles", "totmiles"},
                           {"chgtotgals", "atotgals", "totgals"},
                           {"chgpaidgals", "apaidgals", "paidgals"},
                           {"chgnetgals", "ataxgals", "taxgals"},
                           {"chgsurtax", "anetgals", "netgals"}},
                          {"retperiod", "surtaxrate"});
    // Net gallons are taxable less tax-paid ones.
    for (Record& row : rows)
        row.add("chgnetgals", -row.number("chgpaidgals"));
    return rows;
}

Records jurisdictionTotals(const Records& lines) {
    std::vector<Sum> sums;
    // The sums keep the names of their source fields. As the return period is not a key, all
    // periods run together.
    for (const FieldName field :
         {"totmiles", "atotmiles", "paidgals", "apaidgals", "totintrs", "ainterest", "asinterest"})
        sums.push_back({field, field});
    return summed(lines, {"fueltype", "jurisdict"}, sums);
}

Records withStates(const Records& lines, const Records& states) {
    return joined(lines, {"jurisdict"}, states, {"stcode"});
}

Records surtaxLines(Records lines) {
    return filtered(std::move(lines), [](const Record& line) {
        return line.number("surtaxrate") > 0 || !line.number("asinterest").isZero();
    });
}

TaxSummary taxSummary(const Records& lines, const Records& states) {
    const Records known = withStates(lines, states);
    TaxSummary summary{byJurisdiction(known, "tottaxpaid", "atottaxpaid", "ainterest"),
                       byJurisdiction(surtaxLines(known), "surtaxpaid", "audsurtax", "asinterest")};
    // The surtax rows are appended, not merged, so a jurisdiction with a surtax appears twice in
    // the full list.
    summary.all.insert(summary.all.end(), summary.surtax.begin(), summary.surtax.end());
    return summary;
}

} // namespace ordavo::reports

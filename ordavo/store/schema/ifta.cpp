#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {
namespace {

/// Miles or gallons that the auditor adds. Both kinds are posted from one field, so they share its scale.
Field adjustment(std::string name) {
    return gallons(std::move(name));
}

} // namespace

// clang-format off
Tables iftaTables() {
    return {
        // A quarterly return for one fuel type. A leading "a" marks the audited twin of a reported figure.
        auditRows("if_qtr", {
            date("retperiod"), fuelType("fueltype"), // retperiod: the quarter's last day
            miles("qtotmiles"), gallons("qtotgals"), milesPerGallon("qavempg"),
            miles("taxablemilesc"), gallons("taxablegalsd"), gallons("nettaxgalsf"), // the return's columns C, D, F
            each(money, "taxdueh prevcredit qinterest qpenalty qbaldue qrefund"),
            miles("aqtotmiles"), gallons("aqtotgals"), milesPerGallon("aqavempg"),
            milesPerGallon("revmpg"), // the auditor's override; 0 for none
            each(money, "aqpenalty ataxdueh"),
            miles("qaudmiles")}), // audited odometer total

        // One jurisdiction's line of a return.
        auditRows("if_qtrjr", {
            key("qtrkeyid"), date("retperiod"), fuelType("fueltype"), jurisdiction("jurisdict"),
            // As reported.
            each(miles, "totmiles taxmiles"), each(gallons, "paidgals taxfreegals"), milesPerGallon("avempg"),
            each(gallons, "taxgals netgals"), each(taxRate, "taxrate surtaxrate"),
            each(money, "tottaxpaid surtaxpaid"), // tax and surtax on the reported gallons
            each(money, "txorcred paidamount tottaxdu"), // tax due or credit, amount paid, difference due
            gallons("totgals"),
            // Adjustments.
            each(factor, "milesadj fueladj"), // posted error factors
            factor("mmileperc"), miles("mmileadj"), // missing miles, as a factor and in miles
            adjustment("audaddmile"), adjustment("audaddfuel"), // isolated miles and gallons added after the factor
            adjustment("misobefore"), adjustment("fisobefore"), // and before it
            miles("totmile2"), // added by the review of total miles
            // As audited.
            miles("audmiles"), gallons("audfuel"), // what the error factors add
            each(miles, "ataxmiles atotmiles"), each(gallons, "apaidgals atotgals ataxfreegals ataxgals anetgals"),
            money("atottaxpaid"), money("auddue"), // audited tax, and its difference from the reported tax
            money("audsurtax"),
            money("totintrs"), // tax and surtax difference together
            each(money, "ainterest asinterest"), // interest on the tax and on the surtax
            number("revmpg", 6)}, // the miles per gallon with which the line was taxed
            {"qtrkeyid"}),

        onePerAudit("taxdue", {
            each(money, "ifroadtax ifpenalty ifinterest totaltaxassessed paidwithaudit totalbalancedue")}),

        // An adjustment of miles or fuel.
        auditRows("audtrack", {
            jurisdiction("jur"), text("jurname", 40), date("retperiod"), fuelType("fueltype"),
            text("adjtype", 20), text("type", 20), // "Miles" or "Fuel"; the reason
            adjustment("adjamount"), number("adjnbr", 0, 4),
            each(logical, "post postbefore posted"), // to post after the factor, before it; done
            text("cattype", 30), memo("comments")}),

        // Error factors by sample period (1000: all of them). q1 to q20: post to that quarter of the audit period.
        auditRows("trip_error_factor", {
            samplePeriod(), jurisdiction("jjurisdict"), fuelType("jfueltype"),
            each(miles, "jmilesrep jmilesaud jexgaps"), // reported, audited, explained odometer gaps
            number("errorfactor", 4), logical("postthis"), numbered(logical, "q", 20), text("irpaccntfleet", 31)}),

        auditRows("fuel_error_factor", {
            samplePeriod(), jurisdiction("jjurisdict"), fuelType("fueltype"),
            each(gallons, "jfuelrep jfuelaud"),
            number("errorfactor", 4), logical("postthis"), numbered(logical, "q", 20)}),
    };
}
// clang-format on

} // namespace ordavo::schema

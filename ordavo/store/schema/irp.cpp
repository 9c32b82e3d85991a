#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {
namespace {

/// Of vehicles, or of pounds.
Field count(std::string name) {
    return neverNegative(number(std::move(name), 0, 6));
}

/// Miles driven in a period.
Field driven(std::string name) {
    return neverNegative(miles(std::move(name)));
}

} // namespace

// clang-format off
Tables irpTables() {
    return {
        // A registration year of one account and fleet. A leading "a" marks the audited twin of a reported figure.
        auditRows("ir_yr", {
            text("irpaccnt", 15), text("fleet_no", 15), number("suppliment", 0, 4), // supplement 0 is the original
            text("sry", 10), // registration year reference
            each(date, "regyearbeg regyearend"),
            each(date, "recordyrbeg recordyrend"), // the year whose miles are apportioned
            each(count, "totalvehiclesinfleet nopowerinfleet notrailersinfleet noauxaxlesinfleet"), // "no": number of
            neverNegative(miles("totalmiles")), neverNegative(fee("totalfees")),
            neverNegative(percentage("totalpercentage")),
            each(count, "atotalvehiclesinfleet anopowerinfleet anotrailersinfleet anoauxaxlesinfleet"),
            miles("atotalmiles"), money("atotalfees"), percentage("atotalpercentage"),
            each(money, "penalty apenalty ainterest"), miles("iftamiles")}),

        // One jurisdiction's line of a registration year or of one of its supplements.
        auditRows("ir_yrjr", {
            key("yr_keyid"), number("supplimentno", 0, 4),
            date("yearendingdatejr"), date("recordyear"), text("sryjr", 10), text("fleet_nojr", 15), // from the year
            jurisdiction("jur"), text("type", 2), text("atype", 2), // mileage type as reported and as audited
            // Verified, reported and the audited base.
            miles("verifiedmiles"), neverNegative(miles("origmiles")), miles("aorigmiles"),
            neverNegative(fee("origfees")), fee("audfees"), neverNegative(percentage("origpercent")),
            factor("errorfactor"),
            each(miles, "aisolatedmiles aadjustment audmiles"), // added outside the factor, by the factor, the result
            percentage("audpercent"), each(miles, "reciprocity_miles audreciprocity_miles"), percentage("totpercent"),
            miles("ptotal"), numbered(driven, "p", 12)}, // verified miles by quarter or month
            {"yr_keyid"}),

        auditRows("trucks", {
            text("fleet_no", 15), text("unit_no", 15), text("vehicle_year", 4), text("vehicle_make", 20),
            text("vin", 25), text("type", 2), neverNegative(number("axels", 0, 2)), text("taxcounty", 30),
            each(count, "unladenwt decgrosswt deccombgw"), // pounds: unladen, declared gross, declared combined gross
            fuelType("fueltype"), each(date, "purchasedate dateadded datedeleted"),
            text("vehicleowner", 50), logical("irptruck"), text("apportionedlicno", 10),
            text("last_sry", 4), // registration year
            fee("audpenalty"), neverNegative(fee("audfullfee")),
            neverNegative(factor("audpercent")), // a fraction: 0.41234 is 41.234 %
            number("audquarters", 0, 1), memo("comments"),
            numbered(driven, "p", 12), miles("ptotal")}), // miles by quarter or month

        // The carrier's profile.
        onePerAudit("taxpayer_irp", {
            text("irpaccnt", 15),
            text("firstperiod", 12), // the quarter or month that p1 stands for
            text("fhwa_icc_cert_no", 20), // USDOT number
            // The kind of carrier.
            each(logical, "lcommoncarrier lcontractcarrier lprivatecarrier lforhire lpropertycarrier"),
            each(logical, "lpassengercarrier lrenralcompany lhouseholdgoods lexemptcommoditylivestock"),
            each(logical, "lgrain llogs lore lproduce ltypeother"),
            each(logical, "lmosummfleet lqtrsummfleet"), // keeps monthly, quarterly summaries by fleet
            // Source documents kept.
            each(logical, "sddrivrtrpshts sddrvrlgs sdfrghtblls sdrntlcntrcts sdtprprtsbuses lcharterbuses"),
            each(logical, "sddrvrpyrcrds sdother"),
            // Items that they show.
            each(logical, "sdiroutes sditrporigdest sditrailernbr sditotalmiles sdidriversnm sdirgsstrntsnm"),
            each(logical, "sdifleetnbr sdivhcluntnbr sdidateoftrip sdimilebydur"),
            // Sources of the miles, and the auditor's findings.
            each(logical, "sohgguidemaps soestimated sodometerrdg sohubrdg sostatemaps soother"),
            each(logical, "soevalaccept soestmiles laddedstates soapprjurs"),
            timestamp()}),

        // Error factors by sample period (1000: all of them). year1 to year3: post to that registration year.
        auditRows("trip_error_fact", {
            samplePeriod(), jurisdiction("jjurisdict"), each(miles, "jmilesrep jmilesaud jexgaps"),
            number("errorfactor", 4), logical("postthis"), numbered(logical, "year", 3),
            text("irpaccntfleet", 31)}), // account, a hyphen, fleet

        // An adjustment of miles.
        auditRows("audtrackirp", {
            jurisdiction("jur"), text("jurname", 40), text("licenseyear", 4), number("supp", 0, 4), // supp: supplement
            text("type", 20), text("adjtype", 20), miles("adjamount"), number("adjnbr", 0, 4),
            each(logical, "post posted"), memo("comments"),
            key("postedto")}), // the year that holds its miles; a restored row may not say
    };
}
// clang-format on

} // namespace ordavo::schema

#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {
namespace {

std::vector<Field> routePoint() {
    return {key("tripid"),
            number("countx"), // the point's number in its trip, from 1
            text("cityx", 60),   text("statex", 2),    text("zipx", 10),     text("countyx", 40), text("namex", 60),
            text("gpslatx", 20), text("gpslongx", 20), number("locationidx")}; // the map's id of the place; 0 until it
                                                                               // is found
}

} // namespace

// clang-format off
Tables surveyTables() {
    return {
        // A surveyed trip.
        auditRows("if_mlsrv", {
            samplePeriod(), jurisdiction("jurisdict"), text("unitno", 10), key("truckkeyid"), fuelType("fueltype"),
            text("tripno", 20), date("tripqtr"), // tripqtr: the return period
            each(date, "tripdate tripenddate"), logical("trippermit"), memo("tripdesc"),
            each(miles, "milesrep milesaud"), // reported, audited
            text("deppoint", 20), text("arvpoint", 20), // departure, arrival
            each(miles, "begodom endodom priorodom"), // odometer; priorodom: at the end of the trip before
            miles("missm"), // elapsed: endodom - begodom
            miles("cummissm"), // running total of the jurisdictions' audited miles
            each(miles, "totgaps exgaps unexgaps"), // odometer gap before the trip: all, explained, unexplained
            logical("flreceipts"), // the jurisdiction miles came from a mileage report
            milesPerGallon("mpg"),
            logical("accmpg"), memo("drivinst"), // print the route detail; the route detail
            memo("routecodes"), memo("mapstore")}),

        // A trip's miles in one jurisdiction, with copies of the trip's fields.
        auditRows("if_missm", {
            key("tripkeyid"), text("jtripno", 20), text("junitno", 10), date("jtripdate"), text("jtripdesc", 100),
            date("jretperiod"), fuelType("jfueltype"), jurisdiction("jjurisdict"),
            each(miles, "jmilesrep jmilesaud jmilesmap"), // reported, audited, by the map
            miles("jmissmiles"), // audited less reported
            each(miles, "jexgaps junexgaps"),
            logical("jvalid"), // trip permit
            text("cattype", 30)}, // a `type` of `examsb`
            {"tripkeyid"}),

        // A road purchase.
        auditRows("if_fuelp", {
            key("tripkeyid"), date("retperiod"), fuelType("fueltype"), date("datepur"), text("unitno", 10),
            miles("odomread"), jurisdiction("jurisdict"), text("city", 40), text("zipcode", 10),
            text("name", 50), // the vendor
            text("documentno", 25),
            number("nogallons", 2), number("nogalaud", 2), // tax-paid gallons: reported, audited
            number("taxfreegal", 2), neverNegative(number("liters", 2)),
            number("pricepergallon", 3), // negative: the receipt's total, as a price above 10.00 is
            text("cattype", 30), // a `type` of `examsc`
            samplePeriod(), memo("fpcomments")},
            {"tripkeyid"}),

        // The balance of a bulk tank.
        auditRows("if_bulkf", {
            samplePeriod(), date("bfquarter"), text("taxfreeorpaid", 10), fuelType("fueltype"),
            each(gallons, "openinv bulkrecpts otherrecpt roadpurch"), // beginning inventory and receipts
            each(gallons, "bulkuserpt bulkadj bulkuseaud"), // bulk use: reported, adjusted by, audited
            each(gallons, "gals_sold nonhwy other_exmp closeinv gals_avail gals_used"),
            gallons("gals_gorl"), number("gain_loss", 2), // loss (negative: gain), in gallons and in percent
            each(gallons, "taxfreegal rdpurexpt"),
            text("tankid", 50), jurisdiction("bfjur"), date("purchasedate")}),

        // Miles per gallon of one unit, quarter and fuel type.
        auditRows("if_mpg", {
            text("unitno", 10), date("retperiod"), fuelType("fueltype"), samplePeriod(),
            miles("totmiles"), gallons("totfuel"), each(milesPerGallon, "mpg minmpg maxmpg"),
            logical("accmpg")}), // acceptable

        unstampedAuditRows("cvelmora", {routePoint()}, {"tripid"}),
        unstampedAuditRows("cvelmoragps", {routePoint()}),

        // The last imported GPS file; its fields are taken over by name.
        shared("gps", {
            text("unitno", 10), date("gpsdate"), text("gpstime", 8),
            number("latitude", 6, 3), number("longitude", 6, 3), number("odometer", 1),
            text("city", 40), jurisdiction("state"), text("zip", 10), key("taxpayerid"), key("tripid")}),
    };
}
// clang-format on

} // namespace ordavo::schema

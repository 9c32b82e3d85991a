#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {

// clang-format off
Tables referenceTables() {
    return {
        // The tax rates of one jurisdiction and fuel, in force up to `qtrenddt`.
        shared("iftataxes", {
            key("keyid"), text("stnm", 60), jurisdiction("stcd"), fuelType("fueltyp"), text("fueltypcd", 10),
            date("qtrenddt"), each(taxRate, "taxamt surtaxamt"),
            each(logical, "usdllr usgal")}, // in U.S. dollars, per U.S. gallon
            {"stcd, qtrenddt", "qtrenddt"}),

        // The clearinghouse's file as last imported, column by column.
        shared("clearinghouse_rates", {
            text("jurname", 254), text("c2", 20), // c2: the unit of the rates
            each(taxRate, "gasoline diesel gasohol propane naturalgas cng ethanol methanol e85 m85 a55")}),

        // The older rate table. "ng" is natural gas.
        shared("jurisdic", {
            jurisdiction("stcode"), text("stname", 40), date("quarter"), logical("ifta"), taxRate("intrate"),
            each(taxRate, "diesel_gal gas_gal gasohol propane ng_gal ng_therms"),
            each(taxRate, "diesel_gal_surtax gas_gal_surtax gasohol_surtax propane_surtax"),
            each(taxRate, "ng_gal_surtax ng_therms_surtax"), number("surtax", 5, 6)}),

        shared("states", {jurisdiction("stcode"), text("stname", 40), number("orderby", 0, 4)}), // orderby: in print
        shared("jurlist", {jurisdiction("stcd"), text("stnm", 60)}), // the clearinghouse's names
        shared("fueltype", {fuelType("fueltype")}),
        shared("county", {text("co_name", 30)}),
        shared("vendor", {text("vendorname", 50)}),
        shared("city", {text("cityname", 40)}),
        shared("taxtypes", {text("type", 20), text("code", 2)}),
        shared("audtype", {text("type", 30)}),
        shared("examsb", {text("type", 30)}), // categories of mileage adjustments
        shared("examsc", {text("type", 30)}), // categories of fuel adjustments
        shared("irpcode", {text("code", 2), text("description", 40)}), // mileage types

        // A vehicle's registration fee for four, three, two quarters and one.
        shared("irppenalty", {
            date("effdate"), number("grossweight", 0, 6), each(fee, "fullfee threeqtrs onehalf oneqtr")}),
    };
}
// clang-format on

} // namespace ordavo::schema

#include "ordavo/store/schema/definitions.h"

namespace ordavo::schema {
namespace {

Field cell(std::string name) {
    return text(std::move(name), 100);
}

} // namespace

// clang-format off
Tables downloadTables() {
    return {
        // The registration system's files as last read. The order of the fields is the order of the files' columns.
        // In the heading rows the columns hold other things than their names say.
        shared("qzifta", {
            cell("junk"), // the kind of row
            each(cell, "fueltype surchrg monthqz yearqz jurisdict"),
            taxRate("taxrate"), each(miles, "totmiles taxmiles"), gallons("paidgals"), money("tottaxpaid")}),

        shared("qzirp", {
            each(cell, "junk junk2"), // together they tell the kind of row
            each(cell, "irpaccnt regyearend jur"),
            miles("origmiles"), fee("origfees"), percentage("origpercent"), cell("type")}),

        shared("qztrucks", {
            each(cell, "regyear vin unit_no"), number("unladenwt", 0, 6),
            each(cell, "dateadded datedeleted fueltype vehicle_year vehicle_make"), number("axels", 0, 2),
            each(cell, "type vehicleowner apportionlicno")}),
    };
}
// clang-format on

} // namespace ordavo::schema

/*
 * Lists an audit's vehicles with marks for the years they were in the fleet, and builds the
 * headings for the columns of miles. listedYears picks up to three years, which vehiclesByYear
 * then takes to fill its three mark fields; an unused place holds 0 and gives a blank mark.
 */
#include "ordavo/reports/irp/vehicle_rows.h"

#include "ordavo/irp/periods.h"
#include "ordavo/reports/row_sets.h"
#include "ordavo/store/store.h"
#include "ordavo/store/views.h"

namespace ordavo::reports {
namespace {

// Whole years are compared, both ends included: a vehicle added in 2021 and deleted in 2023 is
// marked for 2021, 2022 and 2023.
const char* presenceMark(const Record& vehicle, int year, QDate today) {
    const QDate deleted = vehicle.date("datedeleted");
    const int lastYear = (deleted.isValid() ? deleted : today).year();
    return year != 0 && vehicle.date("dateadded").year() <= year && year <= lastYear ? "x" : "";
}

} // namespace

ListedYears listedYears(QDate begin, QDate end) {
    const int first = begin.year(), last = end.year();
    // A period from 2022 to 2024 gives all three years, one from 2022 to 2023 gives 2022, 2023 and
    // 0, and one within 2022 gives 2022, 0 and 0. From 2020 to 2024 only the two ends are listed.
    if (last == first + 2)
        return {first, first + 1, last};
    return {first, last == first ? 0 : last, 0};
}

Records vehiclesByYear(Store& store, const Context& context, const ListedYears& years, QDate today) {
    // distinct compares every loaded field, so a further field that differs between two entries of
    // a vehicle would list it twice.
    const Query vehicles =
        view("v_trucks", context).only({"taxpayerid",  "fleet_no",     "unit_no",  "vehicle_year", "vehicle_make",
                                        "vin",         "type",         "axels",    "taxcounty",    "unladenwt",
                                        "decgrosswt",  "deccombgw",    "fueltype", "purchasedate", "dateadded",
                                        "datedeleted", "vehicleowner", "irptruck", "audpenalty",   "audpercent",
                                        "audfullfee"});
    return extended(sorted(distinct(store.load(vehicles)), "fleet_no, unit_no"),
                    {field::text("cyr1", 1), field::text("cyr2", 1), field::text("cyr3", 1)}, [&](Record& vehicle) {
                        vehicle.set({{"cyr1", presenceMark(vehicle, years[0], today)},
                                     {"cyr2", presenceMark(vehicle, years[1], today)},
                                     {"cyr3", presenceMark(vehicle, years[2], today)}});
                    });
}

Records periodLabels(const QString& firstPeriod) {
    const QStringList captions = irp::periodCaptions(firstPeriod);
    std::vector<Field> fields;
    std::vector<Value> labels;
    for (int period = 0; period < irp::monthsInYear; ++period) {
        fields.push_back(field::memo(irp::periodField(period)));
        // If there are fewer captions than periods, the number of the period stands in. Labels and
        // fields are filled in step because they match by position.
        labels.emplace_back(captions.value(period, irp::periodNumbers()[period]));
    }
    return {Record(makeTable("alabel", std::move(fields)), std::move(labels), 0)};
}

} // namespace ordavo::reports

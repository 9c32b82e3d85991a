/*
 * Describes the workbooks that the survey's rows are exported to. Each function lists its columns
 * from left to right as heading, field and, where a number needs it, a mask, and passes them on
 * with a file name, titles and the rows. Three go out as listings and the MPG survey as a summary.
 * Nothing is sorted or filtered here, so the caller's selection and order decide what is written.
 */
#include "ordavo/survey/forms/sheets.h"

#include "ordavo/print/sheets/export.h"

namespace ordavo::survey {
namespace {

// For miles, odometer readings and fuel totals: up to nine digits, grouped by thousands and
// without decimals, as in 1,234,567.
constexpr auto whole = "999,999,999";

} // namespace

// Expects rows that describe whole trips. The fields are named by plain strings, which the
// compiler cannot check, so a field renamed in those rows must be renamed here too.
void tripinfo(WorkForm& form, const Records& trips) {
    const print::SheetColumns columns = {{"Unit No.", "unitno"},
                                         {"Fuel Type", "fueltype"},
                                         {"Trip No.", "tripno"},
                                         {"Return Period", "tripqtr"},
                                         {"Trip Date Beg", "tripdate"},
                                         {"Trip Date End", "tripenddate"},
                                         {"Miles Reported", "milesrep", whole},
                                         {"Miles Audited", "milesaud", whole},
                                         {"Beg Odom", "begodom", whole},
                                         {"End Odom", "endodom", whole}};
    print::exportListing(form, {"TripInfo.XLS", "Trip Info. for ", columns}, trips);
}

// Expects one row per jurisdiction of a trip, and most fields have other names than in `tripinfo`:
// the unit is `junitno` here and `unitno` there. Rows for one export therefore do not fit the
// other, though many headings are the same.
void tripdetail(WorkForm& form, const Records& jurisdictionRows) {
    const print::SheetColumns columns = {{"Fuel Type", "jfueltype"},
                                         {"Unit No.", "junitno"},
                                         {"Trip No.", "jtripno"},
                                         {"Trip Date", "jtripdate"},
                                         {"Return Period", "jretperiod"},
                                         {"Jur", "jjurisdict"},
                                         {"Miles Reported", "jmilesrep", whole},
                                         {"Miles Audited", "jmilesaud", whole},
                                         {"Miles Per Map", "jmilesmap", whole},
                                         {"Adjustment", "cattype"}};
    print::exportListing(form, {"TripDetail.XLS", "Trip Detail for ", columns}, jurisdictionRows);
}

// Gallons keep two decimals, so 1234.5 is written as 1,234.50, while miles are exported whole. The
// three places of the sample number are more than enough for the highest one that
// `limitSamplePeriod` lets through, 99.
void fuelpur(WorkForm& form, const Records& purchases) {
    const print::SheetColumns columns = {{"Sample No.", "sampleperiod", "999"},
                                         {"Fuel Type", "fueltype"},
                                         {"Return Period", "retperiod"},
                                         {"Purchase Date", "datepur"},
                                         {"Jur", "jurisdict"},
                                         {"Unit No.", "unitno"},
                                         {"Vendor Name", "name"},
                                         {"Document No.", "documentno"},
                                         {"City", "city"},
                                         {"Gals Audited", "nogalaud", "999,999.99"}};
    print::exportListing(form, {"FuelPur.XLS", "Fuel Info. for ", columns}, purchases);
}

// Expects rows already totalled by unit, with the MPG worked out, since nothing is calculated
// here. Unlike the three listings, this export gives a name without an extension and two title
// texts.
void excelmpgsurvey(WorkForm& form, const Records& units) {
    const print::SheetColumns columns = {{"Return Period", "retperiod", "digits"},
                                         {"Fuel Type", "fueltype"},
                                         {"Unit Number", "unitno"},
                                         {"Total Miles Audited", "totmiles", whole},
                                         {"Total Fuel Audited", "totfuel", whole},
                                         {"Audited MPG", "mpg", "99.99"},
                                         {"Acceptable", "accmpg"}};
    print::exportSummary(form, {"_mpgsurvey", "MPG Survey - All Units", "By Sample Period", columns}, units);
}

} // namespace ordavo::survey

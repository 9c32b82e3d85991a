/*
 * Exports the grids of the audited information to workbooks. Each function pairs the rows of the
 * cursor it is given with a list of headings, fields and masks, and hands both to exportSummary().
 * The trip and fuel sheets share factorColumns(), which frames their three differing columns with
 * the common ones.
 */
#include "ordavo/ifta/forms/audited/sheets.h"

#include "ordavo/ifta/error_factors.h"
#include "ordavo/print/sheets/export.h"
#include "ordavo/store/cursor.h"

namespace ordavo::ifta {
namespace {

// Masks with thousands separators are used for amounts; miles per gallon keeps two decimals.
constexpr auto wholeAmount = "999,999,999";
constexpr auto milesPerGallon = "999.99";

/// The columns of either kind of error factor; `sampled` are the fuel type and the reported and audited amounts.
print::SheetColumns factorColumns(const print::SheetColumns& sampled) {
    // The sampled columns go in the middle, so the sheet follows the order of the page: period,
    // jurisdiction, fuel type, amounts, factor, marks.
    print::SheetColumns columns = {{"Sample Period", "sampleperiod", "999"}, {"Jurisdiction", "jjurisdict"}};
    columns.insert(columns.end(), sampled.begin(), sampled.end());
    columns.push_back({"Error Factor", "errorfactor", "999.999999"});
    columns.push_back({"Applied", "postthis"});
    // Counts from 1, so the first flag becomes Quarter 1. Every flag gets a column, also those the
    // page hides because the audit period is shorter, and the headings are numbers instead of the
    // page's quarter labels.
    int quarter = 0;
    for (const std::string& flag : quarterFlags())
        columns.push_back({QString("Quarter %1").arg(++quarter), flag});
    return columns;
}

} // namespace

// Reads quarters, one row per return, unlike the two factor sheets. The override stands beside the
// audited figure, so both can be compared in the sheet.
void excelmpgadj(WorkForm& form, const Cursor& quarters) {
    const print::SheetColumns columns = {{"Fuel Type", "fueltype"},
                                         {"Return Period", "retperiod"},
                                         {"Reported MPG", "qavempg", milesPerGallon},
                                         {"Audited MPG", "aqavempg", milesPerGallon},
                                         {"MPG Override", "revmpg", milesPerGallon},
                                         {"Audited Penalty", "aqpenalty", "999,999.99"}};
    print::exportSummary(form, {"_mpg_adjustments", "MPG Adjustments", "By Return Period", columns}, quarters.rows());
}

// The fuel type is in jfueltype here but in fueltype on the fuel sheet, which is why that column
// is passed in and is not part of the common ones.
void exceltriperror(WorkForm& form, const Cursor& factors) {
    const print::SheetColumns columns = factorColumns({{"Fuel Type", "jfueltype"},
                                                       {"Reported Miles", "jmilesrep", wholeAmount},
                                                       {"Audited Miles", "jmilesaud", wholeAmount}});
    print::exportSummary(form, {"_trip_error_factor", "Trip Error Factors", "By Sample Period", columns},
                         factors.rows());
}

void excelfuelerror(WorkForm& form, const Cursor& factors) {
    const print::SheetColumns columns = factorColumns({{"Fuel Type", "fueltype"},
                                                       {"Reported Fuel", "jfuelrep", wholeAmount},
                                                       {"Audited Fuel", "jfuelaud", wholeAmount}});
    print::exportSummary(form, {"_fuel_error_factor", "Fuel Error Factors", "By Sample Period", columns},
                         factors.rows());
}

} // namespace ordavo::ifta

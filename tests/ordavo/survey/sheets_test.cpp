/*
 * Presses the Excel export buttons of the survey and IFTA forms and checks the workbooks they
 * write. A table of buttons drives two passes: the first clicks each button and collects the
 * expected file paths, and the second reads the files back. In between, all workbooks are
 * converted to text in one run. Both passes go through the table in the same order, which is what
 * pairs a converted file with its button.
 */
#include "ordavo/ifta/forms/register.h"
#include "ordavo/print/files.h"
#include "ordavo/sample/sample.h"
#include "ordavo/store/views.h"
#include "ordavo/survey/forms/register.h"
#include "tests/ordavo/print/fixtures.h"
#include "tests/ordavo/support/form_test.h"

namespace ordavo::survey {
namespace {

struct ExcelButton {
    // The page stays empty when the button can be reached without changing pages.
    QString form, page, caption;
    // The file name without its extension.
    QString workbook;
    const char* table;                ///< The sheet has a line for each of its rows,
    int firstRow;                     ///< from this one on.
    std::map<QString, QString> cells; ///< By address.
};

// Names starting with QZ_1 come from the id "QZ/1" set in the test, whose slash cannot stand in a
// file name; cell D4 keeps the slash.
const ExcelButton excelButtons[] = {
    {"if_mlsrv",
     "",
     "Export Trip Info. to Excel...",
     "QZ_1_TripInfo",
     "if_mlsrv",
     5,
     {{"A1", "Trip Info. for ACME"}, {"J3", "End Odom"}, {"J5", "1,234,567"}}},
    {"if_mlsrv",
     "",
     "Export Details Info. to Excel...",
     "QZ_1_TripDetail",
     "if_missm",
     5,
     {{"A1", "Trip Detail for ACME"}, {"A5", "Diesel"}}},
    {"if_roadp",
     "",
     "Export Fuel Info. to Excel...",
     "QZ_1_FuelPur",
     "if_fuelp",
     5,
     {{"A1", "Fuel Info. for ACME"}, {"A5", "1"}}},
    {"if_mpg",
     "",
     "Export to Excel...",
     "ACME_mpgsurvey",
     "if_mpg",
     10,
     {{"D2", "ACME"}, {"D3", "Sampleton, QZ"}, {"D4", "QZ/1"}, {"D6", "By Sample Period"}}},
    {"ifta2",
     "MPG Adjustment",
     "Export to Excel",
     "ACME_mpg_adjustments",
     "if_qtr",
     10,
     {{"D5", "MPG Adjustments"}, {"B10", "03/31/2023"}}},
    {"ifta2",
     "Trip Survey Error Factor Adj.",
     "Export to Excel",
     "ACME_trip_error_factor",
     "trip_error_factor",
     10,
     {{"D5", "Trip Error Factors"}, {"AA7", "Quarter 20"}, {"A9", ""}, {"A10", "1"}, {"AA10", "Yes"}}},
    {"ifta2",
     "Road Purchase Error Factor Adj.",
     "Export to Excel",
     "ACME_fuel_error_factor",
     "fuel_error_factor",
     10,
     {{"D5", "Fuel Error Factors"}, {"E7", "Audited Fuel"}, {"C10", "Diesel"}}},
};

// Reads the letters as a number in base 26 with A as 1, so "AA7" gives 1 * 26 + 1 = column 27 and
// then row 7. The address is taken by value because its letters are removed on the way. A row or
// column beyond the sheet gives an empty string.
QString cellAt(const QStringList& lines, QString address) {
    int column = 0;
    for (; address[0].isLetter(); address.remove(0, 1))
        column = column * 26 + address[0].unicode() - 'A' + 1;
    return lines.value(address.toInt() - 1).section(';', column - 1, column - 1);
}

using Sheets = FormTest;

TEST_F(Sheets, EveryExcelButtonWritesItsRowsForAnotherProgramToRead) {
    registerForms(workspace);
    ifta::registerForms(workspace);
    sample::addSampleAudit(store, context);
    store.update(view("v_taxpayer", context), {{"name", "ACME"}, {"fedid", "QZ/1"}});
    // Seven digits make the thousands separators visible in cell J5.
    store.update(view("v_if_mlsrv", context), {{"endodom", 1'234'567}});

    QStringList workbooks;
    for (const ExcelButton& button : excelButtons) {
        open(button.form, [&](Driver form) {
            if (!button.page.isEmpty())
                form.showPage(button.page);
            form.click(button.caption);
        });
        workbooks << QDir(paths.workbooks()).filePath(button.workbook + ".XLS");
    }
    // The question before an export is the one message allowed, so an error shown by a button
    // fails here.
    EXPECT_THAT(desktop.messages, testing::Each(testing::Truly([](const QString& message) {
                    return message.startsWith("Do you want to create an Excel Spreadsheet?");
                })));
    EXPECT_EQ(desktop.opened.size(), 3);

    // 59 is the character code of the semicolon, the separator that cellAt splits on.
    QStringList read = print::converted(workbooks, "csv:Text - txt - csv (StarCalc):59,,76", home);
    for (const ExcelButton& button : excelButtons) {
        SCOPED_TRACE(button.workbook.toStdString());
        // Trimming drops the final line break, which would otherwise count as one more row.
        const QStringList lines = QString(print::readFile(read.takeFirst())).trimmed().split('\n');
        // With a first row of 5, a sheet of 12 lines holds 12 - 5 + 1 = 8 rows.
        EXPECT_EQ(lines.size() - button.firstRow + 1, store.count(Query(button.table)));
        for (const auto& [address, text] : button.cells)
            EXPECT_EQ(cellAt(lines, address), text);
    }
}

} // namespace
} // namespace ordavo::survey

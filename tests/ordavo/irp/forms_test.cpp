/*
 * Drives the IRP forms as a user would, with keys, clicks and pasted text, and compares what they
 * show with what the database holds afterwards. Tests fill the store through the Registration
 * helpers or by typing, open a form by name and work it through a Driver. The handler for a window
 * that a click will open is handed to inNextWindow before that click. The fixture's desktop
 * collects the messages and notices and holds prepared answers and file names. Figures are
 * compared as text, so rounding and the number of decimals count.
 */
#include "ordavo/irp/forms/register.h"
#include "ordavo/ui/controls/entry_format.h"
#include "ordavo/ui/grid/grid.h"
#include "ordavo/ui/theme.h"
#include "tests/ordavo/irp/registration.h"
#include "tests/ordavo/support/text_recorder.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ordavo::irp {
namespace {

using testing::ElementsAre;

class IrpForms : public Registration {
protected:
    // The forms must be registered before a test body runs, since open finds them by name.
    IrpForms() { registerForms(workspace); }

    /// Closes the database file and opens it again, as a restart of the program does.
    void reopenStore() {
        // The old Store must be gone before the new one opens the same file. The new one is built
        // in the member's own storage, so a reference to store held elsewhere goes on naming a
        // live object.
        std::destroy_at(&store);
        std::construct_at(&store, paths.database());
    }
};

// Needs five entries in this order: jurisdiction, type, miles, percentage, fees. The percentage is
// typed like the rest, so the caller must work it out.
void enterLine(Driver form, const QStringList& line) {
    form.click("New");
    form.choose("jur", line[0]);
    form.choose("type", line[1]);
    form.enter("origmiles", line[2]);
    form.enter("origpercent", line[3]);
    form.enter("origfees", line[4]);
    form.click("Save");
}

TEST_F(IrpForms, AYearFromItsEntryToItsFees) {
    open("irp1", [&](Driver years) {
        years.click("New");
        // The tabs leave the first three fields. No tab stands between the two dates, because a
        // date field that is full moves on by itself.
        years.type("555\t1\t0\t0101200512312005");
        inNextWindow([](Driver lines) {
            // The A lines share 100,000 miles, so 50,000 miles make 50 percent. The E2 line is
            // measured against all 110,000 miles instead: 10,000 / 110,000 = 9.09091 percent.
            enterLine(lines, {"QZ", "A", "50000", "50", "1000"});
            enterLine(lines, {"TX", "A", "30000", "30", "900"});
            enterLine(lines, {"OK", "A", "20000", "20", "400"});
            enterLine(lines, {"NM", "E2", "10000", "9.09091", "200"});
            lines.click("Close");
        });
        years.click("Summary of Operations by Jurisdiction...");
        EXPECT_EQ(years.text("totalmiles"), "110,000");
        EXPECT_EQ(years.text("totalfees"), "2,500.00");
    });
    // Stored first, because its key links the row for TX to it.
    const Record trip = add("if_mlsrv", {{"sampleperiod", 1}});
    add("if_missm",
        {{"tripkeyid", trip.keyid()}, {"jjurisdict", "TX"}, {"jmilesrep", 1000}, {"jmilesaud", 1090}, {"jexgaps", 10}});

    open("irp2", [&](Driver form) {
        form.showPage("Compute Error Factor");
        form.click("Refresh from Trip Surveys");
        // The gap miles count as audited: (1090 + 10 - 1000) / 1000 = 0.1.
        EXPECT_THAT(form.column("errorfactor", "v_trip_error_fact"), ElementsAre("0.1000"));
        form.click("Transfer Error Factor to Audited Factor");
        // No factor is marked yet. Taking the message also removes it from the list, which must be
        // empty at the end of the test.
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("No Error Factors found to post!"));
        form.clickCell(0, "postthis", "v_trip_error_fact");
        form.click("Transfer Error Factor to Audited Factor");

        form.showPage("Compute Audited Miles");
        inNextWindow([](Driver worksheet) {
            worksheet.click("Move Original Miles to Audited Base");
            // Rows stand in order of jurisdiction, so row 1 is OK, whose audited miles become
            // 20,000 + 500 = 20,500.
            worksheet.enterCell(1, "aisolatedmiles", "500");
            worksheet.click("OK");
        });
        form.click("Update Audited Miles...");
        form.showPage("Compute Audited Fees");
        // Audited fees are the original fees scaled by the change in percentage. TX has 30,000 *
        // 1.1 = 33,000 of the 103,500 miles on A lines, which is 31.88406 percent, and 900 *
        // 31.88406 / 30 = 956.52, so 56.52 is due. The share of QZ falls from 50 to 48.30918
        // percent, so 1000 - 966.18 = 33.82 is refunded.
        EXPECT_THAT(form.column("feesdue", "v_ir_yrjr"), ElementsAre("0.00", "0.00", "0.00", "56.52"));
        EXPECT_THAT(form.column("refund", "v_ir_yrjr"), ElementsAre("6.17", "3.86", "33.82", "0.00"));
    });
    // Reading through a new Store proves that the figures reached the file and were not just held
    // by the form.
    reopenStore();
    EXPECT_THAT(stored("v_ir_yrjr", "audmiles"), ElementsAre("10000", "20500", "50000", "33000"));
    // NM is again measured against all miles, 10,000 / 113,500, and the other three against
    // 103,500.
    EXPECT_THAT(stored("v_ir_yrjr", "audpercent"), ElementsAre("8.81057", "19.80676", "48.30918", "31.88406"));
    EXPECT_THAT(stored("v_ir_yrjr", "audfees"), ElementsAre("193.83", "396.14", "966.18", "956.52"));
    EXPECT_THAT(stored("v_ir_yr", "atotalmiles"), ElementsAre("113500"));

    // Runs the worksheet with one rule and returns the audited fees in the order NM, OK, QZ, TX.
    // Both runs work on the same stored year, so the second starts from what the first left.
    const auto feesWith = [&](const QString& rule) {
        open("irpaudmilescalc", [&](Driver worksheet) {
            worksheet.click(rule);
            worksheet.click("OK");
        });
        return stored("v_ir_yrjr", "audfees").join(' ');
    };
    // Fees that had fallen go back to the original amount, while the increase for TX stands.
    EXPECT_EQ(feesWith("Deny all credits/refunds because of unacceptable records"), "200 400 1000 956.52");
    // QZ, the host here, is charged twice its original 1000. The others still get no refund.
    EXPECT_EQ(feesWith("Process 100% Assessment for Host State, no refunds for other states."), "200 400 2000 956.52");
    EXPECT_THAT(stored("v_taxpayer", "ror") + stored("v_taxpayer", "sba"), ElementsAre("Yes", "Yes"));
    EXPECT_THAT(desktop.messages, testing::IsEmpty());
}

TEST_F(IrpForms, VerifiedMilesAreTypedDownAColumnAndBecomeTheBase) {
    const Record year = addYear(2005);
    addLine(year, "OK", {{"p2", 1}});
    addLine(year, "TX");
    chooseYear(year, context);
    open("irp1b", [&](Driver form) {
        form.showPage("Verified Miles");
        form.clickCell(0, "p1", "verifiedmiles");
        // Tab goes down the column here, so 100 lands in the OK row and 200 in the TX row.
        form.type("100\t200\t");
        form.click("Save");
        form.click("New"); // On this page too it must lead to a line that can be saved.
        form.choose("jur", "KS");
        form.click("Save");
    });
    // The new KS line sorts first and has no miles. OK adds the 1 that it already had in p2 to the
    // typed 100.
    EXPECT_THAT(lineValues(year, "ptotal"), ElementsAre("0", "101", "200"));

    add("audtrackirp", {{"jur", "TX"}, {"licenseyear", "2005"}, {"adjamount", 30}, {"post", true}});
    open("irpaudmilescalc", [&](Driver form) {
        // Posting changes both the lines and the adjustment. If the lines cannot be written, the
        // adjustment must stay unposted, or its 30 miles would be lost to a second attempt.
        failWrites("ir_yrjr");
        form.click("Post Adjustments");
        allowWrites();
        EXPECT_THAT(stored("v_audtrackirp", "posted"), ElementsAre("No"));
        form.click("Post Adjustments");
        form.showPage("Verified Miles Worksheet... Move to Calculation");
        form.click("Move Verified to Calculation Form");
        form.showPage("Audited Miles Calculation Worksheet");
        form.click("Move Verified Miles to Audited Base");
        // TX has its 200 verified miles and the 30 posted ones.
        EXPECT_THAT(lineValues(year, "audmiles"), ElementsAre("0", "101", "230"));

        form.clickCell(2, "aisolatedmiles");
        form.click("Clear All Adjustments");
        EXPECT_THAT(stored("v_audtrackirp", "posted"), ElementsAre("No"));
        EXPECT_EQ(lineValues(year, "audmiles").last(), "230"); // Until the line is next computed.
        form.clickCell(2, "aisolatedmiles");
        // Leaving the row computes the line again, now without the 30 miles.
        form.press(Qt::Key_Up);
        EXPECT_EQ(lineValues(year, "audmiles").last(), "200");
    });
}

TEST_F(IrpForms, FactorsAreAppendedAndMarked) {
    addLine(addYear(2005), "TX");
    addYear(2006);
    open("irp2", [&](Driver form) {
        form.enter("audfees", "12");
        // Going to the other year is what stores the typed fee. No save button is clicked.
        form.clickCell(1, "irpaccnt", "v_ir_yr");
        EXPECT_THAT(valuesOf(store.load(Query("ir_yrjr")), "audfees"), ElementsAre("12"));

        const QString factors = "v_trip_error_fact";
        // Reads as one row of four marks only while the table holds a single factor, since stored
        // returns a value for every row.
        const auto marks = [&] {
            QStringList row;
            for (const FieldName field : {"postthis", "year1", "year2", "year3"})
                row += stored("v_trip_error_fact", field);
            return row.join(' ');
        };
        form.showPage("Compute Error Factor");
        form.grid(factors).setFocus();
        // The list is still empty, so Down starts its first row.
        form.press(Qt::Key_Down);
        form.enterCell(0, "jjurisdict", "tx", factors);
        EXPECT_THAT(stored("v_trip_error_fact", "jjurisdict"), ElementsAre("TX"));
        // Marking a year also marks the factor for posting. Taking away the only marked year
        // clears both again.
        form.clickCell(0, "year2", factors);
        EXPECT_EQ(marks(), "Yes No Yes No");
        form.clickCell(0, "year2", factors);
        EXPECT_EQ(marks(), "No No No No");
        // The heading switches the posting mark and all three years together, on at the first
        // click and off at the next.
        form.clickHeading("postthis", factors);
        EXPECT_EQ(marks(), "Yes Yes Yes Yes");
        form.clickHeading("postthis", factors);
        EXPECT_EQ(marks(), "No No No No");
        form.press(Qt::Key_Down); // A row in which nothing is typed is not kept.
        form.press(Qt::Key_Up);
        EXPECT_EQ(store.count(Query("trip_error_fact")), 1);
        // Closing the form on an untouched new row must drop that row too, as moving off it does.
        form.press(Qt::Key_Down);
        form.click("Close");
    });
    EXPECT_EQ(store.count(Query("trip_error_fact")), 1);
}

TEST_F(IrpForms, DeletingAYearTakesItsLinesAndAsksAboutTheVehicles) {
    addLine(addYear(2005), "TX");
    addLine(addYear(2006), "OK");
    add("trucks", {});
    open("irp1", [&](Driver form) {
        // Both answers serve the first Delete: Yes removes the year with its TX line, and No keeps
        // the vehicle. The second Delete is given no new answers and takes the vehicle as well.
        desktop.answers = {Answer::Yes, Answer::No};
        form.click("Delete");
        EXPECT_THAT(valuesOf(store.load(Query("ir_yrjr")), "jur"), ElementsAre("OK"));
        EXPECT_EQ(store.count(Query("trucks")), 1);
        form.click("Delete");
        EXPECT_EQ(store.count(Query("trucks")), 0);
    });
}

TEST_F(IrpForms, AVehicleIsAssessedChartedAndExported) {
    open("trucks", [&](Driver form) {
        form.click("New");
        // Only the unit number is typed. The owner and the fuel type checked below are values that
        // the form fills in itself.
        form.type("7\t\t\t\t\t\t\t\t");
        form.enter("audpercent", ".41234");
        form.enter("audquarters", "2");
        form.enter("audfullfee", "1200");
        form.click("Save");
        // The share that audpercent leaves is charged for two of four quarters: 1200 * (1 -
        // 0.41234) * 2 / 4 = 352.596, which is stored as 352.6.
        EXPECT_THAT(stored("v_trucks", "audpenalty"), ElementsAre("352.6"));
        EXPECT_THAT(stored("v_trucks", "vehicleowner") + stored("v_trucks", "fueltype"),
                    ElementsAre("Acme Freight", "Diesel"));
        form.click("Edit");
        form.enter("audquarters", "0");
        EXPECT_EQ(form.text("audpenalty"), "0.00");
        form.click("Save");

        // The monthly and the quarterly chart write to the same vehicle, and its total covers
        // both: 30 + 12 = 42.
        inNextWindow([](Driver chart) { chart.enterCell(0, "p12", "30"); });
        form.click("Vehicle Charting by Month");
        inNextWindow([](Driver chart) { chart.enterCell(0, "p1", "12"); });
        form.click("Vehicle Charting by QTR");
        EXPECT_THAT(stored("v_trucks", "ptotal"), ElementsAre("42"));

        // One path for each export, both without an extension. The question at the second export
        // names fleet.xls, so the extension is added before the form looks for an existing file.
        desktop.files = {home.filePath("fleet"), home.filePath("fleet")};
        form.click("Export Trucks Info. to Excel...");
        QFile fleet(home.filePath("fleet.xls"));
        // The length is given because the bytes contain zeros, at which a plain C string would
        // end.
        EXPECT_TRUE(fleet.open(QIODevice::ReadOnly) && fleet.read(4) == QByteArray("\x09\x00\x04\x00", 4))
            << "An Excel 2.0 worksheet begins with its BOF record.";
        form.click("Export Trucks Info. to Excel...");
        EXPECT_THAT(desktop.messages, ElementsAre("fleet.xls already exists. Replace it?"));
    });
}

TEST_F(IrpForms, NoCountWeightFeeFactorSampleOrReportedFigureTakesAMinus) {
    addLine(addYear(2005), "TX");
    add("trucks", {{"unit_no", "1"}});
    add("trip_error_fact", {{"sampleperiod", 1}, {"jjurisdict", "TX"}});
    open("irp1", [&](Driver years) {
        years.click("Edit");
        expectMinusRefused(years, {"totalmiles", "totalpercentage", "totalfees", "nopowerinfleet", "notrailersinfleet",
                                   "noauxaxlesinfleet", "totalvehiclesinfleet"});
        years.click("Undo");
        inNextWindow([&](Driver lines) {
            lines.click("Edit");
            expectMinusRefused(lines, {"origmiles", "origpercent", "origfees"});
            lines.click("Undo");
            lines.showPage("Verified Miles"); // Miles by period.
            // A pasted value arrives whole and not key by key, and it must be refused all the
            // same.
            lines.pasteCell(0, "p1", "-5");
            EXPECT_THAT(lines.column("p1"), ElementsAre("0"));
        });
        years.click("Summary of Operations by Jurisdiction...");
    });
    open("trucks", [&](Driver vehicles) {
        vehicles.click("Edit");
        expectMinusRefused(vehicles, {"unladenwt", "decgrosswt", "deccombgw", "axels", "audpercent", "audfullfee"});
        vehicles.click("Undo");
        inNextWindow([&](Driver chart) {
            chart.pasteCell(0, "p1", "-5");
            EXPECT_THAT(chart.column("p1"), ElementsAre("0"));
        });
        vehicles.click("Vehicle Charting by QTR");
    });
    open("irp2", [&](Driver form) {
        expectMinusRefused(form,
                           {"anopowerinfleet", "anotrailersinfleet", "anoauxaxlesinfleet", "atotalvehiclesinfleet"});
        form.showPage("Compute Error Factor");
        form.pasteCell(0, "sampleperiod", "-5", "v_trip_error_fact");
        EXPECT_THAT(form.column("sampleperiod", "v_trip_error_fact"), ElementsAre("1"));
    });
    EXPECT_THAT(desktop.notices, testing::Each(testing::Eq(EntryFormat::notNegative)));
    // One notice for each refused entry: 7 year fields, 3 line fields, 1 period cell, 6 vehicle
    // fields, 1 chart cell, 4 audited counts and 1 sample period. A field added to a list above
    // raises this number.
    EXPECT_EQ(desktop.notices.size(), 23);
    EXPECT_THAT(stored("v_trucks", "audfullfee") + stored("v_ir_yr", "totalmiles"), ElementsAre("0", "0"));
}

TEST_F(IrpForms, TheChartsTotalsAreBoxesOfTheOlderKindThatFollowOnRefresh) {
    add("trucks", {{"unit_no", "1"}, {"p1", 10}, {"ptotal", 10}});
    add("trucks", {{"unit_no", "2"}, {"p1", 5}, {"p2", 7}, {"ptotal", 12}});
    open("vehchart", [&](Driver form) {
        EXPECT_EQ(form.text("total_p1") + " " + form.text("total_p2") + " " + form.text("total_ptotal"), "15 7 22");
        form.enterCell(0, "p1", "100");
        // An edited cell does not move the totals. They follow only when the button is clicked.
        EXPECT_EQ(form.text("total_p1"), "15");
        form.click("Refresh Totals");
        // The first column gives 100 + 5 = 105, and the vehicle totals give 100 + 12 = 112.
        EXPECT_EQ(form.text("total_p1") + " " + form.text("total_ptotal"), "105 112");

        auto& box = *form.window().findChild<QLineEdit*>("total_p1");
        const auto colour = [](const QWidget& widget) { return widget.palette().color(QPalette::Base).rgb(); };
        box.setFocus(Qt::TabFocusReason);
        EXPECT_EQ(colour(box), colours::focus);
        // A plain QLineEdit selects its text when Tab brings the focus, and typing would then
        // replace it. This box must keep its text, so that digits are added to it.
        EXPECT_FALSE(box.hasSelectedText());
        form.type("1234");
        EXPECT_TRUE(box.hasFocus()) << "It moves on only when full.";
        // With 1234 and 567 behind the old 105 the box holds ten digits. That fills it and sends
        // the focus on.
        form.type("567");
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "total_p2");
        EXPECT_EQ(box.text(), "1,051,234,567") << "Typing goes on after the text that it had.";
        EXPECT_EQ(colour(box), colours::totals);
    });
}

/// The width in which a box shows its text without scrolling it.
int textRoom(const QLineEdit& box) {
    // QLineEdit keeps this horizontal margin to itself and has no public call for it, so the value
    // is repeated here.
    constexpr int innerMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    // initFrom leaves the frame width unset, and without it the style would not take the frame off
    // the rectangle.
    frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    const QRect contents = box.style()->subElementRect(QStyle::SE_LineEditContents, &frame, &box);
    return contents.marginsRemoved(box.textMargins()).width() - 2 * innerMargin;
}

TEST_F(IrpForms, TheQuarterlyTotalsShowTheLargestValueWhole) {
    // Each value fits a signed 32-bit integer, but the sum of four, 3,919,871,232, is past its
    // limit of 2,147,483,647. The total needs a wider type.
    for (const char* unit : {"1", "2", "3", "4"})
        add("trucks", {{"unit_no", unit}, {"p1", 979967808}, {"ptotal", 979967808}});
    open("vehchart", [&](Driver form) {
        EXPECT_EQ(form.text("total_p1"), "3,919,871,232");
        for (QLineEdit* box : form.window().findChildren<QLineEdit*>(QRegularExpression("^total_"))) {
            // Set by hand, because the stored vehicles do not give every box a value of this
            // length.
            box->setText("9,999,999,999");
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), textRoom(*box))
                << box->objectName().toStdString();
            EXPECT_EQ(box->height(), form.window().findChild<QLineEdit*>("total_p1")->height());
        }
        form.screenshot("vehchart_totals");
    });
}

TEST_F(IrpForms, AVehicleTotalTooWideForItsColumnShowsWhole) {
    add("trucks", {{"unit_no", "1"}, {"p1", 979967808}, {"p2", 979967808}, {"ptotal", 1959935616}});
    add("trucks", {{"unit_no", "2"},
                   {"p1", 979967808},
                   {"p2", 979967808},
                   {"p3", 979967808},
                   {"p4", 979967808},
                   {"ptotal", 3919871232}});
    open("vehchart", [&](Driver form) {
        auto& grid = *form.window().findChild<Grid*>();
        const int total = grid.columnOf("ptotal");
        // As narrow as it comes on a small screen.
        grid.setColumnWidth(total, grid.fontMetrics().horizontalAdvance("3,919,871,232"));
        QStringList shown;
        for (int row : {0, 1}) {
            const QModelIndex cell = grid.model()->index(row, total);
            QStyleOptionViewItem option;
            option.initFrom(&grid);
            option.font = grid.font();
            // initFrom puts in the rectangle of the whole grid, so it is replaced by that of the
            // cell, as a view does before it paints.
            option.rect = grid.visualRect(cell);
            TextRecorder recorder;
            QPainter painter(&recorder);
            painter.setFont(grid.font());
            // The delegate paints into a recorder, so a text that it cut short or elided would
            // appear that way in the comparison.
            grid.itemDelegateForIndex(cell)->paint(&painter, option, cell);
            painter.end();
            shown += recorder.texts();
        }
        EXPECT_THAT(shown, ElementsAre("1,959,935,616", "3,919,871,232"));
        form.screenshot("vehchart_wide_total");
    });
}

TEST_F(IrpForms, TheProfileIsStoredOnOpeningAndKeepsItsOwnAccount) {
    const Arguments account{{"gtmpirpaccnt", " 555"}};
    const auto changeAccountAnd = [](const QString& button) {
        return [button](Driver form) {
            form.enter("irpaccnt", "777");
            form.click(button);
        };
    };
    // Cancel drops the 777, yet a row is there: opening the form has already stored it, with the
    // blank before 555 removed.
    open("tpirp", changeAccountAnd("Cancel"), account);
    EXPECT_THAT(stored("v_taxpayer_irp", "irpaccnt") + stored("v_taxpayer_irp", "firstperiod"),
                ElementsAre("555", "Third Qtr"));
    open("tpirp", changeAccountAnd("Ok"), account);
    // The argument still says 555, but the account saved in the profile is the one shown.
    open(
        "tpirp", [](Driver form) { EXPECT_EQ(form.text("irpaccnt"), "777"); }, account);
}

TEST_F(IrpForms, ContactsAreAddedAndEdited) {
    open("contacts", [&](Driver list) {
        inNextWindow([](Driver form) {
            form.type("Nobody\t");
            // This contact must leave no row, since the comparison at the end allows only one
            // value for each field.
            form.click("Cancel");
        });
        list.click("New...");
        inNextWindow([&](Driver form) {
            form.type("Ada\t\t1234\t");
            EXPECT_THAT(desktop.takeMessages(), ElementsAre("SSN must be nine digits"));
            form.enter("ssn", "123456789");
            // Typing goes on in the address, where a line break is part of the text. A second
            // break on an empty line leads to the postal code and is not stored.
            form.type("1 Main St\nSuite 2\n\n00418");
            form.click("OK");
        });
        list.click("New...");
        list.enter("ctitle", "Owner");
        list.click("OK");
    });
    QStringList contact;
    for (const FieldName field : {"cname", "ctitle", "ssn", "caddress", "czip"})
        contact += stored("v_contacts", field);
    EXPECT_THAT(contact, ElementsAre("Ada", "Owner", "123456789", "1 Main St\nSuite 2", "00418"));
}

} // namespace
} // namespace ordavo::irp

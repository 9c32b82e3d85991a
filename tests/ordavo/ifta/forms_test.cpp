#include "ordavo/ifta/forms/register.h"
#include "ordavo/sample/sample.h"
#include "ordavo/ui/controls/entry_format.h"
#include "ordavo/ui/grid/grid.h"
#include "tests/ordavo/ifta/returns.h"
#include "tests/ordavo/support/form_test.h"
#include "tests/support/locations.h"

#include <QComboBox>
#include <QLabel>
#include <QWindow>

namespace ordavo::ifta {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const QString linesButton = "Summary of Operations by Jurisdiction...";
const QString computeButton = "Compute Taxes, Penalty, & Interest Due ...";
const QString processButton = "Process Interest & Penalty Computation";
const QString transferButton = "Transfer Error Factor to Audited Factor";

class IftaForms : public WithReturns<FormTest> {
protected:
    IftaForms() {
        registerForms(workspace);
        audit = addAudit();
    }

    /// Has the button open a window, in which `use` works.
    void visit(Driver form, const QString& button, const std::function<void(Driver)>& use) {
        inNextWindow(use);
        form.click(button);
    }

    // The button leads through two windows, first the one for the interest date and then the taxes
    // due, so two handlers are set, in the order in which the windows open.
    void compute(Driver form, const std::function<void(Driver)>& inTaxesDue) {
        inNextWindow([](Driver dates) {
            dates.enter("interest_todate", "12/15/2024");
            dates.click("OK");
        });
        visit(form, computeButton, inTaxesDue);
    }

    // Empty until the constructor's body adds the audit, after the forms are registered.
    std::optional<Record> audit;
};

// Follows one return from typing to assessment. 10,000 miles on 2000 gallons are 5 miles per
// gallon, so IL has 1200 taxable gallons less 1000 paid, times 0.30, which is 60. IN has 800 less
// 1000, times 0.16, or -32, and a surcharge of 800 * 0.11 = 88, together 56.
TEST_F(IftaForms, FromAReturnToItsAssessment) {
    addRate(q1, "IL", 0.30_d);
    addRate(q1, "IN", 0.16_d, 0.11_d);
    open("ifta1", [&](Driver form) {
        form.click("New");
        form.type("03312024\t10000\t2000\t");
        EXPECT_EQ(form.text("qavempg"), "5.00");
        visit(form, linesButton, [](Driver lines) {
            // The two tabs in a row leave the taxable miles as the form proposes them. The stored
            // taxes show that they equal the total miles.
            for (const char* keys : {"IL\t6000\t\t1000\t", "IN\t4000\t\t1000\t"}) {
                lines.click("New");
                lines.type(keys);
                lines.click("Save");
                QTest::qWait(QApplication::keyboardInputInterval()); // Else the list reads on: "ILIN".
            }
            lines.click("Recompute all jurisdictions for the quarter");
            EXPECT_EQ(lines.text("stname"), "Indiana");
            lines.screenshot("ifta1b");
            lines.click("Expand >");
            EXPECT_THAT(lines.column("txorcred"), ElementsAre("60.00", "56.00"));
            lines.screenshot("ifta1b-expanded");
        });
        // The return was stored before its lines were entered, so Undo does not take it back, as
        // the listings below show.
        form.click("Undo");
    });
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("Finished."));
    EXPECT_THAT(listed("v_if_qtr", {"retperiod", "fueltype"}), ElementsAre("03/31/2024 Diesel"));
    EXPECT_THAT(listed("v_if_jrtax", {"jurisdict", "tottaxpaid", "surtaxpaid"}), ElementsAre("IL 60 0", "IN -32 88"));

    open("ifta2", [&](Driver form) {
        form.showPage("Adjust by Range");
        form.enter("penrate", "10");
        form.showPage("Detail");
        // Replaces the 5 miles per gallon of the return with 4 for the audit, which raises the
        // taxable gallons of both lines.
        form.enter("revmpg", "4");
        visit(form, "Jur Tax. Miles", [](Driver miles) {
            miles.enterCell(0, "milesadj", "0.07");
            EXPECT_THAT(miles.column("ataxmiles").first(), "6,420");
        });
        compute(form, [&](Driver due) {
            due.click(processButton);
            EXPECT_EQ(due.text("text1"), "Finished...");
            const QStringList afterFirstRun = listed("v_if_jrtax", {"keyid", "totintrs", "ainterest", "asinterest"});
            // Processing again must replace the interest and not add to it, and must keep the same
            // rows.
            due.click(processButton);
            EXPECT_EQ(listed("v_if_jrtax", {"keyid", "totintrs", "ainterest", "asinterest"}), afterFirstRun);
            EXPECT_EQ(due.grid().totalText(due.grid().columnOf("auddue")), "153.50");
        });
        EXPECT_EQ(form.text("netroadtaxdue"), "121.50");
    });
    // At 4 miles per gallon IL owes (6420 / 4 - 1000) * 0.30 = 181.50, or 121.50 more than
    // reported. IN owes 0 instead of -32 and 110 surcharge instead of 88, so 54 more; that makes
    // 175.50. Eight months' interest is rounded by line and quarter: 3.65 + 1.62 + 6.08 + 2.70 =
    // 14.05. The penalty of 10% would be 17.55, so the minimum of 50 applies.
    EXPECT_THAT(listed("v_taxdue", {"ifroadtax", "ifinterest", "ifpenalty", "totaltaxassessed"}),
                ElementsAre("175.5 14.05 50 239.55"));
    EXPECT_THAT(desktop.messages, IsEmpty());

    // A restored audit comes without its totals row, and shows the assessment from its own row.
    for (const bool restored : {false, true}) {
        if (restored)
            store.remove(Query("taxdue"));
        open("iftaxdue", [](Driver due) {
            EXPECT_EQ(due.text("ifroadtax"), "175.50");
            EXPECT_EQ(due.text("totaltaxassessed"), "239.55");
        });
    }
}

TEST_F(IftaForms, LinesFollowTheirReturnAndTheirJurisdiction) {
    addRate(q1, "OR", 0.5_d);
    addRate(q1, "IN", 0.16_d);
    const Record quarter = addReturn(q1);
    for (const char* code : {"AL", "AR", "AZ", "CA"})
        addLine(quarter, code, {{"taxrate", 0.2_d}});
    open("ifta1", [&](Driver form) {
        visit(form, linesButton, [](Driver lines) {
            lines.choose("jurisdict", "IN"); // On the way through the list, and back to AL below.
            int row = 0;
            for (const char* code : {"AL", "OR", "KY", "IN"}) {
                lines.clickCell(row++, "jurisdict");
                lines.choose("jurisdict", code);
            }
            lines.click("Close");
        });
        // A new period and fuel on the return have to be carried over to its lines, which hold
        // copies of both. The rates on the lines stay as they were.
        form.click("Edit");
        form.enter("retperiod", "06/30/2024");
        form.choose("fueltype", "Propane");
        form.click("Save");
        EXPECT_THAT(listed("v_if_jrtax", {"jurisdict", "taxrate", "retperiod", "fueltype"}),
                    ElementsAre("AL 0.2 06/30/2024 Propane", "IN 0.16 06/30/2024 Propane", "KY 0 06/30/2024 Propane",
                                "OR 0 06/30/2024 Propane"));
        // Deleting the return takes its four lines with it.
        form.click("Delete");
    });
    EXPECT_EQ(store.count(Query("if_qtrjr")) + store.count(Query("if_qtr")), 0);
}

// The fuel factor is only looked at and the other two are typed. Five decimals are shown, and
// neither showing nor saving may cut a factor to fewer.
TEST_F(IftaForms, TheDetailPageKeepsEveryDigitOfAFactor) {
    addLine(addReturn(q1), "IL", {{"taxmiles", 1000}, {"fueladj", -0.0215_d}});
    open("ifta2", [&](Driver form) {
        form.showPage("Detail");
        EXPECT_EQ(form.text("fueladj"), "-0.02150");
        form.enter("milesadj", "0.0165");
        form.enter("mmileperc", "0.01234");
    });
    EXPECT_THAT(listed("v_if_jrtax", {"milesadj", "fueladj", "mmileperc"}), ElementsAre("0.0165 -0.0215 0.01234"));
}

// The entry form is opened with the detail form behind it, and posting must refresh the figures
// there. The 250 goes in before the factor: (1000 + 250) * 1.1 = 1375.
TEST_F(IftaForms, AnAdjustmentEnteredOverAnotherFormShowsThereOncePosted) {
    addLine(addReturn(q1), "IL", {{"taxmiles", 1000}, {"milesadj", 0.1_d}});
    open("ifta2", [&](Driver form) {
        inNextWindow([](Driver entry) {
            entry.type("03312024IL\tM\tC\t250\t ");
            entry.click("Save");
            // Saving moves the form on to adjustment 2, so the 900 entered next is an adjustment
            // of its own and does not overwrite the 250.
            EXPECT_EQ(entry.text("adjnbr") + entry.text("jurname"), "2Estravia");
            entry.enter("adjamount", "900");
            entry.click("Save");
            EXPECT_TRUE(entry.isEnabled("Add Jurisdiction..."));
            entry.click("Close");
        });
        workspace.open("audtrack1", &form.window());
        visit(form, "Post Adjustments...", [&](Driver list) {
            list.click("Post");
            // The second click finds the adjustment posted and leaves misobefore at 250.
            list.click("Post");
            // Without a column to sort by, this brings the message checked below. After the click
            // on the amounts it numbers the rows as sorted, the 900 before the 250.
            list.click("Reorder #");
            list.clickHeading("adjamount");
            list.click("Reorder #");
            list.click("Close");
        });
        EXPECT_THAT(form.column("misobefore"), ElementsAre("250"));
        EXPECT_THAT(form.column("ataxmiles"), ElementsAre("1,375"));
    });
    // The adjustment for IL was entered first and is now number 2. The one for XW stays unposted,
    // as the return has no line for it.
    EXPECT_THAT(listed("v_audtrack", {"adjnbr", "jur", "posted"}), ElementsAre("1 XW No", "2 IL Yes"));
    EXPECT_THAT(desktop.takeMessages(), ElementsAre("To reorder the adj. #, Click on any column heading except #."));

    context.clearAudit();
    // Both forms refuse to open without an audit. If the first did open, the second would not be
    // tried, and its message would be missing below.
    EXPECT_FALSE(workspace.open("audtrack1", nullptr) || workspace.open("audtrack2", nullptr));
    EXPECT_THAT(desktop.messages,
                ElementsAre("You have to select a taxpayer to use this.", "You must select a taxpayer to use this."));
}

TEST_F(IftaForms, TheAdjustmentFormsMayBeDraggedAndTheOthersStayWherePlaced) {
    for (const auto& [name, movable] : {std::pair{"audtrack1", true}, {"audtrack2", true}, {"ifta1", false}}) {
        open(name, [&](Driver form) {
            QWindow& window = *form.window().windowHandle();
            const QPoint placed = window.position();
            window.setPosition(placed + QPoint(100, 0)); // As a drag of the title bar moves it.
            // The position is read after a pause, because a window that must stay where it was
            // placed needs time to be put back there.
            QTest::qWait(100);
            EXPECT_EQ(window.position(), movable ? placed + QPoint(100, 0) : placed) << name;
        });
    }
}

// Goes through the pages that take adjustments and reads the store while the form is still open,
// so a figure that waited for the form to close would be noticed.
TEST_F(IftaForms, TypedAdjustmentsAreRecomputedAndStoredAtOnce) {
    const Record quarter = addReturn(q1);
    for (const char* code : {"IL", "IN"})
        addLine(quarter, code, {{"totmiles", 1000}, {"taxmiles", 1000}, {"paidgals", 200}});
    const auto figures = [&] { return listed("v_if_jrtax", {"ataxmiles", "atotmiles", "apaidgals"}); };
    open("ifta2", [&](Driver form) {
        form.clickCell(0, "misobefore");
        // Return moves down to the same column of the next line, so 100 goes to IL and -40 to IN.
        form.type("100\n-40\n");
        EXPECT_THAT(figures(), ElementsAre("1100 1100 200", "960 960 200"));
        visit(form, "Review Total Miles Information...", [](Driver review) { review.enterCell(1, "totmile2", "7"); });
        // Clears the typed 100 and -40 but not the 7 entered in the review, which counts in the
        // total miles alone; hence 1,007 for IN.
        form.click("Clear Isolated Adj");
        EXPECT_THAT(form.column("atotmiles"), ElementsAre("1,000", "1,007"));

        form.showPage("Adjust by Range");
        form.enter("missmileadj", "0.05");
        form.click("Update");
        form.showPage("Fuel Adjustment");
        form.enterCell(1, "audaddfuel", "-20");
        form.showPage("Detail");
        visit(form, "Jur Paid Fuel", [](Driver fuel) {
            fuel.enterCell(0, "fueladj", "-0.0267");
            EXPECT_THAT(fuel.column("apaidgals"), ElementsAre("194.66", "180.00"));
        });
        form.showPage("Audit Adjustments");
        // The name is chosen without an extension; the export adds .xls, as the last check shows.
        desktop.files = {home.filePath("fuel")};
        form.click("Export Fuel Adj. Info. to Excel...");
    });
    // 5% on 1000 miles is 50 for both lines, and IN has its 7 on top of that in the total. The
    // fuel is 200 * (1 - 0.0267) = 194.66 for IL and 200 - 20 = 180 for IN.
    EXPECT_THAT(figures(), ElementsAre("1050 1050 194.66", "1050 1057 180"));
    EXPECT_TRUE(QFile::exists(home.filePath("fuel.xls")));
}

TEST_F(IftaForms, TabGoesFromEntryCellToEntryCellAlongTheLines) {
    const Record quarter = addReturn(q1);
    for (const char* code : {"IL", "IN"})
        addLine(quarter, code, {{"taxmiles", 1000}, {"paidgals", 100}});
    open("ifta2", [&](Driver form) {
        form.showPage("Fuel Adjustment");
        form.clickCell(0, "fisobefore");
        // Tab passes over the columns that are merely shown: the 4 lands in audaddfuel of the same
        // line.
        form.type("3\t4\t");
        form.showPage("Detail");
        visit(form, "Jur Tax. Miles", [](Driver miles) {
            miles.clickCell(0, "milesadj");
            // The first three values fill the entry cells of the first line, and the Tab after the
            // third goes on to the second line. The focus therefore ends one cell past the 0.2.
            miles.type("0.1\t5\t0.01\t0.2\t");
            const Grid& lines = miles.grid();
            const auto focus = [&] { return std::pair(lines.currentIndex().row(), lines.currentIndex().column()); };
            EXPECT_EQ(focus(), std::pair(1, lines.columnOf("audaddmile")));
            // Going back twice crosses the line's beginning and arrives at the last entry cell of
            // the line above.
            miles.press(Qt::Key_Backtab, Qt::ShiftModifier);
            miles.press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(focus(), std::pair(0, lines.columnOf("mmileperc")));
        });
    });
    EXPECT_THAT(listed("v_if_jrtax", {"fisobefore", "audaddfuel", "milesadj", "audaddmile", "mmileperc"}),
                ElementsAre("3 4 0.1 5 0.01", "0 0 0.2 0 0"));
}

// Starts from cells that take no entry. Tab goes forward to the next entry cell of the same line.
// Shift+Tab from the jurisdiction finds no entry cell before it in its own line and goes to the
// last one of the line above.
TEST_F(IftaForms, TabFromAShownCellGoesOnToTheNextEntryCellOfItsLine) {
    const Record quarter = addReturn(q1);
    for (const char* code : {"IL", "IN"})
        addLine(quarter, code, {{"paidgals", 100}});
    open("ifta2", [&](Driver form) {
        form.showPage("Detail");
        visit(form, "Jur Paid Fuel", [](Driver fuel) {
            const Grid& lines = fuel.grid();
            const auto focus = [&] { return std::pair(lines.currentIndex().row(), lines.currentIndex().column()); };
            fuel.clickCell(0, "audfuel");
            fuel.press(Qt::Key_Tab);
            EXPECT_EQ(focus(), std::pair(0, lines.columnOf("audaddfuel")));
            fuel.type("7\t");
            fuel.clickCell(1, "jurisdict");
            fuel.press(Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_EQ(focus(), std::pair(0, lines.columnOf("audaddfuel")));
        });
    });
    EXPECT_THAT(listed("v_if_jrtax", {"audaddfuel"}), ElementsAre("7", "0"));
}

// The trips give 0.05 for sample 1 and (480 + 10 - 500) / 500 = -0.02 for sample 2, pooled 40 /
// 1500 = 0.0267. Only the line of the quarter still ticked may take it: 10,000 * 1.0267 = 10,267.
TEST_F(IftaForms, FactorsGoFromTheSurveysToTheTickedQuarter) {
    for (const QDate period : {q1, q2, q3})
        addLine(addReturn(period), "IL", {{"taxmiles", 10'000}});
    addTrip(1, "IL", 1000, 1050);
    addTrip(2, "IL", 500, 480, {{"jexgaps", 10}});
    open("ifta2", [&](Driver form) {
        form.showPage("Trip Survey Error Factor Adj.");
        form.click("Refresh from Trip Surveys");
        // Freshly made factor rows are not marked for posting, so this first transfer stops with a
        // message.
        form.click(transferButton);
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("No Error Factors found to post!"));
        const Grid& factors = form.grid();
        // The quarter columns are headed by year and quarter, here the second of 2024, and q3 is
        // hidden because the audit period ends before it.
        EXPECT_EQ(factors.columns()[factors.columnOf("q2")].heading, "242");
        EXPECT_TRUE(factors.isColumnHidden(factors.columnOf("q3")));

        form.clickHeading("postthis");
        form.clickHeading("q1"); // The first click ticks, the second clears.
        form.clickHeading("q1");
        form.click(transferButton);
        // The third row is the pooled one, which the transfer itself has made from the two
        // samples.
        EXPECT_THAT(form.column("errorfactor"), ElementsAre("0.05000", "-0.02000", "0.02670"));
        form.screenshot("ifta2-factors");
    });
    EXPECT_THAT(listed("v_if_jrtax", {"ataxmiles"}), ElementsAre("10000", "10267", "10000"));
}

// Both quarters report 1000 miles, but only the first gets an odometer total, so it is raised to
// 1200 and the second is named in a message and left alone.
TEST_F(IftaForms, OdometerTotalsCountAndAFailedRunIsNotFinished) {
    addLine(addReturn(q1), "IL", {{"totmiles", 1000}});
    addLine(addReturn(q2), "IL", {{"totmiles", 1000}});
    open("iftaxdue", [&](Driver form) {
        form.click("Adjust Qtr Reported & Audited - Odometer Readings are correct.  Replaces missing miles.");
        visit(form, "Add Odometer Values", [](Driver totals) {
            totals.enterCell(0, "qaudmiles", "1200");
            totals.click("OK");
        });
        const QStringList before = everythingStored();
        // The totals are written after the lines, so when that write fails, line changes already
        // made have to be undone. The form reports the failure once and does not show that it has
        // finished.
        failWrites("taxdue");
        form.click(processButton);
        allowWrites();
        EXPECT_EQ(everythingStored(), before);
        EXPECT_EQ(form.text("text1"), "");
        EXPECT_EQ(desktop.takeMessages().size(), 1);

        form.click(processButton);
    });
    // Holds the messages of the second run alone, because takeMessages removed the one about the
    // failure.
    EXPECT_THAT(desktop.messages, ElementsAre("No odometer totals exist for 06/30/2024  Diesel"));
    EXPECT_THAT(listed("v_if_jrtax", {"atotmiles"}), ElementsAre("1200", "1000"));
}

// A minus is refused both when typed and when pasted. A negative rate that is already stored can
// be seen but not confirmed: OK leaves the form open and puts the focus on that field, so that the
// user can correct it.
TEST_F(IftaForms, NeitherAnOdometerTotalNorARateOrMinimumPenaltyTakesAMinus) {
    addLine(addReturn(q1), "IL", {{"totmiles", 1000}});
    store.update(Query("stateinfo"), {{"irppenaltyrate", -10}}); // Stored before a rate was refused its sign.
    const QStringList before = everythingStored();
    open("iftaxdue", [&](Driver form) {
        visit(form, "Add Odometer Values", [](Driver totals) {
            totals.enterCell(0, "qaudmiles", "-");
            totals.pasteCell(0, "qaudmiles", "-5");
            EXPECT_THAT(totals.column("qaudmiles"), ElementsAre("0"));
            totals.click("OK");
        });
    });
    open("stateinfo", [&](Driver form) {
        form.enter("irppenaltyrate", "-");
        form.paste("irppenaltyrate", "-10");
        // The stored rate is still there because the refused entries replaced nothing.
        EXPECT_EQ(form.text("irppenaltyrate"), "-10.000");
        form.click("OK");
        EXPECT_TRUE(form.isOpen());
        EXPECT_EQ(form.window().focusWidget()->objectName(), "irppenaltyrate");
        EXPECT_EQ(everythingStored(), before);
        expectMinusRefused(
            form, {"iftainterestrate", "iftapenaltyrate", "iftaminpenalty", "irpinterestrate", "irpminpenalty"});
    });
    EXPECT_THAT(desktop.notices, testing::Each(testing::Eq(EntryFormat::notNegative)));
    EXPECT_EQ(desktop.notices.size(), 10);
    EXPECT_EQ(everythingStored(), before);
}

TEST_F(IftaForms, AnAdjustmentTakesACommaOnlyBetweenThousandsAndTheFlatPenaltyRateNoMinus) {
    addLine(addReturn(q1), "CO", {{"totmiles", 13145}, {"taxmiles", 13145}});
    open("ifta2", [&](Driver form) {
        // Read without its comma this would be 35, or 35 times the miles. The entry is refused
        // instead, and Escape brings back the old value, so the miles stay at 13,145.
        form.enterCell(0, "mmileperc", "0,35");
        form.screenshot("ifta2-comma");
        form.press(Qt::Key_Escape);
        EXPECT_THAT(form.column("ataxmiles"), ElementsAre("13,145"));
        EXPECT_THAT(listed("v_if_jrtax", {"mmileperc", "ataxmiles"}), ElementsAre("0 13145"));

        form.showPage("Adjust by Range");
        // Typed key by key, only the minus is refused and the 10 goes in. The pasted text below is
        // refused as a whole, and the field keeps what it had.
        form.enter("penrate", "-10");
        form.screenshot("ifta2-minus");
        EXPECT_EQ(form.text("penrate"), "10");
        form.paste("penrate", "-10");
        EXPECT_EQ(form.text("penrate"), "10");
    });
    EXPECT_THAT(desktop.notices,
                ElementsAre(EntryFormat::misplacedComma, EntryFormat::notNegative, EntryFormat::notNegative));
    EXPECT_EQ(desktop.beeps, 3);
}

TEST_F(IftaForms, TheInterestDateIsProposedAndStoredByOk) {
    // Closing the form without OK must not store the date it proposes. With OK it is stored, 60
    // days after the desktop's date.
    open("setint", [](Driver) {});
    EXPECT_FALSE(stored(*audit).date("interest_todate").isValid());
    open("setint", [](Driver form) { form.click("OK"); });
    EXPECT_EQ(stored(*audit).date("interest_todate"), desktop.date.addDays(60));
}

// Four files are offered in turn. The first two names do not tell which quarter the rates belong
// to, the third file breaks off in the middle of a rate, and the last is complete.
TEST_F(IftaForms, ImportedRatesCanBeLookedUp) {
    const QString sample = locations::source("samples/3Q2024.csv");
    QFile whole(sample), cut(home.filePath("3Q2024.csv"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly) && cut.open(QIODevice::WriteOnly));
    cut.write(whole.read(2000)); // inside a rate of GEORGIA
    // Closing writes the bytes to the disk, without which the import might find a shorter file.
    cut.close();
    open("iftaupnew", [&](Driver form) {
        desktop.files = {"rates.csv", "3Q.csv", cut.fileName(), sample};
        for (int file = 0; file < 3; ++file)
            form.click("Import CSV...");
        form.screenshot("iftaupnew-refused");
        // The cut file holds whole lines before the broken one, yet none of its rates may be
        // stored.
        EXPECT_EQ(store.count(Query("iftataxes")), 0);
        form.click("Import CSV...");
        form.screenshot("iftaupnew-done");
        form.window().resize(700, 400);
        form.window().close();
    });
    EXPECT_THAT(desktop.titles, ElementsAre(" ", "Bad Date", "Bad File", "Check footnotes"));
    EXPECT_THAT(desktop.messages[2].toStdString(),
                testing::AllOf(HasSubstr(cut.fileName().toStdString() + " cannot be imported: on line 18"),
                               testing::Not(HasSubstr("Method"))));
    // The size given to the window before it was closed is used again when the form is next
    // opened.
    open("iftaupnew", [](Driver form) { EXPECT_EQ(form.window().size(), QSize(700, 400)); });
    // Lists what a box offers, followed by its placeholder, which is how a date that is not among
    // the entries can still be shown.
    const auto entries = [](const Driver& form, const char* list) {
        const auto* box = form.window().findChild<QComboBox*>(list);
        QStringList texts;
        for (int entry = 0; entry < box->count(); ++entry)
            texts << box->itemText(entry);
        return texts << box->placeholderText();
    };
    open("iftataxrnew", [&](Driver form) {
        form.choose("gstcd", "IN");
        // Both dates are still the current day, which is no quarter's end, so there are no rates
        // to show yet.
        EXPECT_THAT(form.column("surtaxamt"), IsEmpty());
        for (const char* list : {"gbegdt", "genddt"}) // Today's date is shown, but only quarter ends are offered.
            EXPECT_THAT(entries(form, list), ElementsAre("09/30/2024", "12/15/2024"));
        form.choose("gbegdt", "09/30/2024");
        EXPECT_THAT(form.column("surtaxamt"), testing::Contains("0.1100").Times(10));
        form.choose("genddt", "09/30/2024");
    });
    open("iftataxrnew", [&](Driver form) {
        // The form remembers the dates chosen last time but not the jurisdiction, so the list
        // stays empty until IN is chosen again.
        EXPECT_THAT(form.column("surtaxamt"), IsEmpty());
        EXPECT_THAT(entries(form, "genddt"), ElementsAre("09/30/2024", ""));
        form.choose("gstcd", "IN");
        EXPECT_THAT(form.column("surtaxamt"), testing::Contains("0.1100").Times(10));
    });
}

TEST_F(IftaForms, AnUnknownJurisdictionOfTenMegabytesLeavesTheImportFormItsSize) {
    // Both names are 10,485,760 bytes long. The first has no place to break a line, which would
    // widen the window, and the second can be wrapped at its blanks, which would make it taller.
    for (const QByteArray& name : {QByteArray(10 << 20, 'X'), QByteArray("FAR ").repeated(10 << 18)}) {
        QFile rates(home.filePath("3Q2024.csv"));
        ASSERT_TRUE(rates.open(QIODevice::WriteOnly));
        rates.write("Jurisdiction,Unit,Gasoline,Special Diesel\r\n" + name + ",U.S.,$ 0.2750,$ 0.3150\r\n");
        rates.close();
        open("iftaupnew", [&](Driver form) {
            const QSize before = form.window().size();
            desktop.files = {rates.fileName()};
            form.click("Import CSV...");
            // The message need only begin with the name; its first 20 characters are enough to
            // recognize it.
            EXPECT_THAT(form.window().findChild<QLabel*>("outcome")->text().toStdString(),
                        HasSubstr("No jurisdiction is known by these names: " + name.left(20).toStdString()));
            EXPECT_EQ(form.window().size(), before);
            form.screenshot("iftaupnew-long-name");
        });
    }
}

// Opens the forms on a filled audit and turns every visible page, since merely showing a value
// must not round, recompute or store it.
TEST_F(IftaForms, LookingAtTheSampleAuditChangesNothing) {
    sample::addSampleAudit(store, context);
    const QStringList before = everythingStored();
    for (const QString name : {"ifta1", "audtrack1", "audtrack2", "ifta2", "totmiles", "stateinfo", "setint",
                               "iftaxdue", "iftataxrnew", "iftataxr"}) {
        open(name, [&](Driver form) {
            form.screenshot(name);
            for (const QTabWidget* pages : form.window().findChildren<QTabWidget*>()) {
                // Visibility is asked again before each page, because turning the pages of one tab
                // widget can hide another inside it. Counting down leaves the first page showing.
                for (int page = pages->count() - 1; page >= 0 && pages->isVisible(); --page) {
                    form.showPage(pages->tabText(page));
                    form.screenshot(name + '-' + pages->tabText(page).trimmed());
                }
            }
        });
    }
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_EQ(everythingStored(), before);
}

} // namespace
} // namespace ordavo::ifta

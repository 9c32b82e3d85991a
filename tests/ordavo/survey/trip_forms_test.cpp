/*
 * Drives the trip form, the miles window and the paste confirmation as a user would, then compares
 * the stored rows. What to do in a window is registered with inNextWindow before the action that
 * opens it, because the handler runs while that window is up. Reports arrive through the
 * application's clipboard, which the form watches with a timer. Trips, their jurisdiction rows and
 * the gaps on both are checked in the store, so a value that is right on the screen but not saved
 * still fails.
 */
#include "ordavo/ifta/forms/register.h"
#include "ordavo/survey/trip_miles.h"
#include "ordavo/ui/controls/entry_format.h"
#include "tests/ordavo/survey/reports.h"
#include "tests/ordavo/survey/survey_test.h"

#include <QClipboard>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTimer>

namespace ordavo::survey {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TripForms : public SurveyTest {
protected:
    // The clipboard belongs to the whole application, so a report left by an earlier test would be
    // taken as soon as a button is pressed.
    TripForms() { QApplication::clipboard()->clear(); }

    /// Copies a report as the auditor would in the other program, and confirms it when the form has noticed.
    void copyReport(Driver form, const QString& text) {
        QApplication::clipboard()->setText(text);
        // Registered before the timer is sped up, since the confirmation may open as soon as
        // events are processed.
        inNextWindow([](Driver paste) { paste.click("OK"); });
        auto* timer = form.window().findChild<QTimer*>("clipboard");
        const int interval = timer->interval();
        // The form's own timer is made to fire at once, so the wait for the clipboard check costs
        // no real time. The old interval is put back afterwards because the form stays in use.
        timer->setInterval(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.visits.empty(); }));
        timer->setInterval(interval);
    }
};

TEST_F(TripForms, TripsTypedWithTheKeyboardAloneGiveTheErrorFactor) {
    open("if_mlsrv", [&](Driver form) {
        // The outer part opens the miles window with Alt+L; the inner one runs inside it, types
        // one row on the other page and closes with Alt+C. The keys are captured by value for use
        // when the window comes up.
        const auto typeMiles = [&](const QString& keys) {
            inNextWindow([=](Driver miles) {
                miles.press(Qt::Key_Tab, Qt::ControlModifier);
                miles.type("\n" + keys + "\t\t\t\t");
                miles.screenshot("if_missm-detail");
                miles.type("\n");
                miles.press(Qt::Key_C, Qt::AltModifier);
                EXPECT_TRUE(QTest::qWaitFor([&] { return !miles.isOpen(); }));
            });
            form.press(Qt::Key_L, Qt::AltModifier);
            ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.visits.empty(); }));
        };
        const auto save = [&] {
            // Tabs until the focus is on Save, which proves that the button can be reached by
            // keyboard. The limit of 20 ends the search if the tab order never gets there.
            for (int stop = 0; stop < 20 && form.window().focusWidget()->property("text") != "Save"; ++stop)
                form.type("\t");
            form.type("\n");
        };
        // Dates move on by themselves; the last day is offered as the first.
        form.type("\n\t033120241\t02052024\t7\tA-1\tDallas\tWaco\t1000\t1500\t");
        form.screenshot("if_mlsrv-editing");
        save();
        typeMiles("TX\t480\t500");
        // The skipped fields rely on what a new trip takes over from the last one: the arrival
        // Waco becomes the departure, and the end reading 1500 becomes the start. The miles are
        // then 2050 - 1500 = 550.
        form.type("\n\t\t\t\t\t\tA-2\t\tAustin\t\t2050\t");
        save();
        typeMiles("TX\t520\t550");
    });
    EXPECT_THAT(desktop.messages, IsEmpty());
    EXPECT_THAT(stored("if_mlsrv", {"tripno", "tripenddate", "deppoint", "begodom", "missm", "milesrep", "milesaud"}),
                ElementsAre("A-1|02/05/2024|Dallas|1000|500|480|500", "A-2|02/05/2024|Waco|1500|550|520|550"));

    // Reported miles are 480 + 520 = 1000 and audited miles 500 + 550 = 1050, so the factor is 50
    // / 1000 = 0.05000.
    ifta::registerForms(workspace);
    open("ifta2", [](Driver form) {
        form.showPage("Trip Survey Error Factor Adj.");
        form.click("Refresh from Trip Surveys");
        EXPECT_THAT(form.column("errorfactor"), ElementsAre("0.05000"));
    });
}

TEST_F(TripForms, GapsAreMeasuredInOdometerOrderAndAgainstTheUnitsPreviousTrip) {
    // The trip with the highest readings of unit 7 is stored first, so measuring in stored order
    // would give wrong gaps. In odometer order it follows 100,400, and its gap is 50, of which 20
    // are explained and 30 are not. Unit 10 starts 50 miles further on but has no earlier trip of
    // its own.
    addTrip({{"begodom", 100'450}, {"endodom", 100'900}, {"exgaps", 20}, {"tripenddate", QDate(2024, 2, 9)}});
    addTrip({{"begodom", 99'500}, {"endodom", 99'900}});
    addTrip({{"begodom", 99'900}, {"endodom", 100'400}});
    addTrip({{"unitno", "10"}, {"begodom", 100'950}});
    open("if_mlsrv", [&](Driver form) {
        form.click("Recalc. Gaps");
        EXPECT_THAT(stored("if_mlsrv", {"totgaps", "unexgaps"}), ElementsAre("50|30", "0|0", "0|0", "0|0"));
        form.click("Prev");
        form.click("Edit");
        form.enter("tripdate", "02052024");
        // Moving the start to 100,425 leaves a gap of 25 after 100,400. With 20 explained, 5
        // remain, and the trip's miles become 100,900 - 100,425 = 475.
        form.enter("begodom", "100425");
        form.click("Save");
        form.showPage("List of Trips");
        // Readings sort as numbers. As text, "100,425" would come before "99,500".
        EXPECT_THAT(form.column("begodom"), ElementsAre("99,500", "99,900", "100,425", "100,950"));
        EXPECT_FALSE(form.isEnabled("New"));
    });
    EXPECT_EQ(stored("if_mlsrv", {"totgaps", "unexgaps", "missm", "tripenddate"}).first(), "25|5|475|02/09/2024");
}

TEST_F(TripForms, RowsFollowTheirTripOnlyWhenItIsStoredAndGoWithIt) {
    Record trip = addTrip({{"tripdesc", "Notes"}, {"drivinst", "I-35"}});
    replaceTripRows(store, trip, {{"TX", 100}}, MilesSource::TripMap);
    // The purchase points at the trip but is not part of it, so it must outlive the trip's
    // deletion.
    add("if_fuelp", {{"tripkeyid", trip.keyid()}});
    open("if_mlsrv", [&](Driver form) {
        form.click("Print Route Detail");
        // The second click must not append the route again.
        form.click("Print Route Detail");
        EXPECT_THAT(stored("if_mlsrv", {"tripdesc"}), ElementsAre("Notes\r\nI-35"));

        form.click("Edit");
        form.enter("unitno", "8");
        // The trip itself cannot be written now, so its rows must not move to unit 8 ahead of it.
        failWrites("if_mlsrv");
        form.click("Save");
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Failed to update table: Trigger failed."));
        EXPECT_THAT(stored("if_missm", {"junitno"}), ElementsAre("7"));
        allowWrites();
        // The form is still being edited after the failure and keeps the typed unit, so a second
        // Save is enough.
        form.click("Save");
        EXPECT_THAT(stored("if_missm", {"junitno"}), ElementsAre("8"));
        form.click("Delete");
    });
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(store.count(Query("if_mlsrv")) + store.count(Query("if_missm")), 0);
    EXPECT_EQ(store.count(Query("if_fuelp")), 1);
}

TEST_F(TripForms, TheNotesShowEachRouteStepOnOneLine) {
    addTrip({{"tripdesc", "Denver, CO  Omaha, NE"},
             {"drivinst", "N\t     0.0\tCO\tI-25            \tJct I-25 & I-76 in DENVER          \t     0.0\t0:00.0\r\n"
                          "E\t   183.8\tCO\tI-76            \tCO-NE BORDER                       \t   183.8\t3:03.8\r\n"
                          "E\t   355.0\tNE\tI-80            \tJct I-80 & Local                   \t   548.0\t9:08.0"}});
    open("if_mlsrv", [](Driver form) {
        form.click("Print Route Detail");
        form.showPage("Notes");
        form.screenshot("if_mlsrv-notes");
        const auto& notes = *form.window().findChild<QPlainTextEdit*>("tripdesc");
        // One line for the description and three for the route steps.
        ASSERT_EQ(notes.blockCount(), 4);
        // A block is one paragraph of the text, and its layout has more than one line when it
        // wraps. The padded columns of a step would wrap if they were wider than the notes field.
        for (QTextBlock step = notes.document()->begin(); step.isValid(); step = step.next())
            EXPECT_EQ(step.layout()->lineCount(), 1) << step.text().toStdString();
    });
}

TEST_F(TripForms, APastedReportReplacesTheRowsAndAddsMissingJurisdictionsOnce) {
    addTrip();
    // The tax rate for New Mexico diesel in this quarter, to be found when that jurisdiction is
    // added to the audit. Its fuel type is written in another case than the audit's.
    store.insert("iftataxes", {{"qtrenddt", quarter}, {"stcd", "NM"}, {"fueltyp", "Diesel"}, {"taxamt", 0.21_d}});
    QApplication::clipboard()->setText("earlier text");
    const QString detailOffer = "Return to PC*Miler for Detail Information?\r\n"
                                "(Press [F5] followed by Edit|Copy Report in PC*MILER)";
    open("if_mlsrv", [&](Driver form) {
        form.click("PC*Miler ...");
        // The audit lists Texas alone. New Mexico is therefore announced as an addition, while DC,
        // put in place of West Virginia, is announced as left out.
        copyReport(form, QString(pcMilerReport).replace("\tWV\t", "\tDC\t"));
        EXPECT_THAT(desktop.takeMessages(),
                    ElementsAre("NM will need to be added to Audit!", "DC will NOT be added to Audit!", detailOffer));
        // Taking the report gives the user's own clipboard text back.
        EXPECT_EQ(QApplication::clipboard()->text(), "earlier text");

        QApplication::clipboard()->setText(pcMilerReport); // Already there, it is taken at once.
        inNextWindow([](Driver paste) {
            paste.screenshot("clipboard");
            paste.click("OK");
        });
        form.click("PC*Miler ...");
        // New Mexico was added by the first paste and is not announced again.
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("WV will need to be added to Audit!", detailOffer));
        EXPECT_THAT(stored("if_missm", {"jjurisdict", "jmilesmap", "junitno"}),
                    ElementsAre("TX|1234|7", "NM|354|7", "WV|20|7"));

        const QStringList before = everythingStored();
        form.click("MileMaker...");
        // The text ends just before the line of West Virginia. The refusal must leave the rows of
        // the previous report untouched.
        copyReport(form, QString(mileMakerReport).section("WEST VIRGINIA\t", 0, 0));
        EXPECT_THAT(desktop.takeMessages().join("").toStdString(), HasSubstr("cut off"));
        EXPECT_EQ(everythingStored(), before);

        QApplication::clipboard()->setText(mileMakerReport); // Copied before the button is pressed.
        form.click("MileMaker...");
        copyReport(form, mileMakerReport);
        EXPECT_EQ(QApplication::clipboard()->text(), "");
        EXPECT_EQ(form.text("arvpoint"), "WESTON, WV");
    });
    EXPECT_THAT(stored("if_qtrjr", {"jurisdict", "fueltype", "taxrate"}),
                ElementsAre("TX|DIESEL|0", "NM|DIESEL|0.21", "WV|DIESEL|0"));
    // The MileMaker rows replace those of PC*Miler. Their miles count as audited, but the PC*Miler
    // column jmilesmap goes back to 0.
    EXPECT_THAT(stored("if_missm", {"jjurisdict", "jmilesaud", "jmilesmap"}),
                ElementsAre("TX|1234|0", "NM|354|0", "WV|20|0"));
}

TEST_F(TripForms, ThePasteConfirmationStandsEachHeadingOfTheStateTableOverItsColumn) {
    addTrip();
    // The heading line comes with or without a leading tab. Without it the titles sit one cell
    // further left than the figures, and the window has to make up for that.
    for (const char* heading : {"\tState\tTotal\tToll\tFree", "State\tTotal\tToll\tFree"}) {
        QApplication::clipboard()->setText(QString(pcMilerReport).replace("\tState\tTotal\tToll\tFree", heading));
        inNextWindow([&](Driver paste) {
            const auto& report = *paste.window().findChild<QPlainTextEdit*>();
            // Where a line's cell begins on the screen.
            const auto left = [&](const QString& line, int cell) {
                const QTextBlock block = report.document()->find(line).block();
                QTextCursor at(block);
                // Counts the characters of the cells before this one, plus the tab that ends them.
                // In "\tState\tTotal", cell 2 starts at 6 + 1 = 7.
                const int offset = cell > 0 ? int(block.text().section('\t', 0, cell - 1).size()) + 1 : 0;
                at.setPosition(block.position() + offset);
                return report.cursorRect(at).left();
            };
            // The title's own cell number depends on the leading tab, so it is looked up, while
            // the figures keep fixed cells. The search for "\ttx\t" finds TX because the
            // document's find ignores case by default.
            const QStringList titles = report.document()->find("Total\tToll").block().text().split('\t');
            for (const auto& [title, cell] : {std::pair{"State", 1}, {"Total", 2}, {"Toll", 3}, {"Free", 4}})
                EXPECT_EQ(left("Total\tToll", int(titles.indexOf(title))), left("\ttx\t", cell)) << heading << title;
            // Its cities are wider than a tab.
            for (const char* city : {"1\tDallas", "2\tSanta Fe"})
                EXPECT_EQ(left("Stop\tCity", 2), left(city, 2)) << city;
            paste.click("Cancel");
        });
        open("if_mlsrv", [](Driver form) { form.click("PC*Miler ..."); });
    }
}

TEST_F(TripForms, TheDetailReportIsTakenWhetherOrNotWeStartedTheProgram) {
    addTrip();
    // An empty path stands for a program that the form cannot start, and cat for one that it can.
    for (const QString& program : {QString(), QStandardPaths::findExecutable("cat")}) {
        store.update(Query("files").where("exe", "PC*Miler"), {{"path", program}});
        // The path at the end makes the text differ in each round, so the second cannot pass on
        // what the first stored.
        const QString detail = "Summary: State/Country\nTurn left\nDest: Charleston" + program;
        open("if_mlsrv", [&](Driver form) {
            form.click("PC*Miler ...");
            copyReport(form, pcMilerReport);
            copyReport(form, detail);
        });
        EXPECT_EQ(desktop.titles.last(), "Get Additional Info...");
        EXPECT_THAT(stored("if_mlsrv", {"drivinst"}), ElementsAre(detail));
    }
}

TEST_F(TripForms, TheTripsSumsFollowItsRowsButBrowsingLeavesTypedMiles) {
    // This trip has typed miles and no rows. Browsing to it must not replace 410 with the sum of
    // its rows, which would be 0.
    addTrip({{"milesrep", 410}});
    Record trip = addTrip({{"begodom", 1}, {"totgaps", 50}, {"unexgaps", 50}});
    replaceTripRows(store, trip, {{"TX", 100}, {"NM", 200}, {"AZ", 300}}, MilesSource::TripMap);
    inNextWindow([&](Driver miles) {
        miles.type("90\t180\n");
        miles.screenshot("if_missm");
        EXPECT_THAT(miles.column("jmissmiles"), ElementsAre("10", "20", "0"));
        miles.showPage("Trip Detail");
        // The trip follows the saved row, not the sum of the edits: the explained gap is 15 and
        // not 25, which leaves 50 - 15 = 35. Reported miles are 90 + 180 + 15 = 285. The 40 is
        // undone and counts nowhere.
        for (const auto& [gap, button] : {std::pair{"10", "Save"}, {"15", "Save"}, {"40", "Undo"}}) {
            miles.click("Edit");
            miles.enter("jexgaps", gap);
            miles.enter("jmilesrep", gap);
            miles.click(button);
        }
        EXPECT_EQ(stored("if_mlsrv", {"exgaps", "unexgaps", "milesrep"}).last(), "15|35|285");
        // Removing the row takes its 15 miles and its gap of 15 back out of the trip, leaving 270
        // and an unexplained gap of 50.
        miles.click("Delete");
        miles.showPage("List of Trips");
        miles.click("Apply Reported Miles to Audited");
        miles.click("Prev. Trip");
        // The first click reaches the other trip, and the second finds nothing before it.
        miles.click("Prev. Trip");
        EXPECT_THAT(desktop.notices, ElementsAre("Top of File"));
        miles.click("Close");
    });
    open("if_mlsrv", [](Driver form) { form.click("Trip Detail..."); });
    EXPECT_THAT(stored("if_mlsrv", {"milesrep", "milesaud", "exgaps", "unexgaps"}),
                ElementsAre("410|0|0|0", "270|270|0|50"));
}

TEST_F(TripForms, TabGoesDownTheMilesColumnWhetherARowIsTypedOrPassedOver) {
    Record trip = addTrip();
    replaceTripRows(store, trip, {{"TX", 100}, {"NM", 200}, {"AZ", 300}}, MilesSource::TripMap);
    inNextWindow([&](Driver miles) {
        miles.type("90\t");
        // New Mexico is passed over without typing. The next entry must land on Arizona, where 300
        // - 280 gives 20.
        miles.press(Qt::Key_Tab);
        miles.type("280\t");
        EXPECT_THAT(miles.column("jmissmiles"), ElementsAre("10", "0", "20"));
    });
    open("if_mlsrv", [](Driver form) { form.click("Trip Detail..."); });
}

TEST_F(TripForms, ARowMovesTheTripsExplainedGapByWhatItChangedAndATypedGapStays) {
    // The 20 explained here is typed on the trip itself and has no row behind it.
    Record trip = addTrip({{"tripno", "T-3"}, {"totgaps", 50}, {"exgaps", 20}, {"unexgaps", 30}});
    Record row = Store::create("if_missm", {{"jjurisdict", "TX"}, {"jmilesrep", 100}, {"jmilesaud", 100}});
    attachToTrip(row, trip);
    store.save(row);
    const auto gaps = [&] { return stored("if_mlsrv", {"totgaps", "exgaps", "unexgaps"}).first(); };
    inNextWindow([&](Driver miles) {
        miles.showPage("Trip Detail");
        miles.click("Edit");
        // Changing miles alone must not recompute the gap from the rows, which would turn the
        // typed 20 into 0.
        miles.enter("jmilesrep", "90");
        miles.click("Save");
        EXPECT_EQ(gaps(), "50|20|30");
        miles.click("Edit");
        miles.enter("jexgaps", "10");
        // Entering the same value twice must add 10 once, giving 20 + 10 = 30 and leaving 20
        // unexplained.
        miles.enter("jexgaps", "10");
        miles.click("Save");
        EXPECT_EQ(gaps(), "50|30|20");
        miles.click("Edit");
        miles.enter("jexgaps", "25");
        miles.click("Undo");
        EXPECT_EQ(gaps(), "50|30|20");
        miles.click("Close");
    });
    open("if_mlsrv", [](Driver form) { form.click("Trip Detail..."); });

    // A route replaces the rows and their gaps; the gap typed on the trip stays.
    trip = *store.first(Query("if_mlsrv"));
    replaceTripRows(store, trip, {{"TX", 120}}, MilesSource::TripMap);
    // The replacement adjusts the record in memory, and the check below reads the store. The row's
    // 10 leaves with the row, and the trip's 20 remains.
    store.save(trip);
    EXPECT_EQ(gaps(), "50|20|30");
}

TEST_F(TripForms, AnOdometerReadingIsNeverNegativeTypedPastedOrTakenFromTheLastTrip) {
    addTrip({{"begodom", 100}, {"endodom", -500}}); // Stored before a reading was refused its sign.
    const QStringList trips = stored("if_mlsrv", {"begodom", "endodom", "missm"});
    open("if_mlsrv", [&](Driver form) {
        form.click("New");
        // A new trip still takes over the last end reading, even a negative one, so the refusal
        // has to come at Save.
        EXPECT_EQ(form.text("begodom"), "-500");
        form.click("Save");
        // Undo still being enabled shows that the form has not left editing, and the focus points
        // at the reading to correct.
        EXPECT_TRUE(form.isEnabled("Undo"));
        EXPECT_EQ(form.window().focusWidget()->objectName(), "begodom");
        form.enter("begodom", "-");
        form.paste("endodom", "-1000");
        form.enter("endodom", "-");
        // A refused entry leaves the field as it was, so the start keeps -500 and the end keeps 0.
        EXPECT_EQ(form.text("begodom") + " " + form.text("endodom"), "-500 0");
        EXPECT_EQ(stored("if_mlsrv", {"begodom", "endodom", "missm"}), trips);
        form.click("Undo");
    });
    // One notice each for the Save, the minus typed in the start, the pasted -1000 and the minus
    // typed in the end.
    EXPECT_THAT(desktop.notices, ElementsAre(EntryFormat::notNegative, EntryFormat::notNegative,
                                             EntryFormat::notNegative, EntryFormat::notNegative));
    EXPECT_EQ(stored("if_mlsrv", {"begodom", "endodom", "missm"}), trips);
}

} // namespace
} // namespace ordavo::survey

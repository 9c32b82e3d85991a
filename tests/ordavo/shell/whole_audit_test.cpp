/*
 * Plays a whole audit through the real forms: rates and downloads in, returns recomputed, trips
 * and fuel surveyed, factors and an adjustment posted, tax and fees computed, papers and upload
 * files out. Each step is a member function that works on the rows its predecessors stored, so
 * their order matters, and take stops at the first failure. The audit is then backed up, restored
 * in a second installation, and its totals are checked there both as they arrived and after a new
 * computation.
 */
#include "ordavo/exchange/files.h"
#include "ordavo/store/views.h"
#include "ordavo/survey/forms/map/map_control.h"
#include "tests/ordavo/shell/shell_test.h"
#include "tests/ordavo/support/paper_tray.h"
#include "tests/ordavo/survey/survey_rows.h"
#include "tests/support/locations.h"

#include <QClipboard>

// One audit of the sample carrier, from an empty installation to its copy on another one. Every expected figure was
// worked out from the rules, apart from the program; the comments give the working.

namespace ordavo::shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The report that trip A-2 is surveyed from, with tabs between its columns. The states add up to
// the leg: 320 + 405 + 300 = 1,025.
constexpr auto mileageReport = "Summary: Fresno, CA to Moab, UT\r\n"
                               "Stop\tCity\tLeg Miles\r\n"
                               "1\tFresno, CA\t0\r\n"
                               "2\tMoab, UT\t1,025\r\n"
                               "\t\t\t\t\r\n"
                               "State/Country Summary\r\n"
                               "\tState\tTotal\tToll\tFree\r\n"
                               "\tCA\t320\t0\t320\r\n"
                               "\tNV\t405\t0\t405\r\n"
                               "\tUT\t300\t0\t300\r\n"
                               "\t\t\t\t\r\n"
                               "\tUS\t1,025\t0\t1,025\r\n"
                               "\tTOT\t1,025\t0\t1,025\r\n";

const QString transferButton = "Transfer Error Factor to Audited Factor";
const QString backupName = "FR_BKv4_Juniper Ridge Hauling_Auditor.zip";

// The steps take no arguments and return nothing, so that take can run them from a list of member
// pointers. Each step must take the messages that it expects, since take fails on any that are
// left over.
class WholeAudit : public ShellTest {
public:
    /// The sample downloads are of 2023, and a return period may be no more than ten years old.
    WholeAudit() { desktop.date = QDate(2023, 11, 1); }

    /// The file's name tells its quarter, the last that the sample carrier filed for.
    void importRates() {
        const QString rates = locations::source("samples/2Q2023.csv");
        choose("IFTA Update Table", [&](Driver form) { clickWithFile(form, "Import CSV...", rates); });
        EXPECT_THAT(desktop.titles, ElementsAre("Check footnotes"));
        // The title was checked above; the message itself is cleared here, or take would report it
        // as unexpected.
        desktop.takeMessages();
    }

    void takeInDownloads() {
        const QString samples = locations::source("samples/registration") + '/';
        choose("Download IFTA, IRP or Vehicles and Ouload IRP", [&](Driver form) {
            // Comes before the loads, so that all three files go to the same new taxpayer.
            form.click("New Taxpayer");
            clickWithFile(form, "Load IFTA Information", samples + "ifta.txt");
            clickWithFile(form, "Load IRP Information", samples + "irp.txt");
            clickWithFile(form, "Load Vehicle Information", samples + "vehicles.txt");
        });
        EXPECT_THAT(window.windowTitle().toStdString(), HasSubstr("Juniper Ridge Hauling"));
        // Unit numbers are texts: "0102" keeps its leading zero.
        EXPECT_THAT(rows("trucks", {"unit_no"}), UnorderedElementsAre("101", "0102"));
    }

    /// The download gave the audit period; the case number is the auditor's.
    void completeTheTaxpayer() {
        choose("taxpayer", [](Driver form) {
            EXPECT_EQ(form.text("audbegpd"), "01/01/2023");
            form.click("Edit");
            form.showPage("Reports Setup");
            form.showPage("Audit Jacket Questions");
            // The case number comes back as the name of the file C-17.xml in writeTheUploads.
            form.enter("otexplain", "C-17");
            form.click("Save");
            form.click("Close");
        });
    }

    /// At the reported 6.00 and 5.95 miles a gallon, the tax comes to what the carrier filed.
    void recomputeTheReturns() {
        choose("iftareported", [&](Driver form) {
            for (const char* move : {"Top", "Next"}) {
                // The form may open on the first quarter already, where Top is disabled and there
                // is nothing to move.
                if (form.isEnabled(move))
                    form.click(move);
                visit(form, "Summary of Operations by Jurisdiction...",
                      [](Driver lines) { lines.click("Recompute all jurisdictions for the quarter"); });
            }
        });
        // One message for each of the two quarters.
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Finished.", "Finished."));
        // Second quarter, California: 4,200 miles at 5.95 are 706 gallons, less 610 bought there,
        // at 0.33 a gallon: 31.68. Negative figures are credits, where more fuel was bought than
        // used: Nevada in the first quarter used 83 gallons for 100 bought, and 17 at 0.27 make
        // -4.59.
        EXPECT_THAT(rows("if_qtrjr", {"jurisdict", "tottaxpaid"}),
                    UnorderedElementsAre("CA|5.61", "NV|-4.59", "AZ|-5.72", "CA|31.68", "NV|-20.25"));
    }

    /// The map bears the driver out, so the reported miles are accepted: no later figure depends on the road data.
    void surveyATripOnTheMap() {
        // Points the entry for the map at the one that the build made, before the trip form asks
        // for it.
        store.update(Query("files").where("exe", "Velmora"), {{"path", locations::built("map")}});
        choose("trips", [&](Driver form) {
            enterTrip(form, "A-1", "05072023");
            form.click("Velmora ...");
            // The map opens in a window that is not modal, so it is looked up by name after the
            // click instead of being queued for.
            Driver map(activated(form, "velmoranew"));
            generateTrip(map, {"Reno, NV", "Sacramento, CA"});
            visit(map, "Close - To Details", [](Driver miles) {
                enterReportedMiles(miles, {{"NV", "15"}, {"CA", "120"}});
                // Copies the reported 15 and 120 over the map's own miles, which gives the 135
                // audited miles checked below.
                miles.click("Apply Reported Miles to Audited");
                miles.click("Close");
            });
        });
        // The map's distance depends on its road data and is checked to within 10 miles; the
        // audited miles can be checked exactly.
        EXPECT_NEAR(sum(store.load(Query("if_missm")), "jmilesmap").toDouble(), 132, 10);
        EXPECT_THAT(rows("if_mlsrv", {"deppoint", "arvpoint", "milesaud"}), ElementsAre("Reno|Sacramento|135"));
    }

    /// The carrier left Utah out of its return; the new line takes the imported rate.
    void surveyATripFromTheClipboard() {
        choose("trips", [&](Driver form) {
            enterTrip(form, "A-2", "05142023");
            // The clipboard must hold the report before the paste window opens, and the answer
            // below must be ready before the question is asked.
            QApplication::clipboard()->setText(mileageReport);
            desktop.answers = {Answer::No}; // The driving directions are not wanted.
            visit(form, "PC*Miler ...", [](Driver paste) { paste.click("OK"); });
            visit(form, "Trip Detail...", [](Driver miles) {
                // Utah gets no reported miles, though the pasted report has 300 there. That
                // difference is what postAnAdjustment makes good.
                enterReportedMiles(miles, {{"CA", "280"}, {"NV", "385"}});
                miles.click("Close");
            });
        });
        // The first message names the state that the return lacks; the text of the second is left
        // open.
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("UT will need to be added to Audit!", testing::_));
        EXPECT_THAT(rows("if_qtrjr", {"jurisdict", "taxrate"}), testing::Contains("UT|0.25"));
    }

    // Two receipts of 100 reported gallons each, of which the audit allows 100 and 80. Together
    // that is 180 for 200, the fuel factor of -0.1 that postFactors expects.
    void enterFuel() {
        choose("fuel", [](Driver form) {
            enterReceipt(form, "R1", "100", "100");
            enterReceipt(form, "R2", "100", "80");
        });
    }

    /// Miles: California 440 for 400, Nevada 420 for 400, Utah nothing reported. Gallons: California 180 for 200.
    void postFactors() {
        choose("iftaaudited", [](Driver form) {
            for (const auto& [page, refresh] :
                 {std::pair{"Trip Survey Error Factor Adj.", "Refresh from Trip Surveys"},
                  {"Road Purchase Error Factor Adj.", "Refresh from Road Purchase Surveys"}}) {
                // The two pages work alike, each refreshed from its own surveys. The factors are
                // marked for posting before the transfer, as the transfer takes over what is
                // marked.
                form.showPage(page);
                form.click(refresh);
                form.clickHeading("postthis");
                form.click(transferButton);
            }
        });
        EXPECT_THAT(desktop.takeMessages(), testing::Each("Press Yes to check all, No to Uncheck all or Cancel."));
        // Both trips count. California has 120 + 320 = 440 audited miles for 120 + 280 = 400
        // reported, hence 0.1; Nevada has 15 + 405 = 420 for 15 + 385 = 400, hence 0.05. The trips
        // are of the second quarter, yet the factors reach both quarters. Arizona was not surveyed
        // and stays at 0.
        EXPECT_THAT(rows("if_qtrjr", {"jurisdict", "milesadj", "fueladj"}),
                    UnorderedElementsAre("CA|0.1|-0.1", "NV|0.05|0", "AZ|0|0", "CA|0.1|-0.1", "NV|0.05|0", "UT|0|0"));
    }

    /// No factor can reach Utah's miles.
    void postAnAdjustment() {
        // Enters 300 miles for Utah with the hot key's form and then posts them from the list. A
        // factor multiplies reported miles, and Utah has none, so the miles have to be added as an
        // amount.
        choose("iftaaudited", [&](Driver form) {
            inNextWindow([](Driver entry) {
                entry.enter("retperiod", "06302023");
                entry.choose("jur", "UT");
                entry.choose("adjtype", "Miles");
                entry.enter("adjamount", "300");
                entry.click("Post After");
                entry.click("Save");
                entry.click("Close");
            });
            form.press(Qt::Key_F4);
            // The hot key's form may open after the key press has returned. Waiting here makes
            // sure that the queued lambda has been taken up before the next one is queued for the
            // list.
            ASSERT_TRUE(QTest::qWaitFor([&] { return desktop.visits.empty(); }));
            visit(form, "Post Adjustments...", [](Driver list) {
                list.click("Post");
                list.click("Close");
            });
        });
    }

    // Sets the penalty rate and the first quarter's mileage, then computes the tax with interest
    // up to 12/15/2023. It relies on the factors and the adjustment being posted already.
    void processTax() {
        choose("iftaaudited", [&](Driver form) {
            form.showPage("Adjust by Range");
            form.enter("penrate", "10");
            form.showPage("Detail");
            form.enter("revmpg", "5"); // For the first quarter.
            // Two lambdas are waiting when the button is clicked: this one for the date prompt,
            // and the one from visit for the form that does the computation.
            inNextWindow([](Driver dates) {
                dates.enter("interest_todate", "12152023");
                dates.click("OK");
            });
            visit(form, "Compute Taxes, Penalty, & Interest Due ...", [](Driver due) {
                due.click("Process Interest & Penalty Computation");
                EXPECT_EQ(due.text("text1"), "Finished...");
            });
        });
    }

    // The fee side of postFactors and processTax: the trip factors go to the audited factors
    // first, and the worksheet then moves the original miles to the audited base. In the other
    // order the miles would be worked out without the factors.
    void processFees() {
        choose("irpaudited", [&](Driver form) {
            form.showPage("Compute Error Factor");
            form.click("Refresh from Trip Surveys");
            form.clickHeading("postthis", "v_trip_error_fact");
            form.click(transferButton);
            form.showPage("Compute Audited Miles");
            visit(form, "Update Audited Miles...", [](Driver worksheet) {
                worksheet.click("Move Original Miles to Audited Base");
                worksheet.click("OK");
            });
        });
    }

    /// The first quarter is taxed at 5 miles a gallon, the second at 9,003 / 1,309. Interest is 3 % of what a
    /// jurisdiction is owed after the first and 5 % after the second, each in cents. The first, at 28.38, draws the
    /// minimum penalty.
    void expectTheTax() {
        // First quarter, California: 1,100 miles at 5 are 220 gallons, less 135 allowed, at 0.33:
        // 28.05, less the 5.61 paid: 22.44. The interest runs on the balance so far: 3 % of 22.44
        // is 0.67, and 5 % of 22.44 + 8.91 is 1.57. Nevada's balance after the second quarter is
        // 5.94 - 10.80, a credit, so it draws none.
        EXPECT_THAT(rows("if_qtrjr", {"jurisdict", "ataxmiles", "ataxgals", "apaidgals", "auddue", "ainterest"}),
                    UnorderedElementsAre("CA|1100|220|135|22.44|0.67", "NV|525|105|100|5.94|0.18",
                                         "AZ|1300|189|240|-7.54|0", "CA|4620|672|549|8.91|1.57",
                                         "NV|2783|405|520|-10.8|0", "UT|300|44|0|11|0.55"));
        // The tax due adds up to 29.95. With 2.97 interest and the 50 penalty that makes 82.92.
        EXPECT_THAT(rows("taxpayer", {"ainterest", "apenalty", "atotal"}), ElementsAre("2.97|50|82.92"));
    }

    /// Each share is of 21,355 miles, and each fee grows with its share: 1.57 more than the 2,259.00 paid.
    void expectTheFees() {
        // California has 11,440 of 21,355 miles, or 53.57059 %. The three fees add up to 2,260.57,
        // which is 1.57 above the 2,259.00 paid.
        EXPECT_THAT(
            rows("ir_yrjr", {"jur", "audmiles", "audpercent", "audfees"}),
            UnorderedElementsAre("AZ|3300|15.45306|386.33", "CA|11440|53.57059|1285.69", "NV|6615|30.97635|588.55"));
    }

    // Prints the papers of all three pages and looks for the totals of expectTheTax on them. The
    // tray is set up before the form opens, so that it receives every paper of the run.
    void printTheIftaFile() {
        const PaperTray tray(workspace);
        choose("iftareports", [&](Driver form) {
            form.click("Select All");
            form.showPage("End of Audit");
            form.click("Select All");
            form.showPage("Norvania");
            form.click("Penalty Summary");
            form.click("Audit Summary - Exhibit A");
            visit(form, "Print", acceptSamplePeriod);
        });
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("No records have an adjustment selection."));
        // The same two totals must stand on four papers: the tax of 29.95, and 82.92 with interest
        // and penalty.
        for (const char* layout : {"jacket", "thirtyda", "auditdat", "qz_iftaxdue"})
            EXPECT_THAT(printed(tray, layout),
                        testing::AllOf(HasSubstr("(credit) | $29.95"), HasSubstr("Balance due | $82.92")))
                << layout;
        EXPECT_THAT(printed(tray, "pensum"), HasSubstr("50.00"));
    }

    // Queues an answer for each range window before Print is clicked: one for the sample period,
    // one for the comparison and four for the billings. A paper more or less in the selection
    // changes these counts.
    void printTheIrpFile() {
        constexpr int comparisons = 1; // With the fuel tax returns, over the record year.
        constexpr int billings = 4;    // Of the registration year.
        const PaperTray tray(workspace);
        choose("irpreports", [&](Driver form) {
            for (const char* page : {"Pre-Audit", "Workpapers", "End of Audit"}) {
                form.showPage(page);
                form.click("Select All");
            }
            inNextWindow(acceptSamplePeriod);
            answerBasePeriod(comparisons, "07012022", "06302023");
            answerBasePeriod(billings, "01012024", "12312024");
            form.click("Print");
        });
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("You should run this report by one record year."));
        EXPECT_THAT(printed(tray, "irpnetting"), testing::AllOf(HasSubstr("1,285.69"), HasSubstr("1.57")));
        EXPECT_THAT(printed(tray, "qzirpinv1"), HasSubstr("Total due | $1.57"));
    }

    // Writes the audit out in both forms, a text file and an XML file, and checks them against the
    // miles and shares of expectTheFees.
    void writeTheUploads() {
        choose("Upload IRP", [](Driver form) { form.click("Process"); });
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("IRP Upload Text File is complete."));
        // A heading line, then one line for each jurisdiction with its audited miles and its share
        // to six places, so 53.57059 is written as 53.570590.
        EXPECT_THAT(exchange::readLines(home.filePath("QZ123456789.txt")).mid(0, 4),
                    ElementsAre(R"(40017,001,2024,"State Auditor")", R"("AZ","A",3300,15.453060)",
                                R"("CA","A",11440,53.570590)", R"("NV","A",6615,30.976350)"));
        choose("Download IFTA, IRP or Vehicles and Ouload IRP", [&](Driver form) {
            visit(form, "New March 2008 Outload - New IRP", [](Driver years) { years.click("OK"); });
        });
        EXPECT_THAT(exchange::readFile(home.filePath("C-17.xml")).toStdString(), HasSubstr("<MileageAmount>11440<"));
    }

    // The form is given a folder, not a file. It chooses the file's name itself, so the path
    // returned is put together from the name it is expected to use.
    QString backUp() {
        choose("backup", [&](Driver form) { clickWithFile(form, "Backup", paths.exports()); });
        return QDir(paths.exports()).filePath(backupName);
    }

    void restore(const QString& backup) {
        choose("restore", [&](Driver form) { clickWithFile(form, "Restore  -  Total", backup); });
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("Restore is complete."));
    }

    /// Takes the steps in turn, up to the first that fails or shows a message that it did not expect.
    void take(std::initializer_list<void (WholeAudit::*)()> steps) {
        for (const auto step : steps) {
            // Checked before each step, because a step works on rows that the earlier ones stored;
            // going on after a failure would bury its cause under others.
            if (HasFailure())
                return;
            (this->*step)();
            // Taking the messages also clears them, so a leftover is reported once, against the
            // step that caused it. The last window opened tells which step that was.
            EXPECT_THAT(desktop.takeMessages(), IsEmpty()) << "after " << qPrintable(desktop.windows.last());
        }
    }

private:
    // Shows the rows of the current audit as texts, with the fields joined by "|", such as
    // "CA|5.61". Most tables are compared without regard to order.
    QStringList rows(const char* table, std::initializer_list<FieldName> fields) {
        return survey::shown(store.load(ofAudit(table, context.gauditid)), fields);
    }

    // Queues `use` before the click, since a modal window would hold up the click until it is
    // closed.
    void visit(Driver form, const QString& button, const std::function<void(Driver)>& use) {
        inNextWindow(use);
        form.click(button);
    }

    // Sets the answer to the file dialog before the click that asks for it. A folder is passed in
    // the same way.
    void clickWithFile(Driver form, const QString& button, const QString& file) {
        desktop.files = {file};
        form.click(button);
    }

    /// A part of a window that is not modal, with the keyboard given to that window.
    static QWidget& activated(Driver owner, const QString& name) {
        QWidget* part = owner.window().findChild<QWidget*>(name);
        // Throwing ends the step with the missing name, where a null pointer would crash the whole
        // run.
        if (!part)
            throw std::runtime_error("There is no " + name.toStdString());
        activate(*part->window());
        return *part;
    }

    // Enters a trip of the second quarter in sample period 1, for a unit that came with the
    // downloads. The reports later ask for that same sample period.
    static void enterTrip(Driver form, const QString& number, const QString& date) {
        form.click("New");
        form.enter("tripqtr", "06302023");
        form.enter("sampleperiod", "1");
        form.enter("tripdate", date);
        form.enter("unitno", "101");
        form.enter("tripno", number);
        form.click("Save");
    }

    void generateTrip(Driver map, const QStringList& places) {
        // The cast is to a reference, so a widget of another type throws instead of giving null.
        auto& control = dynamic_cast<survey::MapControl&>(activated(map, "velmora81"));
        map.click("Create or Generate Trip...");
        Driver create(activated(map, "frmCreateTrip"));
        for (const QString& place : places) {
            // A place with several matches opens a list, where Enter takes the current one. The
            // lambda is queued just for such places; otherwise it would wait and be used up by
            // some later window.
            if (control.search(place).size() > 1)
                inNextWindow([](Driver hits) { hits.type("\n"); });
            create.type(place + '\n');
        }
        create.click("Generate Trip");
    }

    static void enterReportedMiles(Driver miles, const std::map<QString, QString>& byJurisdiction) {
        // The row is looked up by its code, so the order of the rows in the form does not matter.
        for (const auto& [code, reported] : byJurisdiction)
            miles.enterCell(miles.column("jjurisdict").indexOf(code), "jmilesrep", reported);
    }

    // `reported` is what the carrier claimed and `audited` what the audit allows; the difference
    // is what makes up the fuel factor.
    static void enterReceipt(Driver form, const QString& number, const QString& reported, const QString& audited) {
        form.click("New");
        form.enter("zipcode", "95814"); // Sacramento.
        form.enter("sampleperiod", "1");
        form.enter("retperiod", "06302023");
        form.enter("datepur", "05072023");
        form.enter("unitno", "101");
        form.enter("documentno", number);
        form.enter("nogallons", reported);
        form.enter("nogalaud", audited);
        form.click("Save");
    }

    // Has the signature that visit and inNextWindow take, so it is passed to them by name. Period
    // 1 is the one that the trips and receipts were entered under.
    static void acceptSamplePeriod(Driver range) {
        range.enter("gspbegin", "1");
        range.enter("gspend", "1");
        range.click("OK");
    }

    void answerBasePeriod(int times, const QString& begin, const QString& end) {
        for (int paper = 0; paper < times; ++paper) {
            // Captures by value: the lambda runs when a window opens, after this function has
            // returned and its references are gone.
            inNextWindow([=](Driver range) {
                range.enter("gperiodbeg", begin);
                range.enter("gperiodend", end);
                range.click("OK");
            });
        }
    }

    // Gives the text of the first paper with this layout, whatever the case of its name. A paper
    // that was not printed gives an empty text, so the caller's HasSubstr fails with a readable
    // message.
    static std::string printed(const PaperTray& tray, const QString& layout) {
        const auto paper = std::ranges::find_if(tray.papers, [&](const print::Paper& candidate) {
            return candidate.name().compare(layout, Qt::CaseInsensitive) == 0;
        });
        return paper == tray.papers.end() ? std::string() : paper->text().toStdString();
    }
};

/// Another machine, with a database and a main window of its own.
class SecondInstallation : public WholeAudit {
    // The body is pure virtual in GoogleTest's base class. An empty one lets the test below create
    // this fixture as a plain object.
    void TestBody() override {}
};

TEST_F(WholeAudit, FromTheDownloadsToTheSameTotalsOnASecondInstallation) {
    take({&WholeAudit::importRates, &WholeAudit::takeInDownloads, &WholeAudit::completeTheTaxpayer,
          &WholeAudit::recomputeTheReturns, &WholeAudit::surveyATripOnTheMap, &WholeAudit::surveyATripFromTheClipboard,
          &WholeAudit::enterFuel, &WholeAudit::postFactors, &WholeAudit::postAnAdjustment, &WholeAudit::processTax,
          &WholeAudit::processFees, &WholeAudit::expectTheTax, &WholeAudit::expectTheFees,
          &WholeAudit::printTheIftaFile, &WholeAudit::printTheIrpFile, &WholeAudit::writeTheUploads});
    // A backup of a half-finished audit would lead to misleading failures in the second
    // installation.
    ASSERT_FALSE(HasFailure());
    const QString backup = backUp();

    // The totals arrive with the backup, and the surveys and returns that came with them give the same totals anew.
    SecondInstallation second;
    second.restore(backup);
    // The checks and papers come first, while the totals are still those of the backup. Posting
    // and processing then work them out again, and the same checks follow. The adjustment is not
    // entered again: Utah's 300 miles must have come with the backup.
    second.take({&WholeAudit::expectTheTax, &WholeAudit::expectTheFees, &WholeAudit::printTheIftaFile,
                 &WholeAudit::printTheIrpFile, &WholeAudit::postFactors, &WholeAudit::processTax,
                 &WholeAudit::processFees, &WholeAudit::expectTheTax, &WholeAudit::expectTheFees});
}

} // namespace
} // namespace ordavo::shell

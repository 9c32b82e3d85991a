#include "ordavo/core/error.h"
#include "ordavo/print/files.h"
#include "ordavo/print/markup/markup.h"
#include "ordavo/print/markup/sources.h"
#include "ordavo/print/outlet.h"
#include "ordavo/print/preview/print_preview.h"
#include "ordavo/print/print_report.h"
#include "ordavo/print/sheets/export.h"
#include "ordavo/print/word_report.h"
#include "tests/ordavo/print/fixtures.h"
#include "tests/ordavo/support/form_test.h"
#include "tests/ordavo/support/paper_tray.h"
#include "tests/support/full_disk.h"

#include <QAbstractSpinBox>
#include <QPrintDialog>
#include <QPrinter>

namespace ordavo::print {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::Eq;
using testing::HasSubstr;

// A form with one audit. Its name, A/B, cannot be part of a file name as it stands, and its fedid,
// 12, begins the name of an exported listing.
class Printing : public FormTest {
protected:
    Printing() { addAudit({{"name", "A/B"}, {"fedid", "12"}}); }
    // The folder of sources is set for the whole program, not for one fixture, and the shipped
    // folder is removed with this object, so later tests need the built-in one back.
    ~Printing() override { sources::readFrom(":/data"); }

    /// Stands in for the sources that come with the program.
    void ship(const QString& fileName, const QByteArray& source) {
        // Shipping the same file name again replaces the source, as a newer program would.
        writeFile(shipped.filePath(fileName), source);
        sources::readFrom(shipped.path());
    }

    QTemporaryDir shipped;
    WorkForm form{{workspace}, "Host"};
};

TEST_F(Printing, AStoredLayoutFollowsTheProgramUntilItIsEdited) {
    PaperTray tray(workspace);
    // Prints by the name JACKET, though the file is Jacket.layout, and returns the latest paper.
    // An orientation given here goes before the layout's own: 0 turns @landscape off.
    const auto printed = [&](std::optional<int> orientation = {}) {
        EXPECT_TRUE(PrintReport(form).printreport("JACKET", Output::Printer, {}, orientation));
        return tray.papers.back();
    };
    ship("Jacket.layout", "@stored\n@landscape\none");
    EXPECT_TRUE(printed().isLandscape());
    EXPECT_FALSE(printed(0).isLandscape());
    ship("Jacket.layout", "@stored\ntwo");
    EXPECT_EQ(printed().text(), "two\n");
    // Stands for an edit by the agency. Before it the stored layout follows the shipped one from
    // "one" to "two"; after it the shipped "three" is passed over.
    store.update(Query("reports").where("objtype", 9), {{"expr", "the agency's"}});
    ship("Jacket.layout", "@stored\nthree");
    EXPECT_EQ(printed().text(), "the agency's\n");
    // Three shipped versions and four printings leave two rows, so a newer version does not add a
    // row of its own.
    EXPECT_EQ(store.count(Query("reports")), 2);
}

TEST_F(Printing, EachFailureIsNamedAndEndsNothing) {
    // The layout reads a name that has no value. printreport says that it cannot be found, while
    // printFile gets as far as its line.
    ship("bad.layout", "{nothing}");
    EXPECT_FALSE(PrintReport(form).printreport("bad", Output::Preview, {}));
    EXPECT_FALSE(PrintReport(form).printFile("bad", Output::Preview, {}));
    EXPECT_FALSE(WordReport(form).printreport(WordState::Make, "none.dot", dataOf(form)));
    // With the folder of workbooks gone, the export has nowhere to write.
    QDir().rmdir(paths.workbooks());
    EXPECT_FALSE(exportSummary(form, {"_x", "Penalties"}, {}));
    // Asserted, not just expected, because the checks after it index the list.
    ASSERT_EQ(desktop.messages.size(), 4);
    EXPECT_EQ(desktop.messages[0], "The report cound not be found");
    EXPECT_TRUE(desktop.messages[1].contains("bad, line 1"));
    EXPECT_EQ(desktop.messages[2], "Failed to process NONE.DOT");
    EXPECT_TRUE(desktop.messages[3].startsWith("Penalties could not"));
    EXPECT_TRUE(desktop.windows.isEmpty() && desktop.notices.isEmpty());
}

TEST_F(Printing, ThePreviewShowsAListAndSavesIt) {
    // The amounts run from 1001 to 1070 and add up to 70,000 + 2,485 = 72,485. The other audit's
    // row would make that 77,485 if it got into the list.
    for (int number = 1; number <= 70; ++number)
        store.insert("audtrack", {{"taxpayerid", context.gauditid}, {"adjnbr", number}, {"adjamount", 1000 + number}});
    store.insert("audtrack", {{"taxpayerid", "another"}, {"adjamount", 5000}});
    desktop.files = {home.filePath("list.pdf")};
    inNextWindow([](Driver window) {
        window.screenshot("printpreview");
        window.click("Last");
        EXPECT_EQ(window.window().findChild<QAbstractSpinBox*>()->text(), "Page 3 of 3");
        window.click("Save as PDF...");
    });
    EXPECT_TRUE(preview(form, "audtrack2", form.openView("v_audtrack")));
    EXPECT_THAT(desktop.windows, ElementsAre("AUDIT REPORT PREVIEW"));
    const QString read = outputOf("pdftotext", {"-layout", home.filePath("list.pdf"), "-"});
    EXPECT_TRUE(read.contains("A/B") && read.contains("1,070") && read.contains("72,485"));
}

TEST_F(Printing, SavingAsPdfIntoAMissingFolderSaysSoAndSavesOnRetryOnceItIsMade) {
    const QString folder = home.filePath("for the carrier");
    desktop.files = {folder + "/list.pdf"};
    desktop.answers = {ordavo::Answer::Retry, ordavo::Answer::Retry};
    // The folder is made at the second question. The first save and the first retry therefore fail
    // with the same message, and the second retry succeeds, which is why two messages are expected
    // below.
    desktop.beforeAnswering = [&, asked = 0]() mutable {
        if (++asked == 2)
            QDir().mkdir(folder);
    };
    inNextWindow([](Driver window) { window.click("Save as PDF..."); });
    EXPECT_TRUE(preview(form, "audtrack2", form.openView("v_audtrack")));

    std::vector<std::string> said;
    for (const QString& message : desktop.messages)
        said.push_back(message.toStdString());
    const std::string missing = "The folder " + folder.toStdString() + " does not exist";
    EXPECT_THAT(said, ElementsAre(HasSubstr(missing), HasSubstr(missing)));
    EXPECT_THAT(desktop.titles, Each(Eq("Save as PDF")));
    EXPECT_THAT(outputOf("pdftotext", {QDir(folder).filePath("list.pdf"), "-"}).toStdString(), HasSubstr("A/B"));
    EXPECT_THAT(desktop.notices, ElementsAre("The pages have been saved."));
}

TEST_F(Printing, ThePreviewHasAMinimiseButtonThatWorks) {
    inNextWindow([](Driver window) {
        QWidget& preview = window.window();
        EXPECT_TRUE(preview.windowFlags() & Qt::WindowMinimizeButtonHint);
        // The other states are kept and the minimised one is added. The window flag alone would
        // not show that the window stays down.
        preview.setWindowState(preview.windowState() | Qt::WindowMinimized);
        QTest::qWait(50); // Time enough for a form without the button to come back.
        EXPECT_TRUE(preview.isMinimized());
    });
    EXPECT_TRUE(preview(form, "audtrack2", form.openView("v_audtrack")));
}

TEST_F(Printing, PrintingToAFileWritesItWholeOrNotAtAllAndNeverThroughALink) {
    // The print dialog may send the pages to a PDF file in place of a printer.
    const Paper paper{parseMarkup("list", "A/B\n@newpage\nC/D\n"), PrintData()};
    // Pages count from 0, so {1} prints the second one, C/D. The visitor acts as the user in the
    // print dialog and accepts it with a PDF file as the target.
    const auto printTo = [&](const QString& path) {
        desktop.visits = {[path](QDialog& dialog) {
            QPrinter& printer = *static_cast<QPrintDialog&>(dialog).printer();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            dialog.done(QDialog::Accepted);
        }};
        printPages(form, paper, {1}, PrinterBlock::standard(), true);
    };
    const QString path = home.filePath("printed.pdf");
    writeFile(path, "older");
    {
        // The limit ends with this block, so it affects this one printing. The older file must
        // come through unchanged.
        const full_disk::Room room(100);
        EXPECT_THAT([&] { printTo(path); }, testing::ThrowsMessage<Error>(HasSubstr("printed.pdf cannot be written")));
    }
    EXPECT_EQ(readFile(path), "older");

    const QTemporaryDir elsewhere;
    // The link points to a file that does not exist, so a check for an existing target would miss
    // it. The refusal has to look at the link itself.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("printed.pdf"), home.filePath("link.pdf")));
    EXPECT_THROW(printTo(home.filePath("link.pdf")), Error);
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("printed.pdf")));

    printTo(path);
    EXPECT_EQ(outputOf("pdftotext", {path, "-"}).trimmed(), "C/D");
}

TEST_F(Printing, ARecordBarsPreviewLetsTheFormGoOn) {
    printCursor(form, form.openView("v_trucks"));
    auto* shown = form.findChild<PrintPreview*>();
    // The preview must be open and not modal once printCursor has returned, which is what lets the
    // form go on. After closing, its deletion may need the event loop, hence the wait.
    ASSERT_TRUE(shown && shown->isVisible() && !shown->isModal());
    shown->close();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.findChild<PrintPreview*>(); }));
}

TEST_F(Printing, ARecordBarWithoutALayoutOffersAQuickList) {
    const PaperTray tray(workspace);
    // Without a layout for the view a dialog comes up first, and New makes the list that lands in
    // the tray.
    inNextWindow([](Driver dialog) { dialog.click("New"); });
    printCursor(form, form.openView("v_taxpayer"));
    ASSERT_EQ(tray.papers.size(), 1);
    EXPECT_TRUE(tray.papers[0].text().contains("Tradenam"));
}

TEST_F(Printing, LettersAndListingsOpenOnlyWhenTheyAreSaved) {
    ship("QZ_Waiver.template", "To {v_taxpayer.name}");
    WordReport word(form);
    // Making the letter saves it without opening it, and Show then opens it. The listing is opened
    // by its export.
    EXPECT_TRUE(word.printreport(WordState::Make, "qz_waiver.dot", dataOf(form)));
    EXPECT_TRUE(desktop.opened.isEmpty());
    word.printreport(WordState::Show);
    EXPECT_TRUE(exportListing(form, {"TripInfo.XLS", "Trips of ", {{"Unit", "unit"}}}, {trip("T1", 1)}));

    ASSERT_EQ(desktop.opened.size(), 2);
    // The slash of A/B becomes an underscore in the file's name but stays in its text.
    EXPECT_EQ(desktop.opened[0].toLocalFile(), paths.documents() + "/IF_R__A_B_QZ_WAIVER.doc");
    EXPECT_TRUE(readFile(desktop.opened[0].toLocalFile()).contains("A/B"));
    EXPECT_EQ(desktop.opened[1].toLocalFile(), paths.workbooks() + "/12_TripInfo.XLS");
    EXPECT_EQ(desktop.messages.size(), 1);
}

} // namespace
} // namespace ordavo::print

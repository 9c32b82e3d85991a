/*
 * Drives the settings forms, a name list, the hot keys and the help through the main window and
 * checks what reaches the store, the context and the screen. All tests but the last call choose,
 * which queues a lambda for the next window and then triggers the command, so the lambda runs
 * inside the form that opens. A value can be in the store while the context still holds the old
 * one, and the first tests keep the two apart.
 */
#include "ordavo/ui/controls/entry_format.h"
#include "tests/ordavo/shell/shell_test.h"

#include <QListWidget>
#include <QTextBrowser>

namespace ordavo::shell {
namespace {

using testing::ElementsAre;

TEST_F(ShellTest, AnOptionIsStoredAtOnceAndTakesEffectWithOk) {
    // Hides the other options, so that row 0 of the form is gminmpg.
    store.update(Query("options").where("param", Query::Test::NotEqual, "gminmpg"), {{"public", false}});
    choose("Options...", [](Driver form) {
        form.enterCell(0, "value", "4.25");
        // Cancel does not take the cell back: the text was stored when the cell was left, and just
        // the context keeps its 4.
        form.click("Cancel");
    });
    EXPECT_EQ(context.gminmpg, 4);
    // Nothing is typed this time, so the 4.25 that OK puts into effect must come from the store.
    choose("Options...", [](Driver form) { form.click("OK"); });
    EXPECT_EQ(context.gminmpg, 4.25_d);
}

TEST_F(ShellTest, ANumberOptionTakesACommaOnlyBetweenGroupsOfThreeDigits) {
    store.update(Query("options").where("param", Query::Test::NotEqual, "gminmpg"), {{"public", false}});
    store.insert("options", {{"param", "gfuelrate"}, {"type", "Y"}, {"value", "0"}, {"public", true}});
    store.insert("options", {{"param", "gsignoff"}, {"type", "C"}, {"value", ""}, {"public", true}});
    choose("Options...", [](Driver form) {
        // "0,35" has two digits after its comma and "1,2" has one, so neither comma closes a group
        // of three.
        for (const auto& [row, text] : {std::pair{0, "0,35"}, {1, "1,2"}}) {
            form.enterCell(row, "value", text);
            form.click("OK");
            EXPECT_TRUE(form.isOpen()) << "It stays to be corrected.";
            // Drops the refused text. The column below shows the old values again, and the next
            // cell can be entered.
            form.press(Qt::Key_Escape);
        }
        EXPECT_THAT(form.column("value"), ElementsAre("4.0", "0", ""));
        form.enterCell(0, "value", "1,234.5");
        form.enterCell(1, "value", "12,500");
        // The third option has type C, where a comma is plain text.
        form.enterCell(2, "value", "Ann, Lee");
        form.click("OK");
    });
    EXPECT_EQ(context.gminmpg, 1234.5_d);
    EXPECT_EQ(context.value("gfuelrate"), 12500);
    EXPECT_EQ(context.value("gsignoff"), "Ann, Lee");
    // Each text is refused as its cell is left, and again at OK.
    EXPECT_THAT(desktop.notices, testing::Each(testing::Eq(EntryFormat::misplacedComma)));
    // Two bad texts, refused twice each, make four; the three good entries add no notice.
    EXPECT_EQ(desktop.notices.size(), 4);
    EXPECT_EQ(desktop.beeps, 4);
}

TEST_F(ShellTest, SmallFormsStoreWhatWasTypedHoweverTheyAreClosed) {
    addAudit();
    workspace.chooseAudit(*store.first(Query("taxpayer")));
    choose("Auditor Info...", [](Driver form) {
        // The tab is stored as a space, which keeps the name on one line of text.
        form.type("Ann\tLee");
        form.window().close();
    });
    EXPECT_EQ(context.gauditorname, "Ann Lee");

    choose("Edit Taxpayer Comments", [&](Driver form) {
        form.type("Records were complete.");
        // With writes failing, Close must leave the form open and the typed text in it, so that
        // closing it again can store the text.
        failWrites("taxpayer");
        form.click("Close");
        EXPECT_TRUE(form.isOpen());
        allowWrites();
        form.window().close();
    });
    EXPECT_EQ(store.first(Query("taxpayer"))->text("comments"), "Records were complete.");

    desktop.files = {"/opt/programs/writer"};
    choose("File Location Info...", [](Driver form) {
        form.click("...");
        form.click("...");
    });
    EXPECT_EQ(store.first(Query("files"))->text("path"), "/opt/programs/writer");
}

TEST_F(ShellTest, TheOptionsAndTheFileLocationsKeepTheirSize) {
    for (const auto& [command, closing] : {std::pair{"Options...", "Cancel"}, {"File Location Info...", "Close"}}) {
        choose(command, [&](Driver form) {
            // Equal minimum and maximum sizes are how Qt fixes the size of a window.
            EXPECT_EQ(form.window().minimumSize(), form.window().maximumSize()) << command;
            form.click(closing);
        });
    }
}

TEST_F(ShellTest, NameListsArePruned) {
    store.remove(Query("vendor"));
    for (const char* name : {"Zed Oil", "Able Oil", "Mid Fuel"})
        store.insert("vendor", {{"vendorname", name}});
    choose("IFTA Road Purchases - Vendors", [](Driver form) {
        // The list is in order of name, not of entry: the row that goes is Able Oil, which was
        // inserted second.
        form.click("Delete One");
        EXPECT_THAT(form.column("vendorname"), ElementsAre("Mid Fuel", "Zed Oil"));
        form.click("Delete All");
    });
    EXPECT_EQ(store.count(Query("vendor")), 1);
    // The test empties the table first and does not add this name, so the one row left after
    // Delete All comes from the program.
    EXPECT_EQ(store.count(Query("vendor").where("vendorname", "Bulk Fuel")), 1);
}

TEST_F(ShellTest, HotKeysOpenTheirFormsOverAModalOne) {
    // Takes the place of the real forms under the two names, with the name as its title, so that
    // the list of windows tells which form a key opened.
    struct Probe : WorkForm {
        explicit Probe(const Opening& opening) : WorkForm(opening, opening.name) {}
    };
    workspace.add<Probe>("audtrack1");
    workspace.add<Probe>("audtrack2");
    choose("Auditor Info...", [](Driver form) {
        form.press(Qt::Key_F4);
        form.press(Qt::Key_F5);
    });
    EXPECT_THAT(desktop.windows, ElementsAre("Ordavo", "audtrack1", "audtrack2"));
}

TEST_F(ShellTest, HelpShowsTheFormsPageAndSearchesByKeyword) {
    choose("Options...", [](Driver form) {
        form.press(Qt::Key_F1);
        const auto* page = form.window().findChild<QTextBrowser*>();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->documentTitle(), "Options");
        // Setting the text is enough to change the page; no key or button follows.
        page->window()->findChild<QLineEdit*>()->setText("orphans");
        EXPECT_EQ(page->documentTitle(), "Cleaning up the data");
    });
}

TEST_F(ShellTest, EveryHelpLinkLeadsToAPage) {
    // Captures the file of a link up to its closing quote or its "#": "trips.html#new" gives
    // "trips.html". The class leaves out colons, so links with a scheme do not match, nor do those
    // that begin with "#" and stay on their page.
    static const QRegularExpression link(R"re(href="([^":#]+)[#"])re");
    for (const QFileInfo& entry : QDir(":/help").entryInfoList({"*.html"})) {
        QFile page(entry.filePath());
        ASSERT_TRUE(page.open(QFile::ReadOnly));
        for (const QRegularExpressionMatch& match : link.globalMatch(QString(page.readAll())))
            EXPECT_TRUE(QFile::exists(":/help/" + match.captured(1)))
                << qPrintable(entry.fileName() + ": " + match.captured(1));
    }
}

} // namespace
} // namespace ordavo::shell

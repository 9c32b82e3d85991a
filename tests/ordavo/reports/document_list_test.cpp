/*
 * Drives the word-processor and workbook list windows through a form driver and checks three
 * things after the clicks: the folder on disk, the wordlist rows in the store, and what the
 * desktop was asked to show or open. The fixture's audit supplies the fedid and tax type that go
 * into file names. The cases follow one document through its life, then try names that leave the
 * folder, belong to another audit or lead through a link.
 */
#include "ordavo/print/files.h"
#include "ordavo/reports/forms/register.h"
#include "tests/ordavo/support/form_test.h"

namespace ordavo::reports {
namespace {

using print::readFile;

class DocumentLists : public FormTest {
protected:
    DocumentLists() {
        registerForms(workspace);
        // These values surface in the file names below: IF from taxtypecode and 12 from fedid.
        addAudit({{"fedid", "12"}, {"taxtypecode", "IF"}});
    }

    QStringList documents() const { return QDir(paths.documents()).entryList(QDir::Files); }
    // Puts an entry in the list without going through the window, so a test can plant names that
    // the form itself would refuse.
    void list(const QString& audit, const QString& fileName) {
        store.insert("wordlist", {{"taxpayerid", audit}, {"filename", fileName}, {"pkey", 1}});
    }
};

TEST_F(DocumentLists, CreateOpenRenameAndDeleteADocument) {
    writeFile(home.filePath("memo.dot"), "from the template");
    desktop.files = {home.filePath("memo.dot")};
    open("wordexceldoc", [&](Driver form) {
        form.click("Open");
        EXPECT_EQ(desktop.takeMessages(), QStringList{"Select a File or Create an New File."});
        form.click("New");
        EXPECT_EQ(form.text("filename"), "IF_Acme Freight.doc");
        form.type("a/b");
        form.click("Get Template");
        form.click("Open");
        form.screenshot("wordexceldoc");
        // The typed a/b becomes a_b, so a slash cannot turn into a folder, and the stored name
        // gains the IF_12_ prefix.
        EXPECT_EQ(desktop.opened.value(0).fileName(), "IF_12_a_b.doc");

        form.enter("users_filename", "memo");
        form.click("Save");
        // Exactly one file is left, which shows that Save moved IF_12_a_b.doc rather than copying
        // it.
        EXPECT_EQ(documents(), QStringList{"IF_12_memo.doc"});
        EXPECT_EQ(readFile(paths.documents() + "/IF_12_memo.doc"), "from the template");
        form.click("Delete");
    });
    EXPECT_EQ(documents(), QStringList());
    EXPECT_EQ(store.count(Query("wordlist")), 0);
}

TEST_F(DocumentLists, NoEntryReachesAFileThatIsNotItsOwn) {
    writeFile(paths.data() + "/x", "outside");
    writeFile(paths.documents() + "/shared.doc", "another audit's too");
    list(context.gauditid, "../x");
    list(context.gauditid, "shared.doc");
    list("another", "shared.doc");
    open("wordexceldoc", [&](Driver form) {
        form.click("Open");
        // One message and nothing opened: Open refuses an entry of this audit that it does not
        // own.
        EXPECT_EQ(desktop.takeMessages().size(), 1);
        form.click("Delete");
        form.enter("filename", "../x");
        form.click("Save");
        form.click("Delete");
    });
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_EQ(readFile(paths.data() + "/x"), "outside");
    EXPECT_EQ(documents(), QStringList{"shared.doc"});
    // Three entries went in and two were deleted, yet both files above are still there.
    EXPECT_EQ(store.count(Query("wordlist")), 1);
}

TEST_F(DocumentLists, ADocumentIsNeverRenamedThroughALinkInItsNewPlace) {
    const QTemporaryDir elsewhere;
    writeFile(paths.documents() + "/letter.doc", "the letter");
    list(context.gauditid, "letter.doc");
    // victim.doc does not exist, so the link dangles. An existence check that follows links would
    // call the new place free, and writing there would create the file elsewhere.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("victim.doc"), paths.documents() + "/IF_12_memo.doc"));
    open("wordexceldoc", [&](Driver form) {
        form.enter("users_filename", "memo");
        form.click("Save");
    });
    EXPECT_FALSE(QFileInfo::exists(elsewhere.filePath("victim.doc")));
    EXPECT_EQ(readFile(paths.documents() + "/letter.doc"), "the letter");
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_THAT(desktop.messages[0].toStdString(),
                testing::HasSubstr("IF_12_memo.doc cannot be written: it is a link"));
}

TEST_F(DocumentLists, AnEntryWhoseFileNameIsRefusedIsKeptForCorrection) {
    list(context.gauditid, "letter.doc");
    open("wordexceldoc", [&](Driver form) {
        form.click("New");
        form.type("memo");
        form.enter("filename", "../evil.doc");
        form.click("Save");
        form.clickCell(0, "users_filename");
        form.click("New");
        const QString refused = "\"../evil.doc\" cannot be a file name. It must not be empty or name a folder.";
        // Save, moving to another row and New are each refused with the same message, hence three
        // copies.
        EXPECT_EQ(desktop.takeMessages(), QStringList(3, refused));
        EXPECT_EQ(form.window().focusWidget()->objectName(), "filename");
        // Two rows only: the refused New added none, and the faulty entry is still in the grid.
        EXPECT_EQ(form.column("users_filename"), QStringList({"", "memo"}));
        form.enter("filename", "evil.doc");
        // With a valid name the same move to row 0 now succeeds and stores the entry.
        form.clickCell(0, "users_filename");
    });
    EXPECT_TRUE(desktop.messages.isEmpty());
    QStringList entries;
    for (const Record& entry : store.load(Query("wordlist").orderBy("filename")))
        entries << entry.text("users_filename") + "|" + entry.text("filename");
    EXPECT_EQ(entries, QStringList({"memo|evil.doc", "|letter.doc"}));
}

TEST_F(DocumentLists, AWorkbookIsListedAtOnceAndOutlivesItsEntry) {
    list(context.gauditid, "letter.doc");
    const auto window = workspace.make("wordexcelxls", nullptr);
    activate(*window);
    Driver form(*window);
    form.click("New");
    // The row is stored before a name is typed, so the part after IF_12_ is still empty.
    EXPECT_EQ(store.count(Query("wordlist").where("filename", "IF_12_.xls")), 1);
    form.type("fuel");
    form.click("Open");
    form.screenshot("wordexcelxls");
    EXPECT_EQ(form.column("users_filename"), QStringList{"fuel"});
    form.click("Delete");
    // Delete drops the entry but leaves the file. PK opens a zip container, which is what the
    // workbook is on disk.
    EXPECT_TRUE(readFile(paths.workbooks() + "/IF_12_fuel.xls").startsWith("PK"));
    // The remaining row is letter.doc, which the workbook window did not list.
    EXPECT_EQ(store.count(Query("wordlist")), 1);
}

} // namespace
} // namespace ordavo::reports

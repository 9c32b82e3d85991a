/*
 * Works the windows for backup, restore, downloads and uploads the way a user does, then checks
 * the messages, the store and the files written. A test opens a form by name and gets a Driver for
 * it; click supplies the answer to the file dialog beforehand and collects the messages
 * afterwards. Windows that open from another one need their steps queued before the click that
 * opens them. The state that outlives a form is in the workspace's context, which knows the
 * current audit, and in the store.
 */
#include "ordavo/exchange/files.h"
#include "ordavo/exchange/forms/register.h"
#include "ordavo/exchange/forms/xml_table_form.h"
#include "ordavo/survey/forms/register.h"
#include "ordavo/ui/help_viewer.h"
#include "tests/ordavo/support/form_test.h"
#include "tests/support/locations.h"

#include <QSignalSpy>
#include <QTextBrowser>

namespace ordavo::exchange {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ExchangeFormsTest : public FormTest {
protected:
    ExchangeFormsTest() { registerForms(workspace); }

    static std::string logOf(Driver form) {
        return form.window().findChild<QPlainTextEdit*>("mfeditbox1")->toPlainText().toStdString();
    }

    /// Clicks a button that asks for a file, and gives the messages that follow.
    QStringList click(Driver form, const QString& caption, const QString& file) {
        // An empty name is passed on as an answer too and stands for a choice left open. The list
        // is cleared after the click so that an answer nobody asked for does not reach the next
        // dialog.
        desktop.files = {file};
        form.click(caption);
        desktop.files.clear();
        return desktop.takeMessages();
    }

    const QStringList complete{"Restore is complete."};
    // Listens from the start of the test, so last() gives the caption that the main window shows
    // now.
    QSignalSpy captions{&workspace, &Workspace::captionChanged};
};

TEST_F(ExchangeFormsTest, OneAuditIsBackedUpAndRestored) {
    const Record audit = addAudit({{"name", "A. B. Freight"}});
    const QString name = "/FR_BKv4_A. B. Freight_Auditor.zip";
    open("export", [&](Driver form) {
        // The first backup gets no folder and falls back on the transfer folder, which is checked
        // below. The second goes to the exports, where the restore picks it up.
        click(form, "Backup", {});
        click(form, "Backup", paths.exports());
        EXPECT_THAT(logOf(form), testing::EndsWith("Auditor.zip\"\n\nFinished"));
        form.screenshot("export");
    });
    EXPECT_TRUE(QFile::exists(paths.transfer() + name));

    // Adding a second audit makes it the current one. The archive is then wrong for a merge, and a
    // total restore is refused because its taxpayer is still stored.
    const QString other = addAudit().keyid();
    open("import", [&](Driver form) {
        const QString zip = paths.exports() + name;
        EXPECT_THAT(click(form, "Restore  -  Total", {}), ElementsAre("No filename given ... Quiting "));
        EXPECT_THAT(click(form, "Restore  -  Total", zip),
                    ElementsAre("Taxpayer exists, delete before using this method. Quiting restore."));
        EXPECT_THAT(click(form, "Restore  -  Merge", zip),
                    ElementsAre("Incorrect taxpayer to restore. Quiting restore."));
        EXPECT_THAT(click(form, "Restore  -  Total", paths.database()).join("").toStdString(),
                    HasSubstr("Not a zip archive"));
        // Four refusals must not have switched the current audit.
        EXPECT_EQ(context.gauditid, other);

        // With the audit gone the total restore succeeds and makes it the current one, which is
        // why the merge of the same archive is accepted afterwards.
        store.remove(audit);
        EXPECT_EQ(click(form, "Restore  -  Total", zip), complete);
        EXPECT_EQ(context.gtaxpayername, "A. B. Freight");
        EXPECT_EQ(captions.last()[0], auditCaption(audit));
        const QSignalSpy statuses(&workspace, &Workspace::statusChanged);
        EXPECT_EQ(click(form, "Restore  -  Merge", zip), complete);
        EXPECT_EQ(statuses.last()[0].toString(), "Restore One Audit")
            << "the main window still says that the restore runs";
        form.screenshot("import");

        // Without a current audit the merge has no target, so the form closes with a notice
        // instead of asking for a file.
        context.clearAudit();
        form.click("Restore  -  Merge");
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_THAT(desktop.notices, ElementsAre("Error - Could not find Taxpayer"));
}

TEST_F(ExchangeFormsTest, MergeFollowsEditsMadeInForms) {
    // The form if_mpg belongs to the survey, whose forms the fixture does not register.
    survey::registerForms(workspace);
    store.insert("if_mpg", {{"taxpayerid", addAudit().keyid()}, {"unitno", "first"}});
    const auto editUnit = [&](const QString& unit) {
        open("if_mpg", [&](Driver form) {
            form.click("Edit");
            form.enter("unitno", unit);
            form.click("Save");
        });
    };
    // Both archives get the same name from the taxpayer, so each needs a folder of its own.
    const auto backUpInto = [&](const QString& folder) {
        open("export", [&](Driver form) { click(form, "Backup", folder); });
        return folder + "/FR_BKv4_Acme Freight_Auditor.zip";
    };
    const auto unitAfter = [&](const QString& formName, const QString& button, const QString& zip) {
        open(formName, [&](Driver form) { EXPECT_EQ(click(form, button, zip), complete); });
        return store.first(Query("if_mpg"))->text("unitno");
    };
    const QString older = backUpInto(home.path());
    editUnit("second");
    const QString newer = backUpInto(paths.transfer());

    // Here the total restore accepts an audit that is already stored, unlike the one in the form
    // "import".
    EXPECT_EQ(unitAfter("importbk2", "Restore  -  Total", older), "first");
    // The store is back at "first" with its older stamp, so the newer archive wins. After the edit
    // to "third" the store is newer than the same archive and keeps its row, which works only if
    // saving in a form renews the stamp.
    EXPECT_EQ(unitAfter("import", "Restore  -  Merge", newer), "second");
    editUnit("third");
    EXPECT_EQ(unitAfter("import", "Restore  -  Merge", newer), "third");
}

TEST_F(ExchangeFormsTest, AFailedBackupNeverSaysFinished) {
    // The first name cannot be part of a file name; the second is fine but its folder does not
    // exist.
    for (const auto& [name, folder] : {std::pair("../Acme", home.path()), {"Acme", home.filePath("missing")}}) {
        addAudit({{"name", name}});
        open("export", [&, folder = folder](Driver form) {
            const QStringList messages = click(form, "Backup", folder);
            ASSERT_EQ(messages.size(), 1);
            EXPECT_TRUE(messages[0].startsWith("Zip is canceled, check the taxpayer name for invalid character.\n\n"));
            EXPECT_THAT(messages[0].toStdString(),
                        HasSubstr(std::string_view(name) == "Acme" ? "missing" : "cannot hold"));
            EXPECT_THAT(logOf(form), Not(HasSubstr("Finished")));
        });
        // Taking the notices out leaves the list empty for the second round.
        EXPECT_THAT(std::exchange(desktop.notices, {}), ElementsAre("Error - problem creating ZIP file"));
    }
}

TEST_F(ExchangeFormsTest, AFailedBackupOfAllAuditsSaysWhyInTheLog) {
    // A plain file takes the place of the export folder, so that the folder can be neither used
    // nor created.
    QDir(paths.exports()).removeRecursively();
    writeFile(paths.exports(), "a file where the folder should be");
    open("exportbk2", [&](Driver form) {
        const QStringList messages = click(form, "Backup", {});
        ASSERT_EQ(messages.size(), 1);
        EXPECT_THAT(messages[0].toStdString(), HasSubstr("cannot write in the folder"));
        EXPECT_THAT(logOf(form), testing::EndsWith("\n\n" + messages[0].toStdString()));
    });
}

TEST_F(ExchangeFormsTest, RestoringAllForgetsAnAuditThatIsGone) {
    QSignalSpy quits(&workspace, &Workspace::quitRequested);
    open("backupall", [&](Driver form) {
        form.screenshot("backupall");
        inNextWindow([&](Driver backup) { click(backup, "Backup", {}); });
        form.click("Backup All");
        // The audit is added after the backup, so the archive lacks it. Restoring all removes it
        // from the store, and the context must not go on naming it.
        addAudit();
        inNextWindow([&](Driver restore) {
            // The file name starts with a space.
            EXPECT_EQ(click(restore, "Restore  -  Total", paths.transfer() + "/ BKv4 All_taxpayers Auditor.zip"),
                      complete);
            restore.screenshot("importbk2");
        });
        form.click("Restore All");
        EXPECT_FALSE(context.hasAudit());
        form.click("Close");
    });
    // Only Close may ask to quit; the backup and the restore must not.
    EXPECT_EQ(quits.count(), 1);
}

TEST_F(ExchangeFormsTest, DownloadsMakeAnAuditWhoseUploadsComeOut) {
    const QString samples = locations::source("samples/registration") + '/';
    open("getcorvexqz", [&](Driver form) {
        EXPECT_THAT(click(form, "Load IRP Information", samples + "irp.txt"),
                    ElementsAre("Use the new taxpayer button or exit and select a taxpayer."));
        form.click("New Taxpayer");
        // No file at all and a file of another kind end the same way, with nothing stored.
        for (const QString& file : {QString(), samples + "vehicles.txt"}) {
            click(form, "Load IFTA Information", file);
            EXPECT_EQ(form.text("status"), "Nothing was loaded.");
        }
        click(form, "Load IFTA Information", samples + "ifta.txt");
        click(form, "Load IRP Information", samples + "irp.txt");
        click(form, "Load Vehicle Information", samples + "vehicles.txt");
        EXPECT_EQ(form.text("status"), "Finished inloading vehicle information.");
        click(form, "New March 2008 Inload - New IRP", samples + "irp.xml");
        EXPECT_EQ(form.text("taxpayer"), "Juniper Ridge Hauling");
        EXPECT_EQ(store.count(Query("trucks")), 4);
        form.screenshot("getcorvexqz");

        // This field gives the outload its file name, C-17.xml.
        store.update(Query("taxpayer"), {{"otexplain", "C-17"}});
        // The outload asks for a year in a window of its own. Row 1 is the second one, which ends
        // in 2025.
        inNextWindow([](Driver picker) {
            EXPECT_THAT(picker.column("yearend"), ElementsAre("20241231", "20251231"));
            picker.clickCell(1, "yearend");
            picker.screenshot("setirpout");
            picker.click("OK");
        });
        click(form, "New March 2008 Outload - New IRP", home.filePath("copy.xml"));
    });
    EXPECT_THAT(readFile(home.filePath("C-17.xml")).toStdString(), HasSubstr("<MileageAmount>12000<"));
    // The outload writes the same content twice, under the name from the taxpayer and under the
    // one chosen.
    EXPECT_EQ(readFile(home.filePath("copy.xml")), readFile(home.filePath("C-17.xml")));

    open("irpupload", [&](Driver form) {
        form.clickCell(1, "fleet_no");
        EXPECT_THAT(click(form, "Process", {}), ElementsAre("IRP Upload Text File is complete."));
        form.screenshot("irpupload");
    });
    EXPECT_EQ(readLines(home.filePath("QZ123456789.txt")).mid(0, 2),
              (QStringList{R"(40017,002,2025,"State Auditor")", R"("CA","A",12000,60.000000)"}));

    // The upload is named after this field. A name with a slash would lead into another folder, so
    // no file may be made of it.
    store.update(Query("taxpayer"), {{"fedid", "DATA/x"}});
    open("irpupload", [&](Driver form) {
        EXPECT_THAT(click(form, "Process", {}), ElementsAre("File could not be created.", "DATA/x.txt"));
    });
}

TEST_F(ExchangeFormsTest, AnInloadThatFailsKeepsNoneOfItsFile) {
    open("getcorvexqz", [&](Driver form) {
        form.click("New Taxpayer");
        // The snapshot follows the new taxpayer, which is to stay; only what the file brings must
        // be undone.
        const QStringList before = everythingStored();
        // The failure is tied to one table, so rows the inload has put into others before it have
        // to go as well.
        failWrites("if_qtrjr");
        EXPECT_EQ(click(form, "Load IFTA Information", locations::source("samples/registration/ifta.txt")).size(), 1);
        EXPECT_EQ(form.text("status"), "Nothing was loaded.");
        EXPECT_EQ(everythingStored(), before);
    });
}

TEST_F(ExchangeFormsTest, TheXmlViewerOfOrdavoDataShowsItsHelpOnF1) {
    HelpViewer::answerRequests(workspace, nullptr); // as ordavo-data does, which has no main window
    const QString xml = home.filePath("fleet.xml");
    writeFile(xml, "<fleet><unit><no>7</no></unit></fleet>");
    desktop.files = {xml};
    QString shown;
    // The step is queued before loadxml, which returns only after the viewer has closed.
    desktop.visits.push_back([&](QDialog& viewer) {
        Driver(viewer).press(Qt::Key_F1);
        const auto* help = viewer.findChild<HelpViewer*>();
        ASSERT_TRUE(help && help->isVisible());
        shown = help->findChild<QTextBrowser*>()->documentTitle();
    });
    EXPECT_TRUE(loadxml(workspace));
    // Compared out here because a failed ASSERT leaves only the step above, and `shown` is then
    // still empty.
    EXPECT_EQ(shown, "XML file and its table");
}

} // namespace
} // namespace ordavo::exchange

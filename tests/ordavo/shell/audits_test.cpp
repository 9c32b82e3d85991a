/*
 * Exercises the life of an audit through the main window's commands: creating, picking, undoing,
 * deleting and cleaning up. The tests drive the forms, then compare three things that must agree:
 * the current audit in the context, the rows in the store and the messages the desktop received.
 * Scripted failures of writing and packing show what is kept when a step breaks off. The last test
 * calls the rule for sample periods directly.
 */
#include "ordavo/shell/audit_rules.h"
#include "ordavo/shell/window/backdrop.h"
#include "ordavo/store/schema.h"
#include "ordavo/ui/controls/entry_format.h"
#include "tests/ordavo/shell/shell_test.h"

namespace ordavo::shell {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AuditsTest : public ShellTest {
protected:
    /// An audit with one row in every table of audit data.
    QString addFullAudit(const QString& name) {
        QString key = addAudit({{"name", name}}).keyid();
        // The schema names the column that ties a table to its audit, and tables without one are
        // skipped. The taxpayer row is skipped too, because addAudit has already stored it.
        for (const schema::StoredTable& stored : schema::tables()) {
            if (!stored.auditField.empty() && stored.table->name() != "taxpayer")
                store.insert(stored.table->name(), {{stored.auditField, key}});
        }
        return key;
    }

    // The names come in schema order, so the lists of two calls can be compared directly.
    QStringList tablesWithRowsOf(const QString& key) {
        QStringList names;
        for (const schema::StoredTable& stored : schema::tables()) {
            if (!stored.auditField.empty() && store.count(ofAudit(stored.table->name(), key)) > 0)
                names << QString::fromStdString(stored.table->name());
        }
        return names;
    }
};

TEST_F(AuditsTest, TheMainWindowShowsALongCarrierNameWithinItsEdges) {
    context.gauditid = addAudit({}).keyid();
    Backdrop backdrop(context);
    backdrop.resize(1366, 600);
    // Cuts a strip 24 pixels wide from each side of the painted window. A name that ran into
    // either strip would make it differ from the one painted with no name.
    const auto edges = [&](const QString& name) {
        context.gtaxpayername = name;
        const QImage shown = backdrop.grab().toImage();
        return std::pair(shown.copy(0, 0, 24, shown.height()), shown.copy(shown.width() - 24, 0, 24, shown.height()));
    };
    EXPECT_EQ(edges(QString("Prairie Lark Freight Lines and Consolidated Grain Haulers of the Plains ").repeated(2)),
              edges(""));
}

TEST_F(AuditsTest, AnAuditIsCreatedAndPickedByTyping) {
    addAudit({{"name", "Able Movers"}});
    workspace.clearAudit();
    EXPECT_FALSE(command("trips").isEnabled() || command("Reports...").isEnabled());

    choose("taxpayer", [&](Driver form) {
        form.click("New");
        // The tab leaves the field, and the trade name then takes over what was typed.
        form.type("Acme Freight\t");
        EXPECT_EQ(form.text("tradenam"), "Acme Freight");
        form.choose("taxtype1", "IFTA");
        // Eight digits are refused. Taking the message here also empties the list, so the check
        // after the form closes sees just what came later.
        form.enter("fedid", "12345678");
        EXPECT_THAT(desktop.takeMessages(), ElementsAre("FEIN must be nine digits"));
        form.enter("fedid", "123456789");
        // Dates may be typed with or without slashes and with a short year; the window title below
        // shows both in full.
        form.enter("audbegpd", "01012024");
        form.enter("audendpd", "6/30/24");
        form.screenshot("taxpayerqz");
        form.click("Save");
        EXPECT_FALSE(form.isEnabled("IRP Info..."));
        form.click("Close");
    });
    EXPECT_THAT(desktop.messages, IsEmpty());

    workspace.clearAudit();
    // Two letters are enough to tell Acme Freight from Able Movers, and Enter picks it.
    choose("list", [](Driver form) { form.type("ac\n"); });
    EXPECT_EQ(window.windowTitle(), "Ordavo   Acme Freight   01/01/2024  To  06/30/2024  FEDID  123456789");
    for (const char* name : {"iftareported", "trips", "fuel", "trucks", "iftaaudited", "iftareports", "backup"})
        EXPECT_TRUE(command(name).isEnabled()) << name;
    for (const char* name : {"irpreported", "irpaudited", "irpreports", "Trip Report"})
        EXPECT_FALSE(command(name).isEnabled()) << name;

    choose("list", [&](Driver form) {
        // The audit may change under the list, so the buttons that would act on it wait.
        EXPECT_FALSE(command("trips").isEnabled() || command("iftareports").isEnabled());
        // No carrier starts with these letters, so Enter leaves no audit current, although Acme
        // Freight was current when the list opened.
        form.type("zz\n");
    });
    EXPECT_FALSE(context.hasAudit());
}

TEST_F(AuditsTest, ANewAuditThatIsUndoneNeverBecomesCurrent) {
    const QString key = addAudit().keyid();
    choose("taxpayer", [&](Driver form) {
        form.click("New");
        form.choose("taxtype1", "IRP");
        form.showPage("Reports Setup");
        form.showPage("Audit Jacket Questions");
        // This answer is stored in the comments table and not with the audit, so it outlasts the
        // Undo that discards the new taxpayer row.
        form.enter("engage11", "For all audits");
        form.click("Undo");
        form.click("Close");
    });
    EXPECT_EQ(context.gauditid, key);
    EXPECT_EQ(context.gtaxtypecode, "FR");
    EXPECT_EQ(store.count(Query("taxpayer")), 1);
    EXPECT_EQ(store.first(Query("comments"))->text("engage11"), "For all audits");
}

TEST_F(AuditsTest, ANewAuditThatIsAbortedNeverBecomesCurrent) {
    const QString key = addAudit().keyid();
    choose("taxpayer", [&](Driver form) {
        form.click("New");
        form.choose("taxtype1", "IRP");
        form.showPage("Reports Setup");
        form.showPage("Audit Jacket Questions");
        // With its row gone the entry below cannot be stored, and the question that follows is
        // answered with Abort.
        store.execute("DELETE FROM comments");
        desktop.answers = {Answer::Abort};
        form.enter("engage11", "Never stored");
    });
    // An empty list proves that the question was really asked.
    EXPECT_THAT(desktop.answers, IsEmpty());
    EXPECT_EQ(context.gauditid, key);
    EXPECT_EQ(context.gtaxtypecode, "FR");
}

TEST_F(AuditsTest, DeletingRemovesOneAuditWhollyOrNotAtAll) {
    const QString kept = addFullAudit("Kept");
    const QStringList allTables = tablesWithRowsOf(kept);
    const QString deleted = addFullAudit("Deleted");
    const QStringList before = everythingStored();
    choose("taxpayer", [&](Driver form) {
        // The deletion breaks off at this table. Rows already removed from others must come back,
        // and the form must still show the audit.
        failWrites("if_fuelp");
        form.click("Delete");
        EXPECT_EQ(desktop.messages.last(), "Failed to update table: Trigger failed.");
        EXPECT_EQ(everythingStored(), before);
        EXPECT_EQ(form.text("name"), "Deleted");
        allowWrites();
        form.click("Delete");
    });
    // These four tables may keep rows of a deleted audit; a row left in any other fails the test.
    EXPECT_THAT(tablesWithRowsOf(deleted), testing::IsSubsetOf({"taxdue", "taxpayer_irp", "wordlist", "aindex"}));
    EXPECT_EQ(tablesWithRowsOf(kept), allTables);
    EXPECT_EQ(context.gauditid, kept);
}

TEST_F(AuditsTest, CleanUpRemovesOrphansAndRespellsFuelsWithoutStamping) {
    const QString gone = addFullAudit("Gone");
    // Without a condition this removes every taxpayer row, which turns the rows of the first audit
    // into orphans.
    store.remove(Query("taxpayer"));
    const QString key = addAudit().keyid();
    const Record trip = store.insert("if_mlsrv", {{"taxpayerid", key}, {"fueltype", " diesel"}});
    // The audit exists but the year does not, so this row must go as well.
    store.insert("ir_yrjr", {{"taxpayerid", key}, {"yr_keyid", "no such year"}});

    command("Clean Up Data").trigger();
    EXPECT_EQ(desktop.messages.last(), "Finished.");
    EXPECT_THAT(tablesWithRowsOf(key), ElementsAre("taxpayer", "if_mlsrv"));
    EXPECT_EQ(store.first(Query("if_mlsrv"))->text("fueltype"), "DIESEL");
    // Respelling the fuel must not count as an edit, so the timestamp stays as it was at the
    // insert.
    EXPECT_EQ((*store.first(Query("if_mlsrv")))["timestamp"], trip["timestamp"]);
    // Cleaning does not reach every table: the orphan in audtrack stays while the one in if_qtr
    // goes.
    EXPECT_THAT(tablesWithRowsOf(gone),
                testing::AllOf(testing::Contains("audtrack"), testing::Not(testing::Contains("if_qtr"))));
}

TEST_F(AuditsTest, CleanUpThatCannotPackSaysThatTheCleaningIsStored) {
    const QString key = addAudit().keyid();
    store.insert("if_mlsrv", {{"taxpayerid", key}, {"fueltype", " diesel"}});
    store.insert("if_mlsrv", {{"taxpayerid", "gone"}});
    failPacking();
    command("Clean Up Data").trigger();
    EXPECT_THAT(desktop.messages.last().toStdString(),
                testing::StartsWith("The rows of deleted audits were removed and the fuel types written in capitals, "
                                    "but the database could not be packed. "));
    // The orphan is gone and the fuel respelled even though packing failed, so the cleaning does
    // not depend on it.
    EXPECT_EQ(store.count(Query("if_mlsrv")), 1);
    EXPECT_EQ(store.first(Query("if_mlsrv"))->text("fueltype"), "DIESEL");
}

TEST_F(AuditsTest, NeitherTheHoursWorkedNorThePaymentTakeAMinusWhichMarksAPreviousBalanceAsACredit) {
    addAudit();
    choose("taxpayer", [&](Driver form) {
        form.click("Edit");
        form.showPage("Reports Setup");
        expectMinusRefused(form, {"iftahours", "irphours"});
        form.showPage("Audit Jacket Questions");
        expectMinusRefused(form, {"apayment"});
        form.enter("priortxamt", "-250");
        EXPECT_EQ(form.text("priortxamt"), "-250");
        form.click("Undo");
    });
    EXPECT_THAT(desktop.notices, testing::Each(testing::Eq(EntryFormat::notNegative)));
    // One notice for each refused field, two hours and one payment; the previous balance adds
    // none.
    EXPECT_EQ(desktop.notices.size(), 3);
}

TEST_F(AuditsTest, SamplePeriodsAreCheckedAgainstBothSides) {
    Record audit = addAudit({{"irp_begdate", QDate(2024, 4, 1)}, {"irp_enddate", QDate(2025, 3, 31)}});
    const QString missing = "At least one sample period is missing.";
    // Three dates are needed, a repeated date counts each time, and text after the third is
    // ignored. In the last case 3/31/24 falls one day before the IRP period begins, 12/31/99 lies
    // outside both periods and 6/30/24 inside both. The warnings follow the order of the dates,
    // IFTA before IRP.
    const std::pair<const char*, QStringList> cases[] = {
        {"6/30/24, 6/30/24,6/30/2024, junk", {}},
        {"6/30/24", {missing}},
        {"6/30/24, 6/30/24", {missing}},
        {"3/31/24, 12/31/99, 6/30/24",
         {"The 1st. Sample period is not within the audit period (IRP) ",
          "The 2nd. Sample period is not within the audit period (IFTA) ",
          "The 2nd. Sample period is not within the audit period (IRP) "}},
    };
    for (const auto& [text, warnings] : cases) {
        audit.set("ngage3pers", text);
        EXPECT_EQ(samplePeriodWarnings(audit), warnings) << text;
    }
}

} // namespace
} // namespace ordavo::shell

/*
 * Prints the IFTA audit papers through the picker windows and reads the results back as text. A
 * paper tray collects the names, papers and output kinds, and the helpers look up a paper by its
 * layout name and a figure by the caption of its line. The cases compare totals across papers with
 * the store's views, then cover an empty audit, an unlisted jurisdiction, a credit, failing
 * outputs and the index of papers. Messages collect on the desktop, so several tests take them
 * before going on.
 */
#include "ordavo/print/files.h"
#include "ordavo/reports/forms/register.h"
#include "ordavo/sample/sample.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/grid/grid.h"
#include "tests/ordavo/support/form_test.h"
#include "tests/ordavo/support/paper_tray.h"

#include <QRegularExpression>

namespace ordavo::reports {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The order counts: the whole run is compared with this text as one string, in lower case and with
// single spaces.
const QString everyLayout =
    "totalrep jurisrep milmiss milmsum gaps qzroadfsur qzroadfs3 qzroadfs2 bulkfavp bulkfavf irpodom fuel_error_factor "
    "fuel_error_xx trip_error_factor trip_error_xx qz_mpgperunit mpgvall mpgsurva mpgsurvu fueltotrips sumrytaxqtr "
    "sumrytax pensum sumryta2qtr sumryta2 qz_mpganalysis qz_summary_chgmg jurtxdueqtr jurtxdueqtr2 jurtxdue jurtxdu2 "
    "jacket thirtyda comments auditdat endingqu refund qz_iftaxdue";

class IftaPapers : public FormTest {
protected:
    IftaPapers() { registerForms(workspace); }

    void previewEveryLayout() {
        previewEveryIftaPaper([](Driver& range) { range.screenshot("sprange"); });
    }

    QString produced() const { return tray.names.join(' ').toLower(); }

    // A name's position in the tray is also the position of its paper, so names and papers must
    // stay in step. The first match wins when a layout was printed twice.
    QString textOf(const QString& layout) const { return tray.papers.at(produced().split(' ').indexOf(layout)).text(); }

    /// The last figure of the line that begins so.
    Decimal figure(const QString& layout, const QString& caption) const {
        // Takes the last column of the first matching line: "Total tax | 12 | $34.50" gives 34.50.
        // Since the line must start with the caption, "Total tax" does not pick up "Total surtax".
        for (const QString& line : textOf(layout).split('\n')) {
            if (line.startsWith(caption))
                return Decimal::parse(line.section(" | ", -1).remove('$')).value();
        }
        // A missing caption throws, so that it cannot pass for a figure of zero.
        throw std::runtime_error((layout + " has no line " + caption).toStdString());
    }

    PaperTray tray{workspace};
};

TEST_F(IftaPapers, TheSampleAuditPrintsEveryLayoutInOrderAndItsSummariesAgreeWithTheAssessment) {
    // A second audit whose rows carry the word Stranger. If a paper reads beyond its own audit,
    // that word shows up in its text.
    addAudit({{"name", "Stranger Haulage"}});
    const Value stranger = context.gauditid;
    for (const char* table : {"if_qtr", "if_qtrjr", "if_fuelp", "if_mlsrv", "if_mpg", "if_bulkf", "fuel_error_factor"})
        store.insert(table, {{"taxpayerid", stranger}, {"fueltype", "Stranger"}});
    sample::addSampleAudit(store, context);

    previewEveryLayout();

    EXPECT_EQ(produced(), everyLayout);
    EXPECT_THAT(desktop.notices.join('\n').toStdString(), HasSubstr("_qtrpenalty.XLS"));
    for (const print::Paper& paper : tray.papers) {
        SCOPED_TRACE(paper.name().toStdString());
        // The carrier's name is looked for on the last page, so a heading that stops after page
        // one fails here.
        EXPECT_THAT(paper.text(paper.pageCount() - 1).toStdString(), HasSubstr("Prairie Lark Freight Lines"));
        // Besides the stranger's rows, this catches braces, @, ** and << left in the finished
        // text.
        EXPECT_FALSE(paper.text().contains(QRegularExpression(R"(Stranger|[{}@]|\*\*|<<)")));
    }
    const Record due = store.first(view("v_taxdue", context)).value();
    const Decimal taxAndInterest = due.number("ifroadtax") + due.number("ifinterest");
    // With nothing owed, the comparisons below would hold for papers that print only zeros.
    ASSERT_NE(taxAndInterest, 0);
    const QString allFuels = "Total, all fuel types";
    EXPECT_EQ(figure("qz_iftaxdue", "Total of the schedules"), taxAndInterest.rounded(2));
    const Decimal surtax = figure("qz_iftaxdue", "Total surtax");
    const Decimal tax = figure("qz_iftaxdue", "Total tax");
    // The printed tax and surtax are compared with the unrounded sum, so no cent may be lost in
    // splitting it.
    EXPECT_EQ(tax + surtax, taxAndInterest);
    EXPECT_EQ(figure("jurtxdueqtr", allFuels), tax);
    EXPECT_EQ(figure("jurtxdue", allFuels), tax);
    EXPECT_EQ(figure("jurtxdueqtr2", allFuels), surtax);
    EXPECT_EQ(figure("jurtxdu2", "Total, all jurisdictions"), surtax);
    EXPECT_EQ(figure("pensum", allFuels), due.number("ifpenalty").rounded(2));
    // Five papers state the assessment separately and must agree with the one view.
    for (const char* layout : {"jacket", "thirtyda", "auditdat", "refund", "qz_iftaxdue"})
        EXPECT_EQ(figure(layout, "Total assessed"), due.number("totaltaxassessed").rounded(2)) << layout;
    EXPECT_EQ(store.first(view("v_taxpayer", context))->date("printdate"), desktop.date);
    // The carrier's questions stand unanswered until the auditor ticks them.
    EXPECT_THAT(textOf("endingqu").toStdString(), Not(HasSubstr("\u2612 No")));
}

TEST_F(IftaPapers, AnEmptyAuditPrintsAllButTheAdjustedPurchases) {
    addAudit();
    previewEveryLayout();
    // The space goes with the name, otherwise two separators would remain and the texts would
    // differ.
    EXPECT_EQ(produced(), QString(everyLayout).remove("qzroadfs3 "));
    EXPECT_EQ(desktop.takeMessages(), QStringList{"No records have an adjustment selection."});
}

TEST_F(IftaPapers, ExhibitASaysWhatItOwesToAJurisdictionThatItCannotList) {
    addAudit();
    // X1 stands for a code outside the known jurisdictions. Its 12.34 must still reach Exhibit A,
    // and the schedule must name it.
    store.insert("if_qtrjr", {{"taxpayerid", context.gauditid}, {"jurisdict", "X1"}, {"atottaxpaid", 12.34_d}});
    previewEveryLayout();
    desktop.takeMessages();
    EXPECT_THAT(textOf("qz_iftaxdue").simplified().toStdString(), HasSubstr("$12.34"));
    EXPECT_THAT(textOf("jurtxdue").toStdString(), HasSubstr("X1"));
}

TEST_F(IftaPapers, ACarrierInCreditIsOfferedARefundAndAskedForNothing) {
    addAudit();
    // A negative balance is a credit: -120.5 has to appear on the refund paper as $120.50.
    store.insert("taxdue", {{"keyid", context.gauditid}, {"totalbalancedue", -120.5_d}});
    previewEveryLayout();
    desktop.takeMessages();
    EXPECT_THAT(textOf("refund").toStdString(), HasSubstr("$120.50"));
    EXPECT_THAT(textOf("refund").toStdString(), Not(HasSubstr("No refund")));
    EXPECT_THAT(textOf("thirtyda").toStdString(), Not(HasSubstr("make your payment")));
}

TEST_F(IftaPapers, AFailedOutputIsNamedAndTheRunGoesOnWithItsTicksKept) {
    addAudit();
    open("auditreportqz", [&](Driver form) {
        // Nothing is ticked yet, so Print produces nothing.
        form.click("Print");
        EXPECT_THAT(tray.names, IsEmpty());

        form.showPage("End of Audit");
        form.click("Select All");
        // After Select All this click takes the tick away again.
        form.click("Quarterly Penalty");
        // Only the 30 Day Letter fails on this table. The papers before and after it are still
        // produced.
        failWrites("taxpayer");
        form.click("Print");
        EXPECT_THAT(desktop.takeMessages().join('\n').toStdString(), HasSubstr("30 Day Letter could not be produced."));
        EXPECT_EQ(produced(), "jacket comments auditdat endingqu refund");
        EXPECT_EQ(tray.outputs.back(), print::Output::Printer);

        allowWrites();
        tray.names.clear();
        form.click("Prompt");
        // No box was ticked again, yet the letter is back in its place: the failed run kept the
        // ticks.
        EXPECT_EQ(produced(), "jacket thirtyda comments auditdat endingqu refund");
        EXPECT_EQ(tray.outputs.back(), print::Output::Prompt);
    });
    EXPECT_THAT(desktop.opened, IsEmpty());
}

TEST_F(IftaPapers, APaperThatFailsIsNamedByItsTitle) {
    addAudit();
    open("auditreportqz", [&](Driver form) {
        form.showPage("End of Audit");
        form.click("Audit Jacket");
        form.click("Preview"); // installs the stored layout, which an agency may then spoil
        // An unknown name in the stored layout makes the second preview fail. The message must
        // give the paper's title first, then the layout and line.
        store.update(Query("reports").where("objtype", 9), {{"expr", "{nosuchname}"}});
        desktop.takeMessages();
        form.click("Preview");
        EXPECT_THAT(desktop.takeMessages().join('\n').toStdString(),
                    testing::StartsWith("Audit Jacket could not be produced.\n\njacket, line 1: "));
    });
}

TEST_F(IftaPapers, TheIndexIsCopiedOnceAndKeepsItsRequiredLines) {
    addAudit();
    const auto toggle = [](Driver form, const QString& paper) {
        // Finds the row by the paper's name, so the test does not depend on the order of the
        // index.
        form.clickCell(int(form.column("indexname").indexOf(paper)), "include");
    };
    open("aindex", [&](Driver form) {
        for (const char* paper : {"Audit Jacket", "Audited Surcharge by Quarter", "Waiver"})
            toggle(form, paper);
        form.clickCell(2, "indexname");
        // Clicking the name in row 2 leaves the current cell in column 0 of that row.
        EXPECT_EQ(form.grid().currentIndex(), form.grid().model()->index(2, 0));
        form.screenshot("aindex");
        form.click("OK");
    });
    open("aindex", [](Driver form) { form.click("Print"); });
    // The window has been opened twice by now. Equal counts show that the second opening did not
    // copy the static lines again.
    EXPECT_EQ(store.count(Query("aindex")), store.count(Query("aindexstatic")));
    // Audit Jacket was toggled just like the surcharge line but still prints, because it is a
    // required line.
    EXPECT_THAT(textOf("aindex").toStdString(),
                testing::AllOf(HasSubstr("Audit Jacket"), HasSubstr("Waiver"), Not(HasSubstr("Surcharge"))));

    // The index document numbers the papers as the index lines do.
    open("auditreportqz", [](Driver form) {
        form.showPage("Norvania");
        form.click("Index Page");
        form.click("Preview");
    });
    ASSERT_EQ(desktop.opened.size(), 1);
    const QString document = print::readFile(desktop.opened[0].toLocalFile());
    const auto listed = [](const Record& line) { return line.text("indexcode") + " | " + line.text("indexname"); };
    // A line appears on the paper exactly when its include flag is set, so both directions are
    // checked.
    for (const Record& line : store.load(Query("aindex")))
        EXPECT_EQ(textOf("aindex").contains(listed(line)), line.flag("include")) << listed(line).toStdString();
    // The document lists all static lines whatever their flag. It is RTF, where a tab is written
    // \tab, so the separator is swapped before searching.
    for (const Record& line : store.load(Query("aindexstatic")))
        EXPECT_TRUE(document.contains(listed(line).replace(" | ", "\\tab "))) << listed(line).toStdString();
}

} // namespace
} // namespace ordavo::reports

/*
 * Runs the IRP picker over the sample audit, an empty audit and small hand-made ones, and compares
 * the papers and letters with sums taken from the store. Some papers ask for a range or a rate in
 * a dialog while they are being produced, so the tests queue the answers before clicking Preview.
 * Papers land in the tray and letters in the list of files the desktop was asked to open. Later
 * cases check what the dialogs accept and whether one paper's period leaks into the next.
 */
#include "ordavo/print/files.h"
#include "ordavo/reports/forms/register.h"
#include "ordavo/sample/sample.h"
#include "ordavo/store/views.h"
#include "ordavo/ui/controls/entry_format.h"
#include "tests/ordavo/print/fixtures.h"
#include "tests/ordavo/support/form_test.h"
#include "tests/ordavo/support/paper_tray.h"

#include <QCheckBox>
#include <QRegularExpression>

namespace ordavo::reports {
namespace {

using testing::HasSubstr;
using testing::Not;

// Both the sample audit and the empty one must yield exactly this sequence, so a new or moved
// layout has to be entered here too.
const QString everyLayout =
    "englthd waiver tpsetup irptpcontal irptpdocr irptpeval1 irptpeval2 irptpice1 irptpice2 tpsampm irptpinfo tpopenc1 "
    "tpopenc2 tpopenc3 tpopenc4 irpaudlog irpsumm irpvehlist milmiss milmsum gaps roadfsur roadfs2 irpvehchart irpodom "
    "irpifta irpiftajur irpvehpen irpnetting irpnettingsum qzirpinv1 qzirptaxdue comments qzirpnetallexba irptpclose "
    "irptransm irpvermiles4p";

class IrpPapers : public FormTest {
protected:
    IrpPapers() { registerForms(workspace); }

    void answerBasePeriod(const QString& begin = "01012020", const QString& end = "12312026") {
        // Captured by copy, because the answer runs only when the dialog opens, after this
        // function and its arguments are gone.
        inNextWindow([=](Driver range) {
            range.enter("gperiodbeg", begin);
            range.enter("gperiodend", end);
            range.screenshot("setirprange");
            range.click("OK");
        });
    }

    /// Ticks everything and answers the dialogs of the odometer summary and of the five papers with a base period.
    void previewEverything(Driver form) {
        // Queued ahead of the base periods, so the first dialog to open gets the sample range.
        inNextWindow([](Driver range) {
            range.enter("gspend", "2");
            range.click("OK");
        });
        for (int paper = 0; paper < 5; ++paper)
            answerBasePeriod();
        for (const char* page : {"Pre-Audit", "Workpapers", "End of Audit"}) {
            form.showPage(page);
            form.click("Select All");
            form.screenshot(QString("irpreportqz ") + page);
        }
        form.click("Preview");
    }

    QString produced() const { return tray.names.join(' ').toLower(); }
    // Takes the last printing of a layout, which matters when one test previews the same paper
    // more than once.
    QString textOf(const QString& layout) const {
        return tray.papers.at(produced().split(' ').lastIndexOf(layout)).text();
    }
    std::string lineOf(const QString& layout, const QString& words) const {
        // Gives the first line that contains the words, or an empty text if there is none. Tests
        // use the empty text to show that a warning is absent.
        return textOf(layout).split('\n').filter(words).value(0).toStdString();
    }

    PaperTray tray{workspace};
};

TEST_F(IrpPapers, TheSampleAuditPrintsEveryLayoutAndLetterWithTheWorksheetsFees) {
    addAudit({{"name", "Stranger Haulage"}});
    const Record strangersYear = store.insert("ir_yr", {{"taxpayerid", context.gauditid}, {"irpaccnt", "Stranger"}});
    store.insert("trucks", {{"taxpayerid", context.gauditid}, {"unit_no", "Stranger"}});
    sample::addSampleAudit(store, context);
    // Leaves a year of the other audit selected on purpose. Its account name, Stranger, must still
    // not reach a paper.
    context.gyearirpid = strangersYear.keyid();

    open("irpreportqz", [&](Driver form) {
        previewEverything(form);
        EXPECT_EQ(produced(), everyLayout);
        for (const char* page : {"Pre-Audit", "Workpapers", "End of Audit"}) {
            form.showPage(page);
            // Clears the ticks of the first run, so that Print below is left with the Norvania
            // page alone.
            form.click("Unselect All");
        }
        form.showPage("Norvania");
        for (const QCheckBox* box : form.window().findChildren<QCheckBox*>()) {
            // The search also finds boxes on the other pages, and clicking those would tick their
            // papers again. Only the shown page counts.
            if (box->isVisible())
                form.click(box->text());
        }
        form.click("Print");
    });
    EXPECT_EQ(desktop.messages, QStringList{"You should run this report by one record year."});

    // Traces of the other audit or of placeholders that were not filled in. The letters are
    // checked with it as well.
    const QRegularExpression unfilled(R"(Stranger|[{}]|\*\*|<<)");
    for (const print::Paper& paper : tray.papers) {
        SCOPED_TRACE(paper.name().toStdString());
        EXPECT_THAT(paper.text().toStdString(), HasSubstr("Prairie Lark Freight Lines"));
        EXPECT_FALSE(paper.text().contains(unfilled));
    }
    const Records lines = store.load(ofAudit("ir_yrjr", context.gauditid));
    const Decimal netFees = sum(lines, "audfees") - sum(lines, "origfees");
    // A net fee of zero would be found on almost any paper and prove nothing.
    ASSERT_GT(netFees, 0);
    EXPECT_THAT(lineOf("irpaudlog", "Hours recorded"), HasSubstr("18.00"));
    // The 18 hours belong on their own line and must not slip into the total.
    EXPECT_THAT(lineOf("irpaudlog", "Total"), Not(HasSubstr("18.00")));
    for (const char* layout : {"irpnetting", "irpnettingsum", "qzirpnetallexba", "qzirpinv1"})
        EXPECT_THAT(textOf(layout).toStdString(), HasSubstr(netFees.toGroupedString(2).toStdString())) << layout;

    QStringList letters;
    for (const QUrl& url : desktop.opened)
        letters << url.toLocalFile();
    ASSERT_EQ(letters.size(), 11);
    const Decimal vehicles = sum(store.load(view("v_trucks", context)), "audpenalty");
    ASSERT_GT(vehicles, 0);
    // The amount due has three parts: the net fees, the penalties of the years and the penalties
    // of the vehicles. Invoice, Exhibit A, closing paper and assessment letters must all state
    // this same sum.
    const std::string owed =
        (netFees + sum(store.load(view("v_ir_yr", context)), "apenalty") + vehicles).toGroupedString(2).toStdString();
    EXPECT_THAT(lineOf("qzirpinv1", "Please pay"), HasSubstr(owed));
    for (const char* layout : {"qzirpinv1", "qzirpnetallexba", "irptpclose"}) {
        EXPECT_THAT(lineOf(layout, "Total due"), HasSubstr(owed)) << layout;
        // With a base period that covers the sample, no paper may say that it shows just a part.
        EXPECT_EQ(lineOf(layout, "not the whole audit"), "") << layout;
    }
    // The letters are converted to PDF first, so the text checked is what a reader would see and
    // not the markup.
    for (const QString& pdf : print::converted(letters, "pdf", home)) {
        const QString text = print::outputOf("pdftotext", {pdf, "-"});
        EXPECT_TRUE(text.contains("Prairie Lark") && !text.contains(unfilled)) << qPrintable(pdf);
        if (pdf.contains("ASSESSMENT")) {
            // The text is simplified because a line break may fall inside the sentence. The
            // letters word the demand in two ways, and either will do.
            EXPECT_THAT(text.simplified().toStdString(),
                        testing::AnyOf(HasSubstr("leaves $" + owed + " to pay"), HasSubstr("Please pay $" + owed)))
                << qPrintable(pdf);
            EXPECT_FALSE(text.contains("CHECK BEFORE SENDING")) << qPrintable(pdf);
        }
    }
}

TEST_F(IrpPapers, TheTransmittalsAddresseeAndSenderLineUpWithTheCarrierBelow) {
    sample::addSampleAudit(store, context);
    open("irpreportqz", [](Driver form) {
        form.showPage("End of Audit");
        form.click("State Transmittal Cover Sheet");
        form.click("Preview");
    });
    const QTemporaryDir folder;
    tray.papers.back().writePdf(folder.filePath("a.pdf"));
    // With -bbox the tool reports each word with its coordinates, and -l 1 stops after the first
    // page.
    const QString words = print::outputOf("pdftotext", {"-bbox", "-l", "1", folder.filePath("a.pdf"), "-"});
    QStringList texts;
    std::vector<double> lefts;
    // Collects the left edge and the text of each word in step, so one index serves both lists.
    // The raw string needs its own delimiter because the pattern contains a bracket followed by a
    // quote.
    for (const QRegularExpressionMatch& match :
         QRegularExpression(R"re(<word xMin="([\d.]+)"[^>]*>([^<]*)</word>)re").globalMatch(words)) {
        lefts.push_back(match.captured(1).toDouble());
        texts << match.captured(2);
    }
    // The left edge of the value after a label.
    const auto valueAfter = [&](const QString& label) { return lefts.at(texts.indexOf(label) + 1); };
    // A label that is not found has index -1, and the lookup would then quietly return the first
    // word on the page. Hence this check comes first.
    ASSERT_TRUE(texts.contains("To") && texts.contains("From") && texts.contains("Carrier"));
    for (const char* label : {"To", "From"})
        EXPECT_NEAR(valueAfter(label), valueAfter("Carrier"), 0.5) << label;
}

TEST_F(IrpPapers, AnEmptyAuditPrintsEveryLayout) {
    addAudit();
    open("irpreportqz", [&](Driver form) { previewEverything(form); });
    EXPECT_EQ(produced(), everyLayout);
}

TEST_F(IrpPapers, ALetterShowsThePenaltyThatTheInvoiceOfTheSameRunComputed) {
    addAudit();
    // The stored rate is set to zero, so the penalty can only come from the 10 typed into the
    // dialog.
    store.update(Query("stateinfo"), {{"irppenaltyrate", 0}});
    const Record year = store.insert(
        "ir_yr",
        {{"taxpayerid", context.gauditid}, {"regyearbeg", QDate(2024, 1, 1)}, {"regyearend", QDate(2024, 12, 31)}});
    for (const auto& [jurisdiction, fees] : {std::pair("QZ", 200), {"TX", 150}})
        store.insert(
            "ir_yrjr",
            {{"taxpayerid", context.gauditid}, {"yr_keyid", year.keyid()}, {"jur", jurisdiction}, {"audfees", fees}});

    // The rate dialog's answer is queued before the one for the base period.
    inNextWindow([](Driver rate) {
        rate.enter("girppenaltyrate", "10");
        rate.screenshot("setirppenalty");
        rate.click("OK");
    });
    answerBasePeriod();
    open("irpreportqz", [](Driver form) {
        form.showPage("End of Audit");
        form.click("Audit Summary - Computes Penalty *");
        form.showPage("Norvania");
        form.click("IRP Proposed Assessment");
        form.click("Preview");
    });

    // Ten percent of the 200 for QZ is 20.00, and the 150 for TX bears no penalty.
    EXPECT_THAT(lineOf("qzirpinv1", "Penalty For The Year"), HasSubstr("| 20.00"));
    // The letter adds up 200 + 150 + 20 = 370.00, so it already knows the penalty computed earlier
    // in the same run.
    EXPECT_THAT(print::readFile(desktop.opened.value(0).toLocalFile()).toStdString(), HasSubstr("370.00"));
    EXPECT_EQ(store.first(view("v_taxpayer", context))->date("printdate"), desktop.date);
}

TEST_F(IrpPapers, NeitherThePenaltyRateNorASamplePeriodTakesAMinus) {
    addAudit();
    context.girppenaltyrate = -10; // As it could be entered before a rate was refused its sign.
    open("setirppenalty", [&](Driver rate) {
        rate.enter("girppenaltyrate", "-");
        rate.paste("girppenaltyrate", "-5");
        rate.click("OK");
        // Neither the typed nor the pasted minus gets through. The window stays open and the
        // context keeps its old value until an unsigned rate is entered.
        EXPECT_TRUE(rate.isOpen());
        EXPECT_EQ(context.girppenaltyrate, -10);
        rate.enter("girppenaltyrate", "10");
        rate.click("OK");
        EXPECT_FALSE(rate.isOpen());
    });
    EXPECT_EQ(context.girppenaltyrate, 10);
    open("sprange", [](Driver range) { expectMinusRefused(range, {"gspbegin", "gspend"}); });
    EXPECT_THAT(desktop.notices, testing::Each(testing::Eq(EntryFormat::notNegative)));
    // Counts the notices of both windows together, the rate and the sample range.
    EXPECT_EQ(desktop.notices.size(), 5);
}

TEST_F(IrpPapers, ABasePeriodBegunIsNotTakenWithoutItsEnd) {
    addAudit();
    open("setirprange", [&](Driver range) {
        range.click("OK"); // No period at all, which the papers say was not given.
        EXPECT_FALSE(range.isOpen());
    });
    EXPECT_TRUE(desktop.messages.isEmpty());
    open("setirprange", [&](Driver range) {
        range.enter("gperiodbeg", "01012020");
        // A begin without an end keeps the window open and names the missing field. The begin
        // stays, so adding the end is enough to finish.
        range.click("OK");
        EXPECT_TRUE(range.isOpen());
        EXPECT_THAT(desktop.takeMessages(), testing::ElementsAre("Type the last day of the base period in End."));
        range.enter("gperiodend", "12312020");
        range.click("OK");
        EXPECT_FALSE(range.isOpen());
    });
    EXPECT_EQ(context.gperiodend, QDate(2020, 12, 31));
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(IrpPapers, ANarrowPeriodOfOnePaperDoesNotSpoilTheNext) {
    sample::addSampleAudit(store, context);
    open("irpreportqz", [&](Driver form) {
        const auto previewAlone = [&](const QString& page, const QString& box) {
            form.showPage(page);
            // The box is clicked a second time after the preview to take its tick away, so the
            // next preview again produces one paper.
            for (const QString& caption : {box, QString("Preview"), box})
                form.click(caption);
            return tray.papers.back().text();
        };
        const auto laterPapers = [&] {
            answerBasePeriod();
            // Kept in a statement of its own, since C++ does not fix the order in which the
            // operands of + are evaluated and the comparison must be previewed first.
            const QString comparison = previewAlone("Workpapers", "IRP Reported to IFTA Reported");
            return comparison + previewAlone("End of Audit", "State Transmittal Cover Sheet") +
                   previewAlone("End of Audit", "Closing Conference *");
        };
        // The reference texts, taken before any narrow period has been entered.
        const QString alone = laterPapers();
        for (const char* box : {"IRP Netting", "Exhibit A  *"}) {
            // A year in which the sample has nothing to show, so a period that lingered would
            // change the later papers visibly.
            answerBasePeriod("01011999", "12311999");
            previewAlone("End of Audit", box);
        }
        // Shows that the narrow period did take effect on Exhibit A. Without this the equality
        // below could hold for the wrong reason.
        EXPECT_NE(lineOf("qzirpnetallexba", "not the whole audit"), "");
        EXPECT_EQ(laterPapers(), alone);
    });
}

} // namespace
} // namespace ordavo::reports

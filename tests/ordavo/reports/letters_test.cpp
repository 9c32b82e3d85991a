/*
 * Drives the report form auditreportqz the way a user would and reads what it writes to disk.
 * makeEveryIftaDocument ticks the boxes, clicks Preview and hands back the paths that the desktop
 * was asked to open. The first test turns those documents into PDF text to look for missing
 * figures and leftover markup; the second searches the raw RTF for the caution, so that text must
 * stand unbroken in the file.
 */
#include "ordavo/print/files.h"
#include "ordavo/reports/forms/register.h"
#include "ordavo/sample/sample.h"
#include "ordavo/store/views.h"
#include "tests/ordavo/print/fixtures.h"
#include "tests/ordavo/support/form_test.h"

#include <QCheckBox>
#include <QRegularExpression>

namespace ordavo::reports {
namespace {

using testing::IsEmpty;

// Counts the documents of one run, the rows in wordlist and the files on disk alike, so a template
// added or dropped changes it.
constexpr int iftaTemplates = 18;
constexpr auto caution = "CHECK BEFORE SENDING";

class Letters : public FormTest {
protected:
    Letters() { registerForms(workspace); }

    /// Gives the paths of the documents that were opened.
    QStringList makeEveryIftaDocument() {
        // A test may call this twice, and paths left from the earlier run would spoil the counts
        // below.
        desktop.opened.clear();
        desktop.together.clear();
        open("auditreportqz", [](Driver form) {
            form.showPage("Norvania");
            // The search finds the boxes of the whole window, so those that are not showing are
            // passed over.
            for (QCheckBox* box : form.window().findChildren<QCheckBox*>()) {
                if (box->isVisible())
                    form.click(box->text());
            }
            for (const char* caption : {"Penalty Summary", "Audit Summary - Exhibit A", "Preview"})
                form.click(caption);
        });
        EXPECT_THAT(desktop.takeMessages(), IsEmpty());
        QStringList documents;
        for (const QUrl& url : desktop.opened)
            documents << url.toLocalFile();
        EXPECT_EQ(documents.size(), iftaTemplates);
        EXPECT_EQ(desktop.together.size(), 1) << "The documents of one run open together.";
        return documents;
    }

    /// A later audit of the same carrier has a number after the template's name.
    static QString rtfOf(const QStringList& documents, const QString& name) {
        // FINAL_ASSESSMENT.doc and FINAL_ASSESSMENT_2.doc both match Final_Assessment. The name
        // goes into the pattern unescaped, so it must hold no special characters.
        const QRegularExpression file(name.toUpper() + R"((_\d+)?\.doc$)");
        return print::readFile(documents.filter(file).value(0));
    }
};

TEST_F(Letters, EveryDocumentIsFilledListedAndReadByAnOfficeSuiteAndKeepsHandEdits) {
    // Slashes, braces and a backslash would upset a file name or the RTF if they were copied in
    // raw.
    const QString carrier = R"(../A/B{\x})";
    sample::addSampleAudit(store, context);
    store.update(view("v_taxpayer", context), {{"name", carrier}});
    const QString balance = '$' + store.first(view("v_taxdue", context))->number("totalbalancedue").toString(2);

    const QStringList documents = makeEveryIftaDocument();

    EXPECT_EQ(store.count(Query("wordlist")), iftaTemplates);
    EXPECT_EQ(QDir(paths.documents()).entryList({"IF_R__*.doc"}).size(), iftaTemplates);
    const QStringList pdfs = print::converted(documents, "pdf", home);
    for (const QString& pdf : pdfs) {
        SCOPED_TRACE(pdf.toStdString());
        QString text = print::outputOf("pdftotext", {pdf, "-"});
        EXPECT_TRUE(text.contains(carrier));
        // The carrier's own braces are taken out first, since they would match. What is left must
        // show no braces, marks or field names such as v_taxdue.
        EXPECT_FALSE(text.remove(carrier).contains(QRegularExpression(R"([{}@\[]|\*\*|%\d|[a-z]_[a-z])")));
        if (pdf.contains(QRegularExpression("ASSESSMENT|SUMMARY|FINDINGS|INTER_"))) {
            // The balance was built without thousands separators, so commas are dropped from the
            // text as well.
            EXPECT_TRUE(text.remove(',').contains(balance));
        }
    }

    // A second run must give the same paths, leave this edit in place and list nothing twice.
    writeFile(documents.first(), "{\\rtf1 Edited}");
    EXPECT_EQ(makeEveryIftaDocument(), documents);
    EXPECT_EQ(print::readFile(documents.first()), "{\\rtf1 Edited}");
    EXPECT_EQ(store.count(Query("wordlist")), iftaTemplates);
}

TEST_F(Letters, ALetterThatDoesNotFitTheResultWarnsTheAuditor) {
    // With 120.50 assessed and 20 paid, the letter asks for $100.50. An assessment of 0.004 counts
    // as no change, and the last case stores no taxdue row, so no letter fits it.
    const struct {
        std::optional<Decimal> assessed;
        Decimal paid;
        QString fitting, says;
    } cases[] = {
        {120.5_d, 20, "Proposed_Assessment Final_Assessment", "Please pay $100.50"},
        {120.5_d, 120.5_d, "Proposed_Assessment Final_Assessment", "Nothing remains"},
        {-120.5_d, 0, "Proposed_Refund FinalRefund", "$120.50"},
        {0.004_d, 0, "IFTA_No_Change Final_No_Change", "You owe nothing"},
        {std::nullopt},
    };
    for (const auto& [assessed, paid, fitting, says] : cases) {
        SCOPED_TRACE(says.toStdString());
        addAudit();
        if (assessed) {
            store.insert(
                "taxdue",
                {{"keyid", context.gauditid}, {"totaltaxassessed", *assessed}, {"totalbalancedue", *assessed - paid}});
        }
        const QStringList documents = makeEveryIftaDocument();
        // Exactly one of the two must hold: a letter carries the caution or it fits the result.
        for (const QString letter : {"Proposed_Assessment", "Final_Assessment", "Proposed_Refund", "FinalRefund",
                                     "IFTA_No_Change", "Final_No_Change"})
            EXPECT_NE(rtfOf(documents, letter).contains(caution), fitting.contains(letter)) << letter.toStdString();
        if (assessed) {
            EXPECT_TRUE(rtfOf(documents, fitting.section(' ', -1)).contains(says));
        }
    }
}

} // namespace
} // namespace ordavo::reports

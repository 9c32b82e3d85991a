/*
 * Follows a template from its source to a finished letter. compileTemplate gives RTF with
 * bookmarks and their definitions, bookmarkValue works a definition out against the data, and
 * fillBookmarks puts the values into the RTF under upper-case names. The Template tests run these
 * steps by hand and mostly read the result through an office suite. The Documents tests work with
 * a store and folders, where fillbookmarklist collects the values and auditDocument writes the
 * letter and its entry in wordlist.
 */
#include "ordavo/core/error.h"
#include "ordavo/print/audit_data.h"
#include "ordavo/print/files.h"
#include "ordavo/print/markup/sources.h"
#include "ordavo/print/word/definitions.h"
#include "ordavo/print/word/documents.h"
#include "ordavo/print/word/rtf.h"
#include "ordavo/print/word/template_compiler.h"
#include "tests/ordavo/print/fixtures.h"
#include "tests/ordavo/support/store_test.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

TEST(Template, FillsAlsoAfterAnOfficeSuiteHasSavedIt) {
    // The sum of all three trips is 1300.25, and times the rate of 0.215 that is 279.55375,
    // printed as $279.55. The table drops T9 by its @where, so its own total is 1,300.50.
    const CompiledTemplate compiled = compileTemplate("test", R"(
        @set due = sum(miles) * rate
        Dear **{name}**, you owe {due:money}, yes {due:money}{"!"}{""}{"?"} {long:box} {remark:box}
        @fields
        | Unit | {unit}
        @table trips
        @where miles > 0
        | U | unit
        | M | miles | amount | sum)");
    // Braces and backslashes are part of RTF's own syntax, and é and € lie outside ASCII, so this
    // name shows whether values are escaped on their way in.
    const PrintData data = threeTrips().set("name", "../A/B{\\x} é€");
    QMap<QString, QString> values;
    for (const auto& [name, tablefield] : compiled.definitions.asKeyValueRange())
        values.insert(name.toUpper(), bookmarkValue(tablefield, data));

    const QTemporaryDir folder;
    writeFile(folder.filePath("ours.dot"), compiled.rtf);
    // The suite writes the RTF anew in its own way. Both versions must give the same text when
    // filled, so filling cannot rely on the exact form of the compiled RTF.
    const QByteArray resaved = readFile(converted({folder.filePath("ours.dot")}, "rtf", folder).first());
    const QStringList documents = {folder.filePath("a.doc"), folder.filePath("b.doc")};
    writeFile(documents[0], fillBookmarks(compiled.rtf, values, "test"));
    writeFile(documents[1], fillBookmarks(resaved, values, "test"));

    for (const QString& path : converted(documents, "txt:Text (encoded):UTF8", folder)) {
        const std::string text = QString::fromUtf8(readFile(path)).simplified().toStdString();
        EXPECT_THAT(text, testing::HasSubstr("Dear ../A/B{\\x} é€, you owe $279.55, yes $279.55!? ☒ ☐"));
        EXPECT_THAT(text, testing::EndsWith("Unit T1 U M T1 1,200.50 t1 100.00 Total 1,300.50"));
    }
}

TEST(Template, ATableOnPagesOfItsOwnIsHeadedOnEachOfThem) {
    const CompiledTemplate compiled = compileTemplate("test", "Summary\n\n@newpage\n@table trips\n| Truck | unit");
    // 80 lines do not fit on one page. The template has a single bookmark, the table's, so
    // firstKey finds it, and its value is the rows, one to a line.
    const QString lines = QString("T1\n").repeated(80);
    const QTemporaryDir folder;
    const QString path = folder.filePath("long.doc");
    writeFile(path, fillBookmarks(compiled.rtf, {{compiled.definitions.firstKey().toUpper(), lines}}, "test"));
    const QString text = outputOf("pdftotext", {converted({path}, "pdf", folder).first(), "-"});
    QStringList tops;
    for (const QString& page : text.split('\f', Qt::SkipEmptyParts))
        tops.append(page.section('\n', 0, 0));
    // The first lines show two rules at once: @newpage starts the table on a page of its own, and
    // its heading comes again on the next.
    EXPECT_EQ(tops, (QStringList{"Summary", "Truck", "Truck"}));
}

/// The sources compiled, filled with the data and converted by an office suite to PDF. What the data lacks is left
/// blank.
QStringList filledPdfs(const QStringList& sources, const PrintData& data, const QTemporaryDir& folder) {
    QStringList documents;
    for (const QString& source : sources) {
        const CompiledTemplate compiled = compileTemplate("test", source);
        QMap<QString, QString> values;
        for (const auto& [name, tablefield] : compiled.definitions.asKeyValueRange()) {
            // A definition that cannot be worked out throws. A blank value takes its place, so
            // that its bookmark is still filled and the other definitions go on.
            try {
                values.insert(name.toUpper(), bookmarkValue(tablefield, data));
            } catch (const Error&) {
                values.insert(name.toUpper(), QString());
            }
        }
        // Named by position, 0.doc, 1.doc and so on, so the documents do not overwrite each other
        // and the PDFs come back in the order of the sources.
        documents.append(folder.filePath(QString("%1.doc").arg(documents.size())));
        writeFile(documents.back(), fillBookmarks(compiled.rtf, values, "test"));
    }
    return converted(documents, "pdf", folder);
}

TEST(Template, TheCarrierInAPagesHeaderAndFooterStandsOnOneLine) {
    // The name is known only when the document is filled, so it is cut short then, to what its cell holds.
    const QString widest(100, 'W');
    const QTemporaryDir folder;
    const QStringList pdfs = filledPdfs(framedPages, carrierData(widest), folder);
    for (qsizetype document = 0; document < pdfs.size(); ++document) {
        const QStringList pages = outputOf("pdftotext", {pdfs[document], "-"}).split('\f', Qt::SkipEmptyParts);
        ASSERT_GT(pages.size(), 1);
        // The letter's first page has the carrier's address, which may wrap.
        for (qsizetype page = 1; page < pages.size(); ++page) {
            // Document 0 is the workpaper, with the name above and below, and document 1 the
            // letter, with the name once. At least 20 letters must stand right before the
            // ellipsis.
            const QStringList lines = pages[page].split('\n').filter("WW");
            SCOPED_TRACE(pageTrace(QString::number(document), int(page), lines));
            EXPECT_EQ(lines.size(), document == 0 ? 2 : 1);
            for (const QString& line : lines)
                EXPECT_TRUE(line.contains(QRegularExpression("^W{20,}…")));
        }
    }
}

TEST(Template, ACarrierOfManyWordsStandsOnOneLineAboveAndBelowTheShippedPapers) {
    // A word processor sets the second and later spaces of a row wider than the first. Where the text is cut short
    // depends on the name's length, so a few are tried.
    const QString name =
        "Northern Plains Freight and Logistics Company of the Upper Midwest and Prairie Regions Haulers, Inc.";
    const QStringList sources = {sources::text(sources::Kind::Template, "QZ_Auditor_Comments"),
                                 sources::text(sources::Kind::Template, "QZ_irp_fieldauditsummary")};
    for (const qsizetype cut : {0, 1, 2, 3, 4}) {
        const QTemporaryDir folder;
        const QStringList pdfs = filledPdfs(sources, carrierData(name.chopped(cut), "Dana Wexford"), folder);
        for (qsizetype document = 0; document < pdfs.size(); ++document) {
            const QStringList pages = outputOf("pdftotext", {pdfs[document], "-"}).split('\f', Qt::SkipEmptyParts);
            for (qsizetype page = 0; page < pages.size(); ++page) {
                // The ellipsis ends the shortened name. Had the name wrapped before it, the line
                // found here would start in the middle of the name and not with its first words.
                const QStringList lines = pages[page].split('\n').filter("…");
                SCOPED_TRACE(pageTrace(QString("%1 shorter, %2").arg(cut).arg(document), int(page), lines));
                EXPECT_EQ(lines.size(), 2);
                for (const QString& line : lines)
                    EXPECT_TRUE(line.startsWith("Northern Plains"));
            }
        }
    }
}

TEST(Template, TicksFormFieldsAndRefusesOtherFormats) {
    // The box's state is the number after ffres, 25 here, which filling replaces with 1 or 0.
    const QByteArray field =
        R"({\rtf1{\field{\*\fldinst FORMCHECKBOX{\*\formfield{\fftype1\ffres25{\*\ffname Paid}}}}}})";
    EXPECT_TRUE(fillBookmarks(field, {{"CBX_PAID", "Yes"}}, "test").contains("\\ffres1"));
    EXPECT_TRUE(fillBookmarks(field, {{"CBX_PAID", "No"}}, "test").contains("\\ffres0"));
    // The box answers to its own name behind CBX_, not to the bare name. Without a match the bytes
    // stay as they were.
    EXPECT_EQ(fillBookmarks(field, {{"CBX_OTHER", "Yes"}, {"PAID", "Yes"}}, "test"), field);
    // PK begins a zip file, as newer word processor documents do, and not RTF.
    EXPECT_THROW(fillBookmarks("PK\3\4", {}, "test"), Error);
}

// Sets up a template with one bookmark, and a list that names this one, a broken one and an
// unknown one. The report's name is written in several mixes of upper and lower case, since they
// all have to find the same report.
class Documents : public StoreTest {
protected:
    Documents() {
        writeFile(paths.templates() + "/Own_irp.dot", R"({\rtf1 To {\*\bkmkstart Who}x{\*\bkmkend Who}.})");
        store.insert("wordrptslist", {{"reportname", "Own_Irp.dot"}, {"bookmarklist", "who , broken, unknown"}});
        store.insert("wordrpts", {{"bookmark", "Who"}, {"tablefield", "Cv_taxpayer.fedid"}});
        store.insert("wordrpts", {{"bookmark", "broken"}, {"tablefield", "Cv_taxpayer.nothing"}});
    }

    AuditDocument make() {
        // Makes or reopens the letter of the audit that context holds. The result of
        // fillbookmarklist is used without a check, so wordrptslist must have a single row for the
        // report when this is called.
        const PrintData data = auditData(store, context, {});
        return auditDocument(store, paths, "own_irp.DOT", data, fillbookmarklist(store, "own_irp.DOT", data)->values);
    }
};

TEST_F(Documents, AnAuditReopensItsOwnLetterAndNoOther) {
    const Record first = addAudit({{"name", "../A/B"}, {"fedid", "one"}});
    const QString path = make().path;
    // Slashes become underscores, so the ../ in a carrier's name cannot lead out of the documents
    // folder.
    EXPECT_EQ(path, paths.documents() + "/IR_R__.._A_B_OWN_IRP.doc");
    EXPECT_TRUE(readFile(path).contains("one"));
    // The edit marks the first letter, to show later whether it has been written again.
    writeFile(path, "edited by hand");

    // The same name leads to the same file name, so the second audit's letter gets _2, and making
    // it again returns that one and not a third.
    addAudit({{"name", "../A/B"}, {"fedid", "two"}});
    const AuditDocument second = make();
    EXPECT_TRUE(second.path.endsWith("_OWN_IRP_2.doc") && readFile(second.path).contains("two"));
    EXPECT_EQ(make().path, second.path);

    // Back at the first audit, its letter is found and left as edited. make has run four times by
    // the end, yet there are two entries, one for each audit.
    context.chooseAudit(first);
    EXPECT_EQ(readFile(make().path), "edited by hand");
    EXPECT_EQ(store.count(Query("wordlist").where("users_filename", "OWN_IRP.doc").where("type", "R")), 2);
}

TEST_F(Documents, FailuresAreToldAndLeaveNoEntry) {
    addAudit();
    const auto bookmarks = fillbookmarklist(store, "OWN_IRP.DOT", auditData(store, context, {}));
    // A bookmark that fails gets its own definition as its value and counts as a failure. The name
    // unknown, which has no row in wordrpts, does not add to the failures.
    EXPECT_EQ(bookmarks->values.value("BROKEN"), "Cv_taxpayer.nothing");
    EXPECT_EQ(bookmarks->failures.size(), 1);

    // The letter cannot be written without its folder, and then no entry may point to it.
    QDir().rmdir(paths.documents());
    EXPECT_THROW(make(), Error);
    EXPECT_EQ(store.count(Query("wordlist")), 0);

    // A second row, whose name differs in case alone, leaves it open which one is meant, and no
    // list is given.
    store.insert("wordrptslist", {{"reportname", "OWN_IRP.DOT"}});
    EXPECT_FALSE(fillbookmarklist(store, "Own_Irp.dot", {}));
}

TEST_F(Documents, ATemplateCutShortIsRefusedByItsName) {
    addAudit();
    const QString path = paths.templates() + "/Own_irp.dot";
    const QByteArray whole = compileTemplate("test", sources::text(sources::Kind::Template, "QZ_IRP_Index")).rtf;
    // Even a loss of 0.1 percent at the end has to be noticed before the letter is written:
    // neither an entry nor a file may be left behind.
    for (const double part : {0.5, 0.9, 0.999}) {
        SCOPED_TRACE(part);
        writeFile(path, whole.first(qsizetype(double(whole.size()) * part)));
        EXPECT_THAT([&] { make(); }, testing::ThrowsMessage<Error>(testing::HasSubstr(
                                         "The template " + path.toStdString() + " is damaged or cut short")));
        EXPECT_EQ(store.count(Query("wordlist")), 0);
        EXPECT_THAT(QDir(paths.documents()).entryList(QDir::Files), testing::IsEmpty());
    }
    // One closing brace too many, one group left open, text after the end, and two groups side by
    // side: the RTF has to be one balanced group.
    for (const QByteArray& unbalanced : {whole + "}", whole + "{", whole + " text", QByteArray("{\\rtf1 {x}} {y}")}) {
        SCOPED_TRACE(unbalanced.right(10).toStdString());
        EXPECT_THROW(fillBookmarks(unbalanced, {}, "test"), Error);
    }
    // A line end after the last brace is no damage. isNew also shows that the refused tries left
    // no letter to reopen.
    writeFile(path, whole + "\r\n");
    EXPECT_TRUE(make().isNew);
}

TEST_F(Documents, NoLetterOrTemplateIsWrittenThroughALinkInItsPlace) {
    addAudit({{"name", "Carrier"}});
    const QTemporaryDir elsewhere;
    // This has to be the very path that make will choose, or the link would not be in its way.
    const QString letter = paths.documents() + "/IR_R__Carrier_OWN_IRP.doc";
    // Neither target exists, so a write through a link would create it in elsewhere, which must
    // stay empty.
    ASSERT_TRUE(QFile::link(elsewhere.filePath("letter"), letter));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("template"), paths.templates() + "/QZ_IRP_Index.dot"));
    const auto throughALink = testing::ThrowsMessage<Error>(testing::HasSubstr("link"));
    EXPECT_THAT([&] { make(); }, throughALink);
    EXPECT_THAT([&] { installTemplate(store, paths, "qz_irp_index.dot"); }, throughALink);
    EXPECT_THAT(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), testing::IsEmpty());
    EXPECT_EQ(store.count(Query("wordlist")), 0);

    // A folder of documents that the auditor keeps elsewhere is used as it is.
    QFile::remove(letter);
    // rmdir removes only an empty folder, so the link inside had to go first.
    QDir().rmdir(paths.documents());
    ASSERT_TRUE(QFile::link(elsewhere.path(), paths.documents()));
    EXPECT_TRUE(readFile(make().path).contains("To {"));
    EXPECT_TRUE(QFileInfo::exists(elsewhere.filePath("IR_R__Carrier_OWN_IRP.doc")));
}

} // namespace
} // namespace ordavo::print

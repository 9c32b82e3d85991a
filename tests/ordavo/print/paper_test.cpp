/*
 * Checks how markup and data become laid-out pages, and that the program's own sources can be
 * read. The page tests go through paperOf, then read the result back in one of two ways: as the
 * paper's own text, whole or by page, or as what pdftotext finds in the written PDF. The second
 * way shows what has reached the file and where it stands on the line. Later tests compare the
 * messages of refused markup and go through the layouts, pieces and templates that sources lists.
 */
#include "ordavo/core/error.h"
#include "ordavo/print/markup/markup.h"
#include "ordavo/print/markup/sets_read.h"
#include "ordavo/print/markup/sources.h"
#include "ordavo/print/paper.h"
#include "ordavo/print/word/template_compiler.h"
#include "ordavo/store/seed.h"
#include "tests/ordavo/print/fixtures.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

// Faults are reported under the source name given here, so the expected messages begin with
// "test". Parsing and laying out both happen inside the call, so a check for an error has to wrap
// it whole.
Paper paperOf(const QString& source, const PrintData& data = threeTrips()) {
    return {parseMarkup("test", source), data};
}

// The grouping ignores case: T1 and t1 of threeTrips share one group. The group line gives the
// heading and the total's caption, and the word sum on a column gives the figure.
const QString byUnit =
    "@footer\nPage {page} of {pages}\n@end\n"
    "@table\n@group unit | Unit {unit} | Sum {unit}\n| Line | 'row ' + recno()\n| Miles | miles | amount | sum\n";

// In the first case 1200.5 and 100 make the 1,300.50 of T1, and -0.25 brings the total to
// 1,300.25. The second orders by miles and folds each unit into one row: -0.25 rounds to 0 without
// a minus sign, 1300.5 rounds to 1,301, and the bare @total leaves out the closing line.
TEST(Paper, SetsEachKindOfBlock) {
    // In the fifth case the value of x prints as it is, so data does not turn into markup, and the
    // paragraph of the empty remark vanishes. The sixth ticks its box because long is true above
    // 1000 miles and the first trip has 1200.5.
    const std::vector<std::pair<QString, QString>> cases = {
        {byUnit, "Line | Miles\nUnit T1\nrow 1 | 1,200.50\nrow 2 | 100.00\nSum T1 | 1,300.50\n"
                 "Unit T9\nrow 3 | -0.25\nSum T9 | -0.25\nTotal | 1,300.25\nPage 1 of 1\n"},
        {"@table\n@order miles\n@by unit\n@total\n| U | upper(unit)\n| M | miles | whole | sum",
         "U | M\nT9 | 0\nT1 | 1,301\n"},
        {"@table none\n@empty Nothing\n| A | a | | sum", "A\nNothing\n"},
        {"@each trips\n@by unit\n@if count() > 1\n{unit}: {sum(miles)}\n@else\nalone\n@end\n@end",
         "T1: 1300.5\nalone\n"},
        {"@set x = '**{'\nOne **two**,\nthree\\\n{x}\n\n{remark}\n\n- item", "One two, three\n**{\n• | item\n"},
        {"? Kept | {long:box}\n@answer 2 {unit}\n@fields\n| Rate | {rate}", "1. | Kept | ☒\nT1\nRate | 0.215\n"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(paperOf(source).text(), expected);
}

TEST(Paper, EveryRowReachesThePdfOnceUnderRepeatedHeadings) {
    // At 37 rows a unit, 400 rows make ten full groups and one of 30, so a group can run over a
    // page turn.
    constexpr int rowCount = 400;
    Records rows;
    for (int row = 0; row < rowCount; ++row)
        rows.push_back(trip(QString("U%1").arg(row / 37), 1000.01_d));
    const Paper paper = paperOf(byUnit, PrintData().select("trips", rows));
    ASSERT_GT(paper.pageCount(), 5);
    for (const int page : paper.allPages()) {
        const QStringList lines = paper.text(page).trimmed().split('\n');
        EXPECT_EQ(lines[0], "Line | Miles");
        EXPECT_TRUE(lines[1].startsWith("Unit U") && lines[2].startsWith("row ")) << "a total begins a page";
        EXPECT_FALSE(lines[lines.size() - 2].startsWith("Unit")) << "a heading ends a page";
        EXPECT_EQ(lines.last(), QString("Page %1 of %2").arg(page + 1).arg(paper.pageCount()));
    }

    const QTemporaryDir folder;
    paper.writePdf(folder.filePath("a.pdf"));
    const QString read = outputOf("pdftotext", {"-layout", folder.filePath("a.pdf"), "-"});
    // pdftotext ends each page with a form feed, so these count the pages. The amount 1,000.01
    // occurs in rows alone: the group sums are 37,000.37 and 30,000.30, and 400 times 1000.01 is
    // 400,004.00.
    EXPECT_EQ(read.count('\f'), paper.pageCount());
    EXPECT_EQ(read.count("1,000.01"), rowCount);
    EXPECT_TRUE(read.simplified().contains("Total 400,004.00"));
    EXPECT_THROW(paper.writePdf(folder.filePath("missing/a.pdf")), Error);
}

TEST(Paper, AGroupsHeadingAndItsTotalEachKeepTwoRowsAcrossAPageTurn) {
    Records rows;
    // Five rows to a unit make 18 units, and each row has a day of its own, which gives the inner
    // group of the second table one row at a time.
    for (int row = 0; row < 90; ++row)
        rows.push_back(trip(QString("U%1").arg(row / 5), 1, QDate(2024, 1, 1).addDays(row)));
    // A group without heading or total, here of one row each, leaves its rows one run of the group around it.
    const QString unseenGroups = QString(byUnit).replace("| Sum {unit}\n", "| Sum {unit}\n@group day\n");
    // Space of growing height above the table moves the page turns through every place in a group.
    for (const QString& table : {byUnit, unseenGroups}) {
        for (int space = 0; space < 70; space += 3) {
            const Paper paper = paperOf(QString("@space %1\n").arg(space) + table, PrintData().select("trips", rows));
            ASSERT_GT(paper.pageCount(), 1);
            for (const int page : paper.allPages()) {
                const QStringList lines = paper.text(page).trimmed().split('\n');
                // Without the column headings at the top and the footer at the bottom, body is
                // left with the group headings, rows and totals.
                const QStringList body = lines.mid(1, lines.size() - 2);
                SCOPED_TRACE(pageTrace(QString("%1\nspace %2").arg(table).arg(space), page, body));
                ASSERT_GE(body.size(), 3);
                // A group carried over repeats its heading with this ending and must bring at
                // least two rows along, so its total cannot follow a single row.
                if (body[0].endsWith("(continued)")) {
                    EXPECT_TRUE(body[1].startsWith("row ") && body[2].startsWith("row ")) << "a page opens on one row";
                }
                // The last page is left out, as the table's total ends it. On the others the last
                // line may be a group's total, or a row with another row right above it.
                if (page + 1 < paper.pageCount()) {
                    EXPECT_TRUE(body.last().startsWith("Sum") ||
                                (body.last().startsWith("row ") && body[body.size() - 2].startsWith("row ")))
                        << "a page ends on one row";
                }
            }
        }
    }
}

TEST(Paper, ATotalsCaptionStandsOnTheLineOfItsFigures) {
    // Figures fill the width, so the narrow first column gains no spare room.
    const QString figures = QString("| Miles | miles * 1000000 | amount | sum\n").repeated(6);
    // The captions are far longer than the unit column and have to reach over it without pushing
    // the figures down. The patterns allow only spaces between caption and figure, so a figure on
    // the next line fails.
    const Paper paper = paperOf("@table\n@group unit | Unit {unit} | Total for the unit numbered {unit}\n"
                                "@total Total of all the units together\n| U | unit\n" +
                                figures);
    const QTemporaryDir folder;
    paper.writePdf(folder.filePath("a.pdf"));
    const QString read = outputOf("pdftotext", {"-layout", folder.filePath("a.pdf"), "-"});
    for (const char* line :
         {"Total for the unit numbered T1 +1,300,500,000.00", "Total for the unit numbered T9 +-250,000.00",
          "Total of all the units together +1,300,250,000.00"})
        EXPECT_TRUE(read.contains(QRegularExpression(line))) << line << '\n' << read.toStdString();
}

TEST(Paper, TheCarrierInAPagesHeaderAndFooterStandsOnOneLine) {
    const QString widest(100, 'W'), shrinks = "Consolidated Interstate Freight and Logistics Carriers, Inc.";
    const QString cutShort = widest.left(30) + "…";
    // Two names are too long: one has no space to break at and must keep at least 30 letters
    // before the ellipsis, the other has ten words and must keep at least two. The remaining names
    // must appear whole.
    const std::vector<std::pair<QString, QString>> cases = {
        {widest, cutShort},
        {QString("WWWWWWWWW ").repeated(10).trimmed(), "WWWWWWWWW WWWWWWWWW"},
        {shrinks, shrinks},
        {"Able Movers", "Able Movers"}};
    for (const QString& source : framedPages) {
        const bool letter = source.startsWith("@use letter");
        for (const auto& [name, shown] : cases) {
            const Paper paper = paperOf(source, carrierData(name));
            ASSERT_GT(paper.pageCount(), 1);
            for (const int page : paper.allPages()) {
                // A name that wrapped would either change the count of these lines or lose part of
                // its text from them.
                const QStringList lines = paper.marginLines(page).filter(name.left(8));
                SCOPED_TRACE(pageTrace(name, page, lines));
                // A letter's first page has the letterhead, its others the carrier and the page; a workpaper's pages
                // have the carrier above and, with the auditor, below.
                EXPECT_EQ(lines.size(), letter ? page > 0 : 2);
                for (const QString& line : lines) {
                    EXPECT_TRUE(line.contains(shown));
                    // An ellipsis is expected just where the name is cut, and shown is then the
                    // shorter one, as 31 characters against 100.
                    EXPECT_EQ(line.contains("…"), shown.size() < name.size());
                }
            }
        }
    }
}

TEST(Paper, TheCarrierInTheBlockOfWhoIsAuditedStandsOnOneLine) {
    // The pattern wants the label, the name and the next label, FEIN, on one line, which a wrapped
    // name would break apart.
    for (const char* frame : {"@use schedule | Gap Miles Survey | By unit | ifta", "@use letterhead"}) {
        const Paper paper =
            paperOf(QString(frame) + "\n@use carrier_fields\n", carrierData("Prairie Lark Freight Lines, Inc."));
        const QTemporaryDir folder;
        paper.writePdf(folder.filePath("a.pdf"));
        const QString read = outputOf("pdftotext", {"-layout", folder.filePath("a.pdf"), "-"});
        EXPECT_TRUE(read.contains(QRegularExpression("Carrier +Prairie Lark Freight Lines, Inc\\. +FEIN")))
            << frame << '\n'
            << read.toStdString();
    }
}

TEST(Paper, LosesNothingThatIsTooTallOrTooWide) {
    // One cell is far taller than a page and holds a run of 400 letters with no place to break,
    // beside twelve amount columns.
    const QString remark = QString("word ").repeated(6000) + QString(400, 'Z');
    const QString source = "@table\n| Remark | remark\n" + QString("| M | miles | amount\n").repeated(12);
    const Paper paper = paperOf(source, PrintData().select("trips", {trip("T1", 999'999'999.99_d, {}, remark)}));
    const QTemporaryDir folder;
    paper.writePdf(folder.filePath("a.pdf"));
    const QString read = outputOf("pdftotext", {"-layout", folder.filePath("a.pdf"), "-"});
    EXPECT_GT(paper.pageCount(), 1);
    EXPECT_EQ(read.count("word"), 6000);
    // Letters are counted singly, since a line break may fall between two of them, while an amount
    // must be found in one piece.
    EXPECT_EQ(read.count('Z'), 400);
    EXPECT_EQ(read.count("999,999,999.99"), 12);
}

TEST(Paper, AFaultNamesItsLine) {
    for (const char* fault : {"{milez}", "@tabel", "{unit", "@if 1", "@end", "| cell", "@table"}) {
        EXPECT_THAT([&] { paperOf(QString("fine\n\n") + fault); },
                    testing::ThrowsMessage<Error>(testing::StartsWith("test, line 3: ")))
            << fault;
    }
}

TEST(Paper, NamesEverySetThatItLacksAtOnce) {
    // Still has the set none and the variable rate, but no selected rows.
    const PrintData unselected = PrintData(threeTrips()).select("");
    const struct {
        QString source;
        PrintData data;
        QString refusal;
    } cases[] = {
        {"{v_a.x}\n\n{count(v_b)}\n\n{sum(trips, miles)}", threeTrips(),
         "test reads the row sets trips, v_a and v_b: v_a and v_b are missing."},
        {"{distinct(v_q, unit, \", \")}\n\n{milez}\n\n@each nothing\n@end\n@table\n| M | miles", unselected,
         "test reads the row sets nothing and v_q, and the selected rows: nothing and v_q are missing, no rows are "
         "selected, and the variable milez is not set."},
        {"{count(long)} {v_a.unit}", threeTrips(), "test reads the row set v_a: v_a is missing."},
    };
    // The message lists the sets that the source reads, missing or not, and then what is missing,
    // so trips is in the first list alone. In the last case count(long) names a field of the
    // selected rows, not a set, and adds nothing.
    for (const auto& [source, data, refusal] : cases)
        EXPECT_THAT([&] { paperOf(source, data); }, testing::ThrowsMessage<Error>(testing::Eq(refusal.toStdString())))
            << source.toStdString();
}

// A template's values have no lines to name, so it names every name it lacks, variables too.
TEST(Paper, ATemplateNamesEveryVariableThatItLacksAtOnce) {
    // gregperiod is read twice but named once, and rate is not named because threeTrips sets it.
    const Markup letter = parseMarkup("letter", "{trips.unit} {gbaseperiod}\n\n{iif(gregperiod, gregperiod, rate)}");
    EXPECT_NO_THROW(refuseMissingSets(letter, threeTrips())); // a layout leaves a name alone to the line that reads it
    EXPECT_THAT([&] { refuseMissingNames(letter, threeTrips()); },
                testing::ThrowsMessage<Error>(testing::Eq(
                    "letter reads the row set trips: the variables gbaseperiod and gregperiod are not set.")));
    EXPECT_NO_THROW(
        refuseMissingNames(letter, PrintData(threeTrips()).set("gbaseperiod", "2024").set("gregperiod", "")));
}

TEST(Sources, AllCanBeRead) {
    using sources::Kind;
    // Guards the loop below, which would pass on an empty list of layouts.
    EXPECT_TRUE(sources::names(Kind::Layout).contains("audtrack2"));
    // Nothing is compared here: a source that cannot be read throws, and that fails the test.
    for (const QString& name : sources::names(Kind::Layout))
        parseMarkup(name, sources::text(Kind::Layout, name));
    for (const QString& name : sources::names(Kind::Template))
        compileTemplate(name, sources::text(Kind::Template, name));
}

TEST(Sources, AnOptionsTextPrintsWhereItsDescriptionSays) {
    using sources::Kind;
    QString all;
    for (const Kind kind : {Kind::Layout, Kind::Piece, Kind::Template}) {
        for (const QString& name : sources::names(kind))
            all += sources::text(kind, name);
    }
    for (const Record& option : readSeedRows(":/data/seed/options.tsv", "options")) {
        const QString name = option.text("param");
        if (!name.startsWith("grep"))
            continue;
        // Whole words are matched, so an option is not taken as read where its name merely begins
        // a longer one.
        const bool read =
            all.contains(QRegularExpression("\\b" + name + "\\b", QRegularExpression::CaseInsensitiveOption));
        // Works both ways: an option that is read must not have the remark, and one that no source
        // reads must have it.
        EXPECT_NE(read, option.text("comments").endsWith("no paper prints this row")) << name.toStdString();
    }
}

} // namespace
} // namespace ordavo::print

/*
 * Checks how table files are read, first cell by cell and then as whole layouts. A CellKind turns
 * a cell's text into a value or a fault. A FileLayout says which rows stand on fixed lines and
 * which are known by a mark, and checkLayout() matches split lines to those rows, reads their
 * cells and throws a LayoutFault for a line that does not fit. The layout tests share one small
 * ledger and go through checked(), whose flag tells whether the last line had its line end.
 */
#include "ordavo/core/file_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace ordavo {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(CellKinds, MeanTheSameWhereverTheyStand) {
    // Each case runs one cell through one kind. The number given to number() and dollars() limits
    // the digits before the point, so 1,234.50 fits number(4) while 1,234 does not fit number(3).
    // Blanks around a cell are dropped, and codes come back in capitals.
    const struct {
        CellKind kind;
        const char* cell;
        // Compared only when the cell is read without a fault, so refused cells leave it empty.
        Value value;
        // A part of the expected message, or empty when the cell must be accepted.
        const char* fault;
    } cases[] = {
        {CellKind::jurisdiction(), " nv ", "NV", ""},
        {CellKind::jurisdiction(), "Nevada", {}, "\"Nevada\" is not a jurisdiction code"},
        {CellKind::jurisdiction(), "';", {}, "\"';\" is not a jurisdiction code"},
        {CellKind::jurisdiction(), "", {}, "\"\" is not a jurisdiction code"},
        {CellKind::jurisdiction().orBlank(), " ", "", ""},
        {CellKind::number(4), "1,234.50", Decimal::fromScaled(123450, 2), ""},
        {CellKind::number(4), "-.5", Decimal::fromScaled(-5, 1), ""},
        {CellKind::number(3), "1,234", {}, "\"1,234\" is not a number that fits its column"},
        {CellKind::number(4), "0,5", {}, "\"0,5\" is not a number"},
        {CellKind::number(4), "1,2,3", {}, "\"1,2,3\" is not a number"},
        {CellKind::number(4), "12 mi", {}, "\"12 mi\" is not a number"},
        {CellKind::number(4).orBlank(), "", Decimal(), ""},
        {CellKind::number(4), "", {}, "\"\" is not a number"},
        {CellKind::number(4).notNegative(), "12.5", Decimal::fromScaled(125, 1), ""},
        {CellKind::number(4).notNegative(), "-12.5", {}, "\"-12.5\" cannot be negative"},
        // A rate may follow its dollar sign, and a cell without a digit holds none, as a number box without one.
        {CellKind::dollars(4), " $ 0.2750 ", Decimal::fromScaled(2750, 4), ""},
        {CellKind::dollars(4), "$ 1,234.5", Decimal::fromScaled(12345, 1), ""},
        {CellKind::dollars(4), "-.5", Decimal::fromScaled(-5, 1), ""},
        {CellKind::dollars(4), "$ -", Decimal(), ""},
        {CellKind::dollars(4), "$", Decimal(), ""},
        {CellKind::dollars(4), "N/A", Decimal(), ""},
        {CellKind::dollars(4), "", Decimal(), ""},
        {CellKind::dollars(4), "$ 0,35", {}, "\"$ 0,35\" is not a number"},
        {CellKind::dollars(4), "$ 1.2.3", {}, "\"$ 1.2.3\" is not a number"},
        {CellKind::dollars(4), "$ 1 234", {}, "\"$ 1 234\" is not a number"},
        {CellKind::dollars(4), "$ 0.40 0", {}, "\"$ 0.40 0\" is not a number"},
        {CellKind::dollars(4), "(0.40)", {}, "\"(0.40)\" is not a number"},
        {CellKind::dollars(4), "$ ,", {}, "\"$ ,\" is not a number"},
        {CellKind::dollars(4), "$ 12345", {}, "\"$ 12345\" is not a number that fits its column"},
        // Held to the field that it is stored in, as the field's box is.
        {CellKind::number(Field{"weight", Value::Kind::Number, 6, 0, false}), "-1", {}, "\"-1\" cannot be negative"},
        {CellKind::number(Field{"weight", Value::Kind::Number, 6, 0, false}), "1234567", {}, "that fits its column"},
        {CellKind::dollars(Field{"rate", Value::Kind::Number, 2, 4, true}), "$ -0.5", Decimal::fromScaled(-5, 1), ""},
        {CellKind::whole(1), "2", 2, ""},
        {CellKind::whole(1), "12", {}, "\"12\" is not a whole number"},
        {CellKind::whole(2), "1.5", {}, "\"1.5\" is not a whole number"},
        {CellKind::fein(), "12-3456789", "12-3456789", ""},
        {CellKind::fein(), "12345678", {}, "\"12345678\" is not a FEIN of nine digits"},
        {CellKind::year(), "2024", 2024, ""},
        {CellKind::year(), "24", {}, "\"24\" is not a year of four digits"},
        {CellKind::month(), "03", 3, ""},
        {CellKind::month(), "13", {}, "\"13\" is not a month"},
        {CellKind::date("yyyyMMdd"), "20241130", QDate(2024, 11, 30), ""},
        {CellKind::date("yyyyMMdd"), "00000000", QDate(), ""},
        {CellKind::date("yyyyMMdd"), "20241131", {}, "\"20241131\" is not a date"},
        {CellKind::date("yyyy-MM-dd"), "2025-03-02T00:00:00", QDate(2025, 3, 2), ""},
        {CellKind::date("yyyy-MM-dd"), "2025-03-02 and more", {}, "is not a date"},
        {CellKind::text(3), " abc ", "abc", ""},
        {CellKind::text(3), "abcd", {}, "\"abcd\" is longer than its 3 characters"},
        {CellKind::text(0), "", {}, "The cell is empty"},
        {CellKind::text(0).orBlank(), "a\x01z", {}, "The cell holds the control character U+0001"},
        {CellKind::oneOf({"D", "G"}, "a fuel code"), "g", "G", ""},
        {CellKind::oneOf({"D", "G"}, "a fuel code"), "X", {}, "\"X\" is not a fuel code"},
    };
    for (const auto& [kind, cell, value, fault] : cases) {
        const CellKind::Reading reading = kind.read(cell);
        EXPECT_THAT(reading.fault.toStdString(), HasSubstr(fault)) << cell;
        // Every text contains the empty string, so the check above would pass for an unexpected
        // fault. This one makes an empty expectation mean that there is no fault.
        EXPECT_EQ(reading.fault.isEmpty(), *fault == '\0') << cell;
        if (reading.fault.isEmpty()) {
            EXPECT_EQ(reading.value, value) << cell;
        }
    }
    // A width of 0 sets no limit, so even 5000 characters are accepted.
    EXPECT_EQ(CellKind::text(0).read(QString(5000, 'x')).fault, "");
    // A fault quotes only the first 40 characters of a long cell and then an ellipsis, which keeps
    // the message readable.
    EXPECT_EQ(CellKind::text(15).read(QString(5000, '7')).fault,
              "\"" + QString(40, '7') + QChar(0x2026) + "\" is longer than its 15 characters");
}

/// Two fixed lines, then records told by their mark, and notes of no kind.
const FileLayout& ledger() {
    static const FileLayout layout{
        .rows = {{.name = "title", .cells = {{"name", CellKind::text(20)}}, .line = 1},
                 {.name = "state", .cells = {{"code", CellKind::jurisdiction().orBlank()}}, .line = 2},
                 {.name = "record",
                  .cells = {{"mark", CellKind::text(0)}, {"miles", CellKind::number(6)}},
                  .mark = "REC"},
                 {.name = "note",
                  .cells = {{"mark", CellKind::text(0)}},
                  .mark = "NOTE",
                  .required = false,
                  .anyWidth = true}},
        .holds = "ledger"};
    return layout;
}

// Pass false for `ended` to imitate a file whose last line stops without a line end.
CheckedLines checked(const QStringList& lines, bool ended = true) {
    return checkLayout(ledger(), splitTabbed(lines), ended);
}

TEST(FileLayouts, TellFixedRepeatedAndOtherLinesAndReadTheirCells) {
    // The blank second line is the state, which may be blank, and the blank fifth is a line of no
    // kind. Both stay in the result, so an index is always one less than the line's number.
    const CheckedLines lines = checked({"\"Acme \"\"A\"\"\"", "", "REC\t1,200", "note\tany\tthing", "", "REC\t5"});
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0].text("name"), "Acme \"A\"");
    EXPECT_TRUE(lines[1].is("state"));
    EXPECT_EQ(lines[2]["miles"], Value(1200));
    // Marks are matched by case, so "note" is not a NOTE. Such a line is kept without a row
    // instead of being refused.
    EXPECT_EQ(lines[3].row, nullptr);
    EXPECT_EQ(lines[4].row, nullptr);
    EXPECT_EQ(lines[5].number, 6);
    // A last line of no kind may lack its line end.
    EXPECT_NO_THROW(checked({"Acme", "NV", "REC\t5", "END"}, false));
    // A row of any width, such as a note, has the cells it has, and blanks for those it lacks.
    const CheckedLines notes = checked({"Acme", "NV", "REC\t5", "NOTE", "NOTE 2\tand\tmore"});
    EXPECT_TRUE(notes[3].is("note") && notes[4].is("note"));
    // A mark only has to begin the first cell, and the cell keeps its whole text.
    EXPECT_EQ(notes[4].text("mark"), "NOTE 2");
    // A note has no fixed number of cells, so a shortened one looks complete. The missing line end
    // is the only sign of the cut.
    EXPECT_THAT(
        [] {
            checked({"Acme", "NV", "REC\t5", "NOTE\tcut sh"}, false);
        },
        ThrowsMessage<LayoutFault>(HasSubstr("The file ends inside the line")));
}

TEST(FileLayouts, RefuseALineOfOtherCellsAMissingRowAndACutEnd) {
    // Each file breaks one rule. A tab at the end of a record counts as a third, empty cell and is
    // refused. "RE" is not the mark REC, so that file has no record at all, and the message names
    // what the layout says it holds.
    const std::pair<QStringList, const char*> cases[] = {
        {{"Acme", "NV", "REC"}, "The line has 1 of its layout's 2 columns"},
        {{"Acme", "NV", "REC\t5\t"}, "The line has 3 columns where its layout has 2"},
        {{"Acme", "Nevada", "REC\t5"}, "\"Nevada\" is not a jurisdiction code (cell 1, code)"},
        {{"Acme", "NV", "REC\t0,5"}, "\"0,5\" is not a number that fits its column (cell 2, miles)"},
        {{"Acme"}, "The file ends before its line 2, the state, so it is cut short"},
        {{"Acme", "NV", "RE\t5"}, "This file holds no ledger"},
    };
    for (const auto& [lines, fault] : cases)
        EXPECT_THAT([&] { checked(lines); }, ThrowsMessage<LayoutFault>(HasSubstr(fault))) << fault;
    // A record without its line end may have lost digits, as 5 could be the start of 50, so it is
    // refused although it reads well. "RE" fits no row, but it could be the beginning of REC and
    // is therefore taken for a cut line too, unlike the END accepted above.
    for (const QStringList& cut : {QStringList{"Acme", "NV", "REC\t5"}, QStringList{"Acme", "NV", "REC\t5", "RE"}}) {
        try {
            checked(cut, false);
            // Reached only if nothing was thrown, which would otherwise let the test pass
            // unnoticed.
            ADD_FAILURE() << cut.join('|').toStdString();
        } catch (const LayoutFault& fault) {
            // The fault names the last line, counted from 1, so it equals the number of lines.
            EXPECT_EQ(fault.line(), cut.size());
            EXPECT_EQ(fault.problem(), "The file ends inside the line, so it is cut short");
        }
    }
}

} // namespace
} // namespace ordavo

#include "ordavo/ui/grid/grid.h"
#include "tests/ordavo/shell/sample_papers.h"

// A paper goes to the carrier as it is printed, so each of its totals must be the sum of the figures printed above
// it, and agree with what the taxes-due form shows.

namespace ordavo::shell {
namespace {

using Kind = print::ScheduleLines::Line::Kind;

/// A printed amount: "1,234.50", "$1,234.50", "(1,234.50)", or nothing for zero.
Decimal amountOf(QString text) {
    text.remove(',').remove('$');
    const bool bracketed = text.startsWith('(') && text.endsWith(')');
    if (bracketed)
        text = text.mid(1, text.size() - 2);
    const Decimal amount = text.isEmpty() ? Decimal() : Decimal::parse(text).value();
    return bracketed ? -amount : amount;
}

/// A column of money whose total adds up its lines.
bool addsUpMoney(const print::Schedule::Column& column) {
    const print::Format& format = column.format;
    return format.kind() == print::Format::Kind::Number && format.decimals() == 2 && format.isGrouped() &&
           column.total.source() == "sum(" + column.value.source() + ")";
}

/// Compares every total of a money column with the sum of the printed lines that it closes.
void expectTotalsAddUp(const print::PrintedTable& table, const std::string& name) {
    for (std::size_t column = 0; column < table.columns.size(); ++column) {
        if (!addsUpMoney(table.columns[column]))
            continue;
        SCOPED_TRACE(name + ", " + table.columns[column].value.source().toStdString());
        std::vector<Decimal> sums(1); // The whole table's, then one for each group that is open.
        for (const print::ScheduleLines::Line& line : table.lines.lines) {
            const std::size_t depth = line.level + 1;
            switch (line.kind) {
            case Kind::GroupHeading:
                sums.resize(depth + 1);
                sums[depth] = 0;
                break;
            case Kind::Detail:
                for (Decimal& sum : sums)
                    sum += amountOf(line.cells[int(column)]);
                break;
            case Kind::GroupTotal:
                EXPECT_EQ(amountOf(line.cells[int(column)]), sums.at(depth)) << line.label.toStdString();
                break;
            case Kind::Total: EXPECT_EQ(amountOf(line.cells[int(column)]), sums[0]) << line.label.toStdString(); break;
            }
        }
    }
}

class PrintedTotals : public SamplePapers {
protected:
    /// The figure in a table's last line, under that heading.
    Decimal total(const QString& name, const QString& heading, std::size_t table = 0) const {
        const print::PrintedTable& printed = paper(name).tables().at(table);
        const print::PrintData nothing;
        for (std::size_t column = 0; column < printed.columns.size(); ++column) {
            if (print::plainText(printed.columns[column].heading, print::Scope(nothing)) == heading) {
                EXPECT_EQ(printed.lines.lines.back().kind, Kind::Total) << name.toStdString();
                return amountOf(printed.lines.lines.back().cells[int(column)]);
            }
        }
        throw std::runtime_error(name.toStdString() + " has no column " + heading.toStdString());
    }
};

TEST_F(PrintedTotals, EveryPrintedTotalIsTheSumOfThePrintedFiguresAndTheTaxesDueFormAgrees) {
    printEveryIftaPaper();
    printEveryIrpPaper();
    int moneyTables = 0;
    for (const print::Paper& paper : tray.papers) {
        for (const print::PrintedTable& table : paper.tables()) {
            moneyTables += std::ranges::any_of(table.columns, addsUpMoney);
            expectTotalsAddUp(table, paper.name().toStdString());
        }
        EXPECT_FALSE(paper.text().contains("fractions of a cent")) << paper.name().toStdString();
    }
    EXPECT_GT(moneyTables, 20);

    open("iftaxdue", [&](Driver form) {
        const Grid& lines = form.grid();
        const auto gridTotal = [&](FieldName field) { return amountOf(lines.totalText(lines.columnOf(field))); };
        const Decimal interest = amountOf(form.text("ifinterest"));
        const Decimal taxAndSurtax = amountOf(form.text("ifroadtax"));
        ASSERT_GT(interest, 0);
        EXPECT_EQ(gridTotal("ainterest") + gridTotal("asinterest"), interest);
        EXPECT_EQ(gridTotal("auddue") + gridTotal("audsurtax") - gridTotal("surtaxpaid"), taxAndSurtax);

        for (const char* layout : {"jurtxdueQTR", "jurtxduE"}) {
            EXPECT_EQ(total(layout, "Interest"), gridTotal("ainterest")) << layout;
            EXPECT_EQ(total(layout, "Due"), gridTotal("auddue")) << layout;
        }
        for (const char* layout : {"jurtxdueQTR2", "jurtxdu2"})
            EXPECT_EQ(total(layout, "Interest"), gridTotal("asinterest")) << layout;
        EXPECT_EQ(total("QZ_iftaxdue", "Interest") + total("QZ_iftaxdue", "Interest", 1), interest);
        EXPECT_EQ(total("QZ_iftaxdue", "Due") + total("QZ_iftaxdue", "Due", 1), taxAndSurtax);
        EXPECT_EQ(total("refund", "Interest"), interest);
        EXPECT_EQ(total("refund", "Tax and Surtax Due"), taxAndSurtax);
        EXPECT_EQ(total("PENSUM", "Penalty"), amountOf(form.text("ifpenalty")));
    });
}

} // namespace
} // namespace ordavo::shell

/*
 * Copies a tab-separated download into its staging table and checks the same lines against a
 * layout. The staging step leaves cells that do not fit their field blank, so the check works from
 * the lines kept in the Download, not from the staged rows. The inloads then walk the checked
 * lines one by one, with the line number put on an Error that a line causes.
 */
#include "ordavo/exchange/registration/download.h"

#include "ordavo/exchange/files.h"
#include "ordavo/store/schema.h"

namespace ordavo::exchange {
namespace {

/// A cell that is no value of its field, as a heading may have one, stays blank: the layout decides what is refused.
void trySet(Record& row, int column, const QString& cell) try {
    if (const auto value = Value::parse(cell.trimmed(), row.table().fields()[column].kind))
        row.setAt(column, *value);
} catch (const Error&) { // A number too large for its field.
}

[[noreturn]] void refuse(int line, const QString& problem) {
    // A fault whose line is not above 0 is told without a line number.
    const QString where = line > 0 ? QString("Line %1: ").arg(line) : QString();
    throw Error(where + problem + ".\nNothing has been loaded.");
}

} // namespace

void atLine(int number, const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        throw Error(QString("Line %1: %2\nNothing has been loaded.").arg(number).arg(error.message()));
    }
}

Download stageDownload(Store& store, std::string_view stagingTable, const QString& path) {
    const TablePtr& table = schema::table(stagingTable);
    Download download;
    // Reading comes before the transaction, so an Error while reading leaves the earlier staging
    // rows as they were.
    download.lines = splitTabbed(readLines(path, &download.endsInLineEnd));
    const int columns = int(table->fields().size());
    store.transaction([&] {
        store.remove(Query(stagingTable));
        for (const SplitLine& line : download.lines) {
            Record row(table);
            // Cells beyond the table's fields are dropped, and fields beyond the line's cells stay
            // unset.
            for (int column = 0; column < std::min(columns, int(line.cells.size())); ++column)
                trySet(row, column, line.cells[column]);
            store.save(row);
        }
    });
    return download;
}

CheckedLines checkDownload(const FileLayout& layout, const Download& download) {
    try {
        return checkLayout(layout, download.lines, download.endsInLineEnd);
    } catch (const LayoutFault& fault) {
        refuse(fault.line(), fault.problem());
    }
}

// Lines with a null `row` are passed over, so `visit` may rely on `line.row`.
void forEachLine(const CheckedLines& lines, const std::function<void(const CheckedLine&)>& visit) {
    for (const CheckedLine& line : lines)
        if (line.row)
            atLine(line.number, [&] { visit(line); });
}

CellKind textFor(std::string_view table, FieldName field) {
    return CellKind::text(schema::table(table)->field(field).width);
}

CellKind numberFor(std::string_view table, FieldName field) {
    return CellKind::number(schema::table(table)->field(field));
}

} // namespace ordavo::exchange

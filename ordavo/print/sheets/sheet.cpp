/*
 * Lays out records on one sheet in three arrangements, which differ in where the headings and rows
 * begin and in what an empty date shows. Each public function puts in what stands above the
 * headings, if anything, and hands the book to one shared function that fills it column by column
 * and saves it.
 */
#include "ordavo/print/sheets/sheet.h"

#include "ordavo/print/sheets/workbook.h"

namespace ordavo::print {
namespace {

using Style = Workbook::Style;

struct Shape {
    int headingRow, firstRow; ///< As the spreadsheet numbers them, from 1.
    const char* emptyDate;
};
constexpr Shape listing{3, 5, "  /  /    "};
// The workbook counts from 0, so these headings go to its row 6 and the first record to its row 9.
constexpr Shape summary{7, 10, listing.emptyDate};
constexpr Shape fieldList{1, 2, ""};
constexpr int blockColumn = 3;

void write(Workbook& book, const QString& path, const Shape& shape, const SheetColumns& columns, const Records& rows,
           SheetFile file = SheetFile::Workbook) {
    for (int column = 0; column < std::ssize(columns); ++column) {
        const auto& [heading, field, picture] = columns[column];
        const Format format(picture);
        book.setText(shape.headingRow - 1, column, heading, Style::ColumnHeading);
        // Starts afresh for each column, which keeps all the fields of one record on one row.
        int line = shape.firstRow - 1;
        for (const Record& row : rows) {
            // With a picture, an empty date goes through the format like any other value.
            if (row[field] == Value(QDate()) && picture.isEmpty())
                book.setText(line++, column, shape.emptyDate);
            else
                book.setValue(line++, column, row[field], format);
        }
    }
    if (file == SheetFile::Excel2)
        book.saveAsExcel2(path);
    else
        book.save(path);
}

} // namespace

void writeListing(const QString& path, const QString& title, const SheetColumns& columns, const Records& rows) {
    Workbook book;
    book.setText(0, 0, title, Style::Title);
    write(book, path, listing, columns, rows);
}

void writeSummary(const QString& path, const QStringList& block, const SheetColumns& columns, const Records& rows) {
    Workbook book;
    for (int line = 0; line < block.size(); ++line) {
        // The first line goes to row 2 and a fifth to row 6; a sixth would land among the headings
        // in row 7.
        book.setText(line + 1, blockColumn - 1, {}, Style::CentredAcross);
        book.setText(line + 1, blockColumn, block[line], Style::CentredAcross);
    }
    write(book, path, summary, columns, rows);
}

void writeFields(const QString& path, const std::vector<std::string>& fields, const Records& rows, SheetFile file) {
    SheetColumns columns;
    for (const std::string& field : fields)
        columns.push_back({QString::fromStdString(field), field});
    Workbook book;
    write(book, path, fieldList, columns, rows, file);
}

} // namespace ordavo::print

/*
 * Collects cells in memory and writes them out as an xlsx workbook. Setting a cell only appends to
 * a list; saving plays that list into libxlsxwriter, which makes a draft in a temporary folder,
 * and then reads the draft back to check it. Only a draft that passes is written to the path asked
 * for, so an error before that leaves an existing file untouched.
 */
#include "ordavo/print/sheets/workbook.h"

#include "ordavo/core/error.h"
#include "ordavo/print/files.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <xlsxwriter.h>
#include <zip.h>

namespace ordavo::print {
namespace {

constexpr lxw_color_t headingGrey = 0xC0C0C0;
constexpr qsizetype columnPadding = 3;
constexpr qsizetype widestColumn = 80;

/// Spreadsheets count days from here, and agree on the count from March 1900 on.
const QDate dayZero(1899, 12, 30);
// Excel counts a 29 February 1900 that never was, so its numbers for earlier dates are off by one
// from this count. 1 March 1900 is day 61 in both.
const QDate firstCountedDay(1900, 3, 1);

lxw_format* addFormat(lxw_workbook* book, Workbook::Style style, const QString& numberFormat) {
    lxw_format* format = workbook_add_format(book);
    if (!numberFormat.isEmpty())
        format_set_num_format(format, qUtf8Printable(numberFormat));
    if (style == Workbook::Style::Plain) {
        // The indent keeps a figure apart from the text to its right.
        format_set_align(format, numberFormat.isEmpty() ? LXW_ALIGN_LEFT : LXW_ALIGN_RIGHT);
        format_set_indent(format, 1);
    } else {
        format_set_bold(format);
    }
    if (style == Workbook::Style::CentredAcross)
        format_set_align(format, LXW_ALIGN_CENTER_ACROSS);
    if (style == Workbook::Style::ColumnHeading) {
        format_set_bg_color(format, headingGrey);
        format_set_align(format, LXW_ALIGN_CENTER);
    }
    return format;
}

/// Whether each part of the packed workbook is whole. The library writes each part to a file of its own before it
/// packs them, and packs one that a full disk cut short as if it were whole; every part is XML, which shows that.
bool hasWholeParts(const QByteArray& workbook) {
    // The 0 leaves the buffer with the caller, so the workbook's bytes must outlive the archive.
    zip_source_t* source = zip_source_buffer_create(workbook.constData(), zip_uint64_t(workbook.size()), 0, nullptr);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!archive) {
        // Opening takes over the source only when it succeeds; after a failure it is still ours to
        // free. A null source is accepted here.
        zip_source_free(source);
        return false;
    }
    // Closes the archive on every return below, without trying to write anything back.
    const auto closing = qScopeGuard([&] { zip_discard(archive); });
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_file_t* packed = zip_stat_index(archive, zip_uint64_t(index), 0, &stat) == 0
                                 ? zip_fopen_index(archive, zip_uint64_t(index), 0)
                                 : nullptr;
        if (!packed)
            return false;
        QByteArray part(qsizetype(stat.size), Qt::Uninitialized);
        const zip_int64_t read = zip_fread(packed, part.data(), zip_uint64_t(part.size()));
        zip_fclose(packed);
        // The size comes from the archive's directory; a short read, or the -1 of a failed one,
        // means a damaged part.
        if (read != part.size())
            return false;
        // Nothing is done with the tokens: reading to the end is the test. A part cut short leaves
        // elements open, and an empty one has no root, so both end in an error.
        QXmlStreamReader reader(part);
        while (!reader.atEnd())
            reader.readNext();
        if (reader.hasError())
            return false;
    }
    return count > 0;
}

} // namespace

void Workbook::setText(int row, int column, const QString& text, Style style) {
    cells_.push_back({row, column, text, style});
}

void Workbook::setValue(int row, int column, const Value& value, const Format& format) {
    // The text is kept for numbers and dates too, because the column widths are measured from it.
    Cell cell{row, column, format(value), Style::Plain};
    const bool isPlain = format.kind() == Format::Kind::Plain;
    if (value.kind() == Value::Kind::Number) {
        const int decimals = isPlain ? value.number().decimals() : format.decimals();
        // Rounded to the decimals shown, so that the cell holds no hidden digits. Two decimals
        // with grouping give "#,##0.00", and none give "#,##0" without a point.
        cell.number = value.number().rounded(decimals).toDouble();
        cell.numberFormat =
            (format.isGrouped() ? "#,##0" : "0") + (decimals ? '.' + QString(decimals, '0') : QString());
    } else if (value.kind() == Value::Kind::Date && isPlain && value.date() >= firstCountedDay) {
        // 1 January 2000 becomes 36526. An earlier date than the first counted day, or one whose
        // format is not plain, stays text.
        cell.number = dayZero.daysTo(value.date());
        // The backslashes make the slashes literal, where a bare one would turn into the date
        // separator of the reader's locale.
        cell.numberFormat = "mm\\/dd\\/yyyy";
    }
    cells_.push_back(std::move(cell));
}

std::map<int, qsizetype> Workbook::fittedWidths() const {
    std::map<int, qsizetype> widths;
    for (const Cell& cell : cells_) {
        // A column that has only titles or centred lines gets no entry, and so keeps the default
        // width.
        if (cell.style == Style::Plain || cell.style == Style::ColumnHeading)
            widths[cell.column] = std::max(widths[cell.column], cell.text.size());
    }
    // The padding is added before the limit applies: 12 characters give 15, while 79 give 80 and
    // not 82.
    for (auto& [column, width] : widths)
        width = std::min(width + columnPadding, widestColumn);
    return widths;
}

void Workbook::save(const QString& path) const {
    const QTemporaryDir scratch;
    const QString draft = scratch.filePath("workbook");
    lxw_workbook* book = scratch.isValid() ? workbook_new(QFile::encodeName(draft)) : nullptr;
    if (!book)
        throw Error(QString("The workbook %1 cannot be made: %2").arg(path, scratch.errorString()));
    lxw_worksheet* sheet = workbook_add_worksheet(book, "Sheet1");

    std::map<std::pair<Style, QString>, lxw_format*> formats;
    lxw_error status = LXW_NO_ERROR;
    for (const Cell& cell : cells_) {
        // Cells of the same style and number format share one format. The reference points into
        // the map, so the assignment below fills the entry for later cells.
        lxw_format*& format = formats[{cell.style, cell.numberFormat}];
        if (!format)
            format = addFormat(book, cell.style, cell.numberFormat);
        status = cell.number ? worksheet_write_number(sheet, cell.row, cell.column, *cell.number, format)
                             : worksheet_write_string(sheet, cell.row, cell.column, cell.text.toUtf8(), format);
        // Leaves the loop and does not throw yet, since the book must still be closed. A text too
        // long for Excel or a row past its last one ends up here.
        if (status != LXW_NO_ERROR)
            break;
    }
    for (const auto& [column, width] : fittedWidths())
        worksheet_set_column(sheet, column, column, double(width), nullptr);

    // This writes the draft and frees the book, so it runs after a failed cell as well. The cell's
    // error then takes precedence over that of closing.
    const lxw_error closed = workbook_close(book);
    if (const lxw_error failure = status != LXW_NO_ERROR ? status : closed; failure != LXW_NO_ERROR)
        throw Error(QString("The workbook %1 cannot be made: %2").arg(path, lxw_strerror(failure)));
    const QByteArray workbook = readFile(draft);
    if (!hasWholeParts(workbook))
        throw Error(
            QString("The workbook %1 cannot be made: a part of it could not be written whole. Is the disk full?")
                .arg(path));
    writeFile(path, workbook);
}

} // namespace ordavo::print

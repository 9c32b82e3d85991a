#include "ordavo/core/decimal.h"
#include "ordavo/core/error.h"
#include "ordavo/print/files.h"
#include "ordavo/print/sheets/workbook.h"
#include "ordavo/store/dbf/format.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <map>

// Excel 2.0's file is a run of records: a kind and a length, each of two bytes with the low byte first, then that many
// bytes. A worksheet opens with BOF and closes with EOF; between them come its code page, its font, its number formats,
// one cell format (XF) for each number format, its extent, its column widths, and one record for each cell. A cell
// names its row and column and has three bytes of attributes: the low six bits of the first choose the cell format,
// those of the second the number format again, for readers that look only there.

namespace ordavo::print {
namespace {

enum RecordKind : quint16 {
    dimensions = 0x0000,
    number = 0x0003,
    label = 0x0004,
    beginning = 0x0009, // BOF
    end = 0x000A,       // EOF
    format = 0x001E,
    formatCount = 0x001F,
    columnWidth = 0x0024,
    font = 0x0031,
    codePage = 0x0042,
    cellFormat = 0x0043, // XF
};

constexpr quint16 worksheet = 0x0010; // what the BOF opens
constexpr quint16 biffVersion = 2;
constexpr quint16 windowsLatin1 = 1252;
constexpr quint16 tenPoints = 200; // in twentieths of a point
// A cell's attributes can name the cell formats up to 62; 63 would mean one named in a record before the cell.
constexpr int rowsInSheet = 16'384, columnsInSheet = 256, longestText = 255, mostFormats = 63;
constexpr qsizetype widthUnitsInCharacter = 256;

class Stream {
public:
    Stream& add(RecordKind kind, const QByteArray& data) {
        word(kind).word(quint16(data.size()));
        bytes += data;
        return *this;
    }
    Stream& word(quint16 value) {
        bytes.append(char(value & 0xFF)).append(char(value >> 8));
        return *this;
    }
    QByteArray bytes;
};

QByteArray words(std::initializer_list<int> values) {
    Stream data;
    for (const int value : values)
        data.word(quint16(value));
    return data.bytes;
}

/// Text of at most 255 characters in code page 1252, after its length. What the code page lacks becomes "?".
QByteArray shortText(const QString& text) {
    QByteArray bytes;
    for (const QChar symbol : QStringView(text).left(longestText))
        bytes += dbf::codePageByte(symbol.unicode()).value_or('?');
    return char(bytes.size()) + bytes;
}

} // namespace

void Workbook::saveAsExcel2(const QString& path) const {
    std::map<QString, int> formats{{QString(), 0}}; // the first is "General"
    int lastRow = -1, lastColumn = -1;
    for (const Cell& cell : cells_) {
        if (cell.row >= rowsInSheet || cell.column >= columnsInSheet)
            throw Error(QString("The worksheet %1 cannot be made: an Excel 2.0 worksheet holds %2 rows of %3 columns.")
                            .arg(path, Decimal(rowsInSheet).toGroupedString(0))
                            .arg(columnsInSheet));
        if (cell.number)
            formats.try_emplace(cell.numberFormat, int(formats.size()));
        if (formats.size() > mostFormats)
            throw Error(QString("The worksheet %1 cannot be made: it would need more than %2 number formats.")
                            .arg(path)
                            .arg(mostFormats));
        lastRow = std::max(lastRow, cell.row);
        lastColumn = std::max(lastColumn, cell.column);
    }

    Stream file;
    file.add(beginning, words({biffVersion, worksheet})).add(codePage, words({windowsLatin1}));
    std::vector<QString> formatsInOrder(formats.size());
    for (const auto& [text, index] : formats)
        formatsInOrder[index] = text.isEmpty() ? "General" : text;
    file.add(font, words({tenPoints, 0}) + shortText("Arial"));
    file.add(formatCount, words({int(formats.size())}));
    for (const QString& text : formatsInOrder)
        file.add(format, shortText(text));
    // Each of the first font, unlocked, aligned as its value is, without borders.
    for (int index = 0; index < std::ssize(formatsInOrder); ++index)
        file.add(cellFormat, QByteArray(2, '\0') + char(index) + '\0');
    // The last row and column are those after the used ones.
    file.add(dimensions, words({0, lastRow + 1, 0, lastColumn + 1}));
    for (const auto& [column, width] : fittedWidths())
        file.add(columnWidth, QByteArray(2, char(column)) + words({int(width * widthUnitsInCharacter)}));

    std::vector<const Cell*> inOrder;
    for (const Cell& cell : cells_)
        inOrder.push_back(&cell);
    std::ranges::stable_sort(inOrder, {}, [](const Cell* cell) { return std::pair(cell->row, cell->column); });
    for (const Cell* cell : inOrder) {
        const int formatIndex = cell->number ? formats.at(cell->numberFormat) : 0;
        const QByteArray place = words({cell->row, cell->column}) + char(formatIndex) + char(formatIndex) + '\0';
        if (cell->number) {
            QByteArray value(sizeof(double), 0);
            qToLittleEndian(std::bit_cast<quint64>(*cell->number), value.data());
            file.add(number, place + value);
        } else if (!cell->text.isEmpty()) {
            file.add(label, place + shortText(cell->text));
        }
    }
    file.add(end, {});
    writeFile(path, file.bytes);
}

} // namespace ordavo::print

/*
 * Writes a table in two passes. The first keeps each row as length-prefixed cells in a temporary
 * file while the columns widen to fit; the second, in finish, settles types, widths and offsets,
 * writes the header and copies the cells into rows of one fixed size. Text too long for a column
 * goes to a separate memo file, and the row keeps just its block number. The calls must come in
 * this order: the constructor, add for each row, then finish once, which removes the temporary
 * file.
 */
#include "ordavo/store/dbf/writer.h"

#include "ordavo/core/error.h"
#include "ordavo/core/file_failure.h"

#include <QFileInfo>
#include <QtEndian>

namespace ordavo::dbf {
namespace {

using namespace layout;

constexpr char version = 0x30;
constexpr char hasMemoFlag = 0x02;
constexpr char codePage1252 = 0x03;
constexpr int backlinkSize = 263;
constexpr char endOfFile = 0x1A;
constexpr int widestText = 254;
constexpr int memoPointerSize = 4;
constexpr int memoBlockSize = 64;
constexpr quint32 textMemo = 1;
/// A sign, 39 digits and a point: the longest that a Decimal is written.
constexpr int widestNumber = 41;

/// `named`: the file that the auditor knows of, when `file` is only a temporary one on the way to it.
void check(bool done, const QFile& file, const QString& named = {}) {
    if (!done)
        throw WriteFailure(named.isEmpty() ? QFileInfo(file).fileName() : named, failureOf(file));
}

void put(QFile& file, const QByteArray& bytes, const QString& named = {}) {
    check(file.write(bytes) == bytes.size(), file, named);
}

template <class Whole>
void appendWhole(QByteArray& bytes, Whole number) {
    const Whole stored = qToLittleEndian(number);
    bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
}

// Text and numbers widen from here in add. A number of two decimals starts at four, room for
// "0.00", and text at one, so that a column of nothing but empty texts still has a width.
Column narrowestColumn(const Field& field) {
    switch (field.kind) {
    case Value::Kind::Text: return {field.isMemo() ? 'M' : 'C', 0, 1};
    case Value::Kind::Number: return {'N', 0, field.decimals + 2, field.decimals};
    case Value::Kind::Date: return {'D', 0, 8};
    case Value::Kind::DateTime: return {'T', 0, 8};
    default: return {'L', 0, 1};
    }
}

// The Julian day, then the milliseconds since midnight, both in UTC: one second into 1 January
// 1970 gives 2440588 and 1000. An invalid moment has day 0.
QByteArray momentBytes(const QDateTime& moment) {
    const QDateTime utc = moment.toUTC();
    QByteArray bytes;
    appendWhole(bytes, quint32(utc.isValid() ? utc.date().toJulianDay() : 0));
    appendWhole(bytes, quint32(utc.time().msecsSinceStartOfDay()));
    return bytes;
}

QByteArray dateBytes(QDate date) {
    if (!date.isValid())
        return {};
    // 5 March 2024 gives 20240000 + 300 + 5, so "20240305". Zeros in front keep a year below 1000
    // at eight digits.
    return QByteArray::number(date.year() * 10'000 + date.month() * 100 + date.day()).rightJustified(8, '0');
}

QByteArray cellBytes(const Column& column, const Value& value) {
    switch (column.type) {
    case 'N': return value.number().toString(column.decimals).toLatin1();
    case 'D': return dateBytes(value.date());
    case 'T': return momentBytes(value.dateTime());
    case 'L': return value.flag() ? "T" : "F";
    default: return encodeText(value.text());
    }
}

class MemoFile {
public:
    explicit MemoFile(const QString& path) : file_(path) {
        check(file_.open(QIODevice::WriteOnly), file_);
        put(file_, QByteArray(memoHeaderSize, '\0'));
    }

    /// Gives the memo's block; an empty one has none.
    quint32 add(QByteArrayView text) {
        if (text.isEmpty())
            return 0;
        // Rounds up to whole blocks: 65 bytes with the prefix give (65 + 63) / 64 = 2.
        const auto blocks = quint32((memoPrefixSize + text.size() + memoBlockSize - 1) / memoBlockSize);
        QByteArray bytes(qsizetype(blocks) * memoBlockSize, '\0');
        qToBigEndian(textMemo, bytes.data());
        qToBigEndian(quint32(text.size()), bytes.data() + memoLengthAt);
        std::ranges::copy(text, bytes.data() + memoPrefixSize);
        put(file_, bytes);
        return std::exchange(nextBlock_, nextBlock_ + blocks);
    }

    void finish() {
        QByteArray header(memoHeaderSize, '\0');
        qToBigEndian(nextBlock_, header.data());
        qToBigEndian(quint16(memoBlockSize), header.data() + memoBlockSizeAt);
        check(file_.seek(0), file_);
        put(file_, header);
        check(file_.flush(), file_);
    }

private:
    QFile file_;
    quint32 nextBlock_ = memoHeaderSize / memoBlockSize;
};

/// Gives the columns their final types, widths and places.
void layOut(std::vector<Column>& columns) {
    int offset = 1; // A row begins with its deletion mark.
    for (Column& column : columns) {
        // A single text over the limit turns its whole column into memos. Memo columns were
        // widened by add as well and go back to the pointer's size. Widths of 10 and 300 give
        // offsets 1 and 11 and a row of 15 bytes.
        if (column.type == 'M' || column.width > widestText)
            column = {'M', 0, memoPointerSize};
        column.offset = std::exchange(offset, offset + column.width);
    }
}

// Holds only after layOut has set the offsets, and needs at least one column.
int rowSize(const std::vector<Column>& columns) {
    return columns.back().offset + columns.back().width;
}

bool hasMemos(const std::vector<Column>& columns) {
    return std::ranges::count(columns, 'M', &Column::type) > 0;
}

} // namespace

int largestHeader(const Table& table) {
    return headerSize + columnSize * int(table.fields().size()) + 1 + backlinkSize;
}

int widestRow(const Table& table) {
    int width = 1;
    for (const Field& field : table.fields()) {
        switch (narrowestColumn(field).type) {
        // Text that outgrows this becomes a memo pointer, which is narrower, so a text takes no
        // more.
        case 'C': width += widestText; break;
        case 'M': width += memoPointerSize; break;
        case 'N': width += widestNumber; break;
        default: width += narrowestColumn(field).width;
        }
    }
    return width;
}

std::vector<std::string> shortNames(const Table& table) {
    std::vector<std::string> names;
    for (const Field& field : table.fields()) {
        std::string name = field.name.substr(0, nameLength);
        const auto isTaken = [&] {
            // A shortened name may not equal the full name of any field either, even one further
            // on, so that names short enough already are kept.
            return std::ranges::count(names, name) > 0 || (name != field.name && table.has(name));
        };
        for (int number = 2; isTaken(); ++number) {
            const std::string suffix = std::to_string(number);
            // Of taxablemilesa and taxablemilesb the first becomes taxablemil; the second gives up
            // one more character for the number and becomes taxablemi2.
            name = field.name.substr(0, nameLength - suffix.size()) + suffix;
        }
        names.push_back(name);
    }
    return names;
}

Writer::Writer(QString path, TablePtr table)
    : path_(std::move(path)), name_(QFileInfo(path_).fileName()), table_(std::move(table)), waiting_(path_) {
    std::ranges::transform(table_->fields(), std::back_inserter(columns_), narrowestColumn);
    check(waiting_.open(), waiting_, name_);
}

void Writer::add(const Record& row) {
    row_.resize(0);
    for (int index = 0; Column & column : columns_) {
        const QByteArray cell = cellBytes(column, row.at(index++));
        column.width = std::max(column.width, int(cell.size()));
        // The length in front lets finish find the cells again: a cell of two bytes takes six
        // here.
        appendWhole(row_, quint32(cell.size()));
        row_ += cell;
    }
    QByteArray length;
    appendWhole(length, quint32(row_.size()));
    put(waiting_, length + row_, name_);
    ++rowCount_;
}

void Writer::finish() {
    // Comes first, since header, rowSize and hasMemos read the final types and offsets.
    layOut(columns_);
    QFile file(path_);
    check(file.open(QIODevice::WriteOnly), file);
    put(file, header());
    std::optional<MemoFile> memos;
    if (const QFileInfo info(path_); hasMemos(columns_))
        memos.emplace(info.path() + '/' + info.completeBaseName() + ".fpt");

    check(waiting_.flush() && waiting_.seek(0), waiting_, name_);
    const auto take = [&](qint64 size) {
        QByteArray bytes = waiting_.read(size);
        check(bytes.size() == size, waiting_, name_);
        return bytes;
    };
    for (quint32 number = 0; number < rowCount_; ++number) {
        const QByteArray cells = take(qFromLittleEndian<quint32>(take(sizeof(quint32)).data()));
        const char* next = cells.data();
        // The blanks serve as the mark of a row that is not deleted, as padding behind text and
        // before numbers, and as the cell of an invalid date.
        row_.fill(' ', rowSize(columns_));
        for (const Column& column : columns_) {
            const QByteArrayView cell(next + sizeof(quint32), qFromLittleEndian<quint32>(next));
            next = cell.end();
            char* place = row_.data() + column.offset;
            // The pointer is little-endian, though the memo file's own numbers are big-endian. A
            // number is set to the right: "1.25" in a width of 6 starts two bytes in.
            if (column.type == 'M')
                qToLittleEndian(memos->add(cell), place);
            else
                std::ranges::copy(cell, column.type == 'N' ? place + column.width - cell.size() : place);
        }
        put(file, row_);
    }
    put(file, QByteArray(1, endOfFile));
    check(file.flush(), file);
    if (memos)
        memos->finish();
    waiting_.remove();
}

// Needs the final offsets and row count, so it is called after layOut, once all rows are in.
QByteArray Writer::header() const {
    QByteArray bytes(headerSize, '\0');
    const std::vector<std::string> names = shortNames(*table_);
    for (int index = 0; const Column& column : columns_) {
        QByteArray description = QByteArray::fromStdString(names[index++]).toUpper().leftJustified(columnSize, '\0');
        description[typeAt] = column.type;
        qToLittleEndian(quint32(column.offset), description.data() + offsetAt);
        description[widthAt] = char(column.width);
        description[decimalsAt] = char(column.decimals);
        bytes += description;
    }
    bytes += endOfColumns + QByteArray(backlinkSize, '\0');

    const QDate today = QDate::currentDate();
    std::ranges::copy(std::array{version, char(today.year() % 100), char(today.month()), char(today.day())},
                      bytes.data());
    qToLittleEndian(rowCount_, bytes.data() + rowCountAt);
    // Sixteen bits hold at most 65,535 for the header and for a row; largestHeader and widestRow
    // tell beforehand how near a table can come.
    qToLittleEndian(quint16(bytes.size()), bytes.data() + firstRowAt);
    qToLittleEndian(quint16(rowSize(columns_)), bytes.data() + rowSizeAt);
    bytes[flagsAt] = hasMemos(columns_) ? hasMemoFlag : '\0';
    bytes[codePageAt] = codePage1252;
    return bytes;
}

} // namespace ordavo::dbf

/*
 * Opens a table file, checks its header, turns its column descriptions into fields and finds the
 * memo file if a column needs one. forEach then walks the rows from the first, skips deleted ones
 * and hands each of the others on as a Record. The cell readers return nothing for a damaged
 * value, which forEach turns into an Error, so a damaged table stops the reading instead of
 * yielding doubtful rows. Memo cells draw on one allowance of bytes, renewed at each pass.
 */
#include "ordavo/store/dbf/reader.h"

#include "ordavo/core/error.h"

#include <QDir>
#include <QFileInfo>
#include <QtEndian>

namespace ordavo::dbf {
namespace {

using namespace layout;

// The decimals here and below both shape the field in fieldFor and scale the value read, so the
// two must stay in step.
constexpr int currencyDecimals = 4;
constexpr int floatingDecimals = 8;
constexpr double largestNumber = 1e18;
constexpr qint64 lastJulianDay = 5'373'484; // 12/31/9999

bool isPadding(char byte) {
    return byte == ' ' || byte == '\0';
}

// Strips the end only; leading spaces are part of a text and stay.
QByteArrayView unpadded(QByteArrayView cell) {
    while (!cell.isEmpty() && isPadding(cell.back()))
        cell.chop(1);
    return cell;
}

/// The field for a column; nothing for a type that we do not read.
std::optional<Field> fieldFor(const std::string& name, const Column& column) {
    // Keeps the decimals below Decimal::maxDecimals, so that at least 1 is left for the last
    // argument.
    const auto number = [&](int decimals) {
        decimals = std::min(decimals, Decimal::maxDecimals - 1);
        return field::number(name, decimals, Decimal::maxDecimals - decimals);
    };
    switch (column.type) {
    case 'C': return field::text(name, column.width);
    case 'M': return field::memo(name);
    case 'N':
    case 'F': return number(column.decimals);
    case 'I': return number(0);
    case 'Y': return number(currencyDecimals);
    case 'B': return number(floatingDecimals);
    case 'D': return field::date(name);
    case 'T': return field::dateTime(name);
    case 'L': return field::logical(name);
    default: return std::nullopt;
    }
}

// The cell readers take 4 or 8 bytes from a cell without looking at its size, and rely on this
// check having been made.
bool hasProperWidth(const Column& column) {
    if (QByteArrayView("YBDT").contains(column.type))
        return column.width == 8;
    if (column.type == 'M')
        return column.width == 4 || column.width == 10;
    return column.type == 'I' ? column.width == 4 : column.width > 0;
}

std::optional<Value> fromFloating(double number) {
    // Not-a-number fails this comparison too, and so counts as damage like an infinity.
    return std::abs(number) < largestNumber ? std::optional<Value>(Decimal::fromDouble(number, floatingDecimals))
                                            : std::nullopt;
}

std::optional<Value> readNumber(QByteArrayView cell) {
    const QString digits = QString::fromLatin1(unpadded(cell).trimmed());
    if (digits.isEmpty())
        return Decimal();
    if (const auto exact = Decimal::parse(digits))
        return *exact;
    bool hasExponent = false;
    const double number = digits.toDouble(&hasExponent);
    return hasExponent ? fromFloating(number) : std::nullopt;
}

std::optional<Value> readDate(QByteArrayView cell) {
    // A date not given is a null date, not damage. Otherwise the cell is year, month and day:
    // "20240229" is valid, "20230229" is not.
    if (unpadded(cell).isEmpty() || cell.startsWith("00000000"))
        return QDate();
    const QDate date(cell.first(4).toInt(), cell.sliced(4, 2).toInt(), cell.last(2).toInt());
    return date.isValid() ? std::optional<Value>(date) : std::nullopt;
}

/// A blank or "?" is a value not yet given, which is false.
std::optional<Value> readLogical(char mark) {
    if (QByteArrayView("TtYy").contains(mark))
        return true;
    // The view ends before the literal's closing zero, so a zero byte needs its own test.
    return QByteArrayView("FfNn ?").contains(mark) || mark == '\0' ? std::optional<Value>(false) : std::nullopt;
}

std::optional<Value> readMoment(QByteArrayView cell, Dialect dialect) {
    const qint64 day = qFromLittleEndian<quint32>(cell.data());
    // Must come before the range check: eight spaces would read as day 538,976,288 and be refused,
    // though they only mean that nothing was entered.
    if (day == 0 || unpadded(cell).isEmpty())
        return QDateTime();
    const QTime time = QTime::fromMSecsSinceStartOfDay(qFromLittleEndian<qint32>(cell.data() + 4));
    if (day > lastJulianDay || !time.isValid())
        return std::nullopt;
    return QDateTime(QDate::fromJulianDay(day), time, dialect == Dialect::Lossless ? Qt::UTC : Qt::LocalTime);
}

} // namespace

Reader::Reader(const QString& path, Dialect dialect) : file_(path), dialect_(dialect) {
    if (!file_.open(QIODevice::ReadOnly))
        fail(file_.errorString());
    const auto header = readHeader(file_.read(headerSize));
    if (!header)
        fail("it is not a DBF table of a known version");
    rowCount_ = header->rowCount;
    firstRow_ = header->firstRow;
    rowSize_ = header->rowSize;
    if (firstRow_ <= headerSize || file_.size() < firstRow_ + rowCount_ * rowSize_)
        fail("it is cut short");
    // Goes on from where the header ended. With three columns and the end mark, firstRow_ is 32 +
    // 3 * 32 + 1 = 129 and 97 bytes are read.
    readColumns(file_.read(firstRow_ - headerSize));
    if (std::ranges::count(columns_, 'M', &Column::type) > 0)
        openMemoFile();
}

void Reader::readColumns(QByteArrayView descriptions) {
    std::vector<Field> fields;
    int offset = 1; // A row begins with its deletion mark.
    for (; descriptions.size() >= columnSize && descriptions[0] != endOfColumns;
         descriptions = descriptions.sliced(columnSize)) {
        const QByteArrayView paddedName = descriptions.first(qstrnlen(descriptions.data(), nameLength + 1));
        const std::string name = paddedName.trimmed().toByteArray().toLower().toStdString();
        const Column column{descriptions[typeAt], offset, uchar(descriptions[widthAt]),
                            uchar(descriptions[decimalsAt])};
        // Counted before a column of an unread type is skipped, so that those after it keep their
        // places: widths 10, 8 and 5 start at 1, 11 and 19 even if the second is left out.
        offset += column.width;
        auto field = fieldFor(name, column);
        if (!field)
            continue;
        if (!hasProperWidth(column) || std::ranges::count(fields, name, &Field::name) > 0)
            fail("its list of fields is damaged");
        // Pushed together: forEach finds a field's name by its column's index.
        fields.push_back(std::move(*field));
        columns_.push_back(column);
    }
    // The widths and the deletion mark must fill the row exactly, which also keeps each cell that
    // forEach slices inside its buffer.
    if (offset != rowSize_ || fields.empty())
        fail("its list of fields is damaged");
    table_ = makeTable(QFileInfo(file_).completeBaseName().toLower().toStdString(), std::move(fields));
}

void Reader::openMemoFile() {
    const QFileInfo tableFile(file_);
    const QString wanted = tableFile.completeBaseName() + ".fpt";
    // Compares the names of the files there instead of opening a fixed one, so "JOBS.FPT" is found
    // beside "jobs.dbf" where file names are case-sensitive.
    for (const QFileInfo& entry : tableFile.dir().entryInfoList({"*.fpt"}, QDir::Files))
        if (entry.fileName().compare(wanted, Qt::CaseInsensitive) == 0)
            memoFile_.setFileName(entry.filePath());
    if (memoFile_.fileName().isEmpty() || !memoFile_.open(QIODevice::ReadOnly))
        fail("its memo file is missing");
    const QByteArray header = memoFile_.read(memoHeaderSize);
    if (header.size() < memoHeaderSize)
        fail("its memo file is cut short");
    memoBlockSize_ = qFromBigEndian<quint16>(header.data() + memoBlockSizeAt);
}

void Reader::forEach(const std::function<void(Record&&)>& visit) {
    // Renewed here, with the seek below, so that the rows can be read more than once.
    memoBytesLeft_ = memoFile_.isOpen() ? memoFile_.size() : 0;
    file_.seek(firstRow_);
    QByteArray row(rowSize_, Qt::Uninitialized);
    // Deleted rows are counted too, so the number in a message is the row's place in the file.
    for (qint64 number = 1; number <= rowCount_; ++number) {
        if (file_.read(row.data(), rowSize_) != rowSize_ || (row[0] != ' ' && row[0] != '*'))
            fail(QString("row %1 is damaged").arg(number));
        if (row[0] == '*')
            continue;
        std::vector<Value> values;
        values.reserve(columns_.size());
        for (const Column& column : columns_) {
            auto value = readCell(column, QByteArrayView(row).sliced(column.offset, column.width));
            if (!value)
                fail(QString("the field %1 of row %2 is damaged")
                         .arg(table_->fields()[values.size()].name.c_str())
                         .arg(number));
            values.push_back(std::move(*value));
        }
        visit(Record(table_, std::move(values), 0));
    }
}

Records Reader::rows() {
    Records all;
    forEach([&](Record&& row) { all.push_back(std::move(row)); });
    return all;
}

std::optional<Value> Reader::readCell(const Column& column, QByteArrayView cell) {
    switch (column.type) {
    case 'C': return decodeText(unpadded(cell), dialect_);
    case 'M': return readMemo(cell);
    case 'I': return qFromLittleEndian<qint32>(cell.data());
    case 'Y': return Decimal::fromScaled(qFromLittleEndian<qint64>(cell.data()), currencyDecimals);
    case 'B': return fromFloating(qFromLittleEndian<double>(cell.data()));
    case 'D': return readDate(cell);
    case 'T': return readMoment(cell, dialect_);
    case 'L': return readLogical(cell[0]);
    // Only N and F get here, since readColumns keeps no column that fieldFor does not know.
    default: return readNumber(cell);
    }
}

std::optional<Value> Reader::readMemo(QByteArrayView cell) {
    // A cell of 4 bytes holds the block number in binary, one of 10 holds it as digits.
    const qint64 block =
        cell.size() == 4 ? qFromLittleEndian<quint32>(cell.data()) : unpadded(cell).trimmed().toLongLong();
    // Four spaces are an empty cell, but in binary they would be a huge block number. Ten spaces
    // already give 0.
    if (block == 0 || cell.toByteArray() == "    ")
        return QString();
    const qint64 start = block * memoBlockSize_;
    // Blocks within the memo header hold no memo. A block size of 0 ends here as well.
    if (start < memoHeaderSize || !memoFile_.seek(start))
        return std::nullopt;
    const QByteArray prefix = memoFile_.read(memoPrefixSize);
    if (prefix.size() < memoPrefixSize)
        return std::nullopt;
    const qint64 length = qFromBigEndian<quint32>(prefix.data() + memoLengthAt);
    // Checked before the read, so that a damaged length cannot ask for more memory than the file
    // has bytes. The allowance covers all memos of a pass: in a file of 1,000 bytes, two lengths
    // of 600 fail at the second.
    memoBytesLeft_ -= length;
    if (memoBytesLeft_ < 0)
        return std::nullopt;
    const QByteArray text = memoFile_.read(length);
    return text.size() == length ? std::optional<Value>(decodeText(text, dialect_)) : std::nullopt;
}

// Always throws, so callers go on without a return, as the constructor does when it uses the
// header.
void Reader::fail(const QString& reason) const {
    throw Error(QString("The table %1 cannot be read: %2.").arg(QFileInfo(file_).fileName(), reason));
}

} // namespace ordavo::dbf

/*
 * Holds the lines of a file against a layout given as data and turns their cells into typed
 * values, or throws a LayoutFault. Control starts in checkLayout: rowOf finds the row of a line,
 * checked compares the widths and hands each cell to the read of its CellKind, and a fault text
 * from there becomes the exception. Faults of the file as a whole, such as a missing row, are
 * looked for once the lines have been read. Kinds are plain values: orBlank and notNegative return
 * changed copies, so a shared kind keeps its own rules.
 */
#include "ordavo/core/file_layout.h"

#include "ordavo/core/jurisdiction_codes.h"

#include <QDate>
#include <QRegularExpression>

#include <algorithm>

namespace ordavo {
namespace {

constexpr int earliestYear = 1900;
constexpr int latestYear = 2999;
constexpr int monthsInYear = 12;
/// Of a value shown in a refusal; a longer one is shortened.
constexpr int shownLength = 40;

// Takes ASCII digits alone, where QChar::isDigit would also take those of other scripts. An empty
// text gives false.
bool isDigits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar symbol) { return symbol >= '0' && symbol <= '9'; });
}

/// A character that no text holds, such as a NUL, which ends a text for much that reads it. Tabs and line ends stand in
/// some cells.
bool isControl(QChar symbol) {
    return (symbol < u' ' && symbol != u'\t' && symbol != u'\n' && symbol != u'\r') || symbol == u'\x7f';
}

QString quoted(const QString& cell) {
    return '"' + (cell.size() > shownLength ? cell.left(shownLength) + QChar(0x2026) : cell) + '"';
}

// Digits before the point: -1234.5 gives 4. The whole part of 0.75 is "0", which counts as no
// digit, so it fits even a width of 0.
int wholeDigits(Decimal number) {
    const QString whole = number.abs().truncated().toString();
    return whole == "0" ? 0 : int(whole.size());
}

// The format's length is taken for the date's, so a format has to spell its parts at full width.
// With `yyyyMMdd` the first 8 characters are the date, and a rest such as "T10:30" only has to
// look like a time. Any other rest, or a shorter cell, gives an invalid date.
QDate dateIn(const QString& cell, const QString& format) {
    static const QRegularExpression time("^T[0-9:.Z+-]*$");
    if (!time.match(cell.mid(format.size())).hasMatch() && cell.size() != format.size())
        return {};
    return QDate::fromString(cell.left(format.size()), format);
}

} // namespace

CellKind CellKind::text(int width) {
    return CellKind(Type::Text, width);
}

CellKind CellKind::jurisdiction() {
    return CellKind(Type::Jurisdiction);
}

CellKind CellKind::fein() {
    return CellKind(Type::Fein);
}

CellKind CellKind::whole(int digits) {
    return CellKind(Type::Whole, digits);
}

CellKind CellKind::number(int wholeDigits) {
    return CellKind(Type::Number, wholeDigits);
}

CellKind CellKind::number(const Field& field) {
    return CellKind(Type::Number).heldTo(field);
}

CellKind CellKind::dollars(int wholeDigits) {
    return CellKind(Type::Dollars, wholeDigits);
}

CellKind CellKind::dollars(const Field& field) {
    return CellKind(Type::Dollars).heldTo(field);
}

CellKind CellKind::heldTo(const Field& field) const {
    CellKind kind = *this;
    kind.width_ = field.width;
    kind.mayBeNegative_ = field.mayBeNegative;
    return kind;
}

CellKind CellKind::year() {
    return CellKind(Type::Year);
}

CellKind CellKind::month() {
    return CellKind(Type::Month);
}

CellKind CellKind::date(QString format) {
    CellKind kind(Type::Date);
    kind.format_ = std::move(format);
    return kind;
}

// `what` is kept in format_, from where read puts it after "is not". The choices have to be in
// capitals, since read looks the cell up in capitals.
CellKind CellKind::oneOf(QStringList choices, QString what) {
    CellKind kind(Type::OneOf);
    kind.choices_ = std::move(choices);
    kind.format_ = std::move(what);
    return kind;
}

CellKind CellKind::orBlank() const {
    CellKind kind = *this;
    kind.mayBeBlank_ = true;
    return kind;
}

CellKind CellKind::notNegative() const {
    CellKind kind = *this;
    kind.mayBeNegative_ = false;
    return kind;
}

// Returns a fault instead of throwing it, since checked is what knows the line and the cell to
// name. An allowed blank is settled before the switch, so the cases meet a blank only where the
// kind does not allow one.
CellKind::Reading CellKind::read(const QString& whole) const {
    const QString cell = whole.trimmed();
    const auto refused = [&](const QString& what) { return Reading{{}, quoted(cell) + " is not " + what}; };
    const auto numberOf = [&](QStringView figure, const QString& what, int digits) {
        // The sign is tested before the width, so a negative figure that is also too long is
        // refused for its sign. A negative `digits` refuses whatever number is left.
        const std::optional<Decimal> number = Decimal::parse(figure);
        if (number && *number < 0 && !mayBeNegative_)
            return Reading{{}, quoted(cell) + " cannot be negative"};
        return number && digits >= 0 && wholeDigits(*number) <= digits ? Reading{*number} : refused(what);
    };
    const bool isBlank = cell.isEmpty();
    // The empty value has the kind that a filled cell would give, so a reader can treat both
    // alike.
    if (isBlank && mayBeBlank_) {
        const Value::Kind held =
            type_ == Type::Date ? Value::Kind::Date
            : type_ == Type::Text || type_ == Type::Jurisdiction || type_ == Type::Fein || type_ == Type::OneOf
                ? Value::Kind::Text
                : Value::Kind::Number;
        return {Value::blank(held)};
    }
    switch (type_) {
    case Type::Text:
        if (isBlank)
            return {{}, "The cell is empty"};
        if (const auto control = std::ranges::find_if(cell, isControl); control != cell.end())
            return {{},
                    "The cell holds the control character U+" +
                        QString("%1").arg(control->unicode(), 4, 16, QChar('0')).toUpper()};
        if (width_ > 0 && cell.size() > width_)
            return {{}, QString("%1 is longer than its %2 characters").arg(quoted(cell)).arg(width_)};
        return {cell};
    case Type::Jurisdiction:
        // Only the form is tested: "nv" is read as "NV", and "ZZ" passes too.
        return isJurisdictionCode(cell.toUpper()) ? Reading{cell.toUpper()} : refused("a jurisdiction code");
    case Type::Fein: {
        static const QRegularExpression pattern("^[0-9]{2}-?[0-9]{7}$");
        return pattern.match(cell).hasMatch() ? Reading{cell} : refused("a FEIN of nine digits");
    }
    // The -1 refuses what is not digits alone, such as "1,234" or "2.5", which Decimal::parse
    // takes for numbers.
    case Type::Whole: return numberOf(cell, "a whole number that fits its column", isDigits(cell) ? width_ : -1);
    case Type::Number: return numberOf(cell, "a number that fits its column", width_);
    case Type::Dollars: {
        // Only a leading $ is dropped: "$-5" gives -5, while in "-$5" the $ stays inside the
        // figure, which is then refused.
        const QStringView figure = QStringView(cell).sliced(cell.startsWith('$') ? 1 : 0);
        const auto isFigure = [](QChar symbol) { return (symbol >= '0' && symbol <= '9') || symbol == ','; };
        if (std::ranges::none_of(figure, isFigure))
            return {Decimal()};
        return numberOf(figure, "a number that fits its column", width_);
    }
    case Type::Year: {
        // 0 stands for an unreadable year and fails the range test below. The length is tested
        // apart, since "02024" would otherwise come to 2024.
        const int year = cell.size() == 4 && isDigits(cell) ? cell.toInt() : 0;
        return year >= earliestYear && year <= latestYear ? Reading{year} : refused("a year of four digits");
    }
    case Type::Month: {
        const int month = cell.size() <= 2 && isDigits(cell) ? cell.toInt() : 0;
        return month >= 1 && month <= monthsInYear ? Reading{month} : refused("a month");
    }
    // "00000000" and "0000-00-00" both give the empty date. A blank cell would pass the same
    // count, as 0 + 0 == 0, so it is kept out and refused as no date.
    case Type::Date: {
        // The registration system also writes zeros for no date.
        if (!isBlank && cell.count('0') + cell.count('-') == cell.size())
            return {QDate()};
        const QDate date = dateIn(cell, format_);
        return date.isValid() ? Reading{date} : refused("a date");
    }
    case Type::OneOf: {
        const QString choice = cell.toUpper();
        return choices_.contains(choice) ? Reading{choice} : refused(format_);
    }
    }
    return refused(format_);
}

// A wrong name is a mistake in the reader and not in the file, hence logic_error and not Error.
// The index fits both `values` and `cells` of a CheckedLine, which checked fills in step.
int RowLayout::cellOf(const QString& cellName) const {
    const auto cell = std::ranges::find(cells, cellName, &CellLayout::name);
    if (cell == cells.end())
        throw std::logic_error("The row " + name.toStdString() + " has no cell " + cellName.toStdString());
    return int(cell - cells.begin());
}

namespace {

bool isBlank(const QStringList& cells) {
    return std::ranges::all_of(cells, [](const QString& cell) { return cell.trimmed().isEmpty(); });
}

// A row fixed to the line's number comes first, even when the line is blank, so that its missing
// cells are reported. Among marked rows the first match in layout order wins. An empty mark is
// contained in any text, so such a row takes whatever reaches it and belongs after the more
// particular ones.
const RowLayout* rowOf(const FileLayout& layout, const SplitLine& line) {
    for (const RowLayout& row : layout.rows)
        if (row.line == line.number)
            return &row;
    if (line.cells.size() <= 1 && isBlank(line.cells))
        return nullptr;
    const QString first = line.cells.value(0).trimmed();
    for (const RowLayout& row : layout.rows)
        if (row.line == 0 && first.contains(row.mark) && (!row.tells || row.tells(line.cells)))
            return &row;
    return nullptr;
}

/// Only the beginning of a row's mark, as a line cut inside its first cell is.
bool beginsAMark(const FileLayout& layout, const SplitLine& line) {
    // A line cut inside its first cell has no separator yet, hence exactly one cell: "SC" may be
    // the start of "SCHDL".
    const QString first = line.cells.value(0).trimmed();
    return line.cells.size() == 1 && !first.isEmpty() && std::ranges::any_of(layout.rows, [&](const RowLayout& row) {
               return row.line == 0 && !row.mark.isEmpty() && row.mark.startsWith(first);
           });
}

CheckedLine checked(const FileLayout& layout, const RowLayout& row, const SplitLine& line) {
    const qsizetype cells = line.cells.size();
    const qsizetype expected = qsizetype(row.cells.size());
    if (cells < expected && !row.anyWidth)
        throw LayoutFault(line.number,
                          QString("The line has %1 of %2's %3 columns").arg(cells).arg(layout.whose).arg(expected));
    if (cells > expected && !row.anyWidth)
        throw LayoutFault(
            line.number, QString("The line has %1 columns where %2 has %3").arg(cells).arg(layout.whose).arg(expected));
    CheckedLine result{line.number, &row, {}};
    result.values.reserve(row.cells.size());
    for (qsizetype at = 0; at < expected; ++at) {
        const CellLayout& cell = row.cells[size_t(at)];
        // Past the end of a short line of any width, value(at) gives an empty text, so a text cell
        // that may be missing has to be orBlank.
        const QString written = line.cells.value(at);
        CellKind::Reading reading = cell.kind.read(written);
        if (!reading.fault.isEmpty())
            throw LayoutFault(line.number, QString("%1 (cell %2, %3)").arg(reading.fault).arg(at + 1).arg(cell.name));
        result.values.push_back(std::move(reading.value));
        result.cells << written.trimmed();
    }
    return result;
}

} // namespace

CheckedLines checkLayout(const FileLayout& layout, const std::vector<SplitLine>& lines, bool endsInLineEnd) {
    // Gets one entry for each line, skipped ones included, so an index here is also the index in
    // `lines`.
    CheckedLines result;
    result.reserve(lines.size());
    for (const SplitLine& line : lines) {
        const RowLayout* row = rowOf(layout, line);
        const bool isLast = &line == &lines.back();
        // Tested before the cells are checked, so that a line broken off halfway is reported as
        // cut short and not as one with too few columns.
        if (isLast && !endsInLineEnd && (row || isBlank(line.cells) || beginsAMark(layout, line)))
            throw LayoutFault(line.number, "The file ends inside the line, so it is cut short");
        if (row)
            result.push_back(checked(layout, *row, line));
        else if (!layout.skipsOthers && !isBlank(line.cells))
            throw LayoutFault(line.number, "The line is of no kind that the file holds");
        else
            result.push_back({line.number, nullptr, {}});
    }
    // A part of a file, such as a table in a report, may begin further on.
    const int lastLine = lines.empty() ? 0 : lines.back().number;
    for (const RowLayout& row : layout.rows)
        if (row.line > lastLine)
            throw LayoutFault(
                0, QString("The file ends before its line %1, the %2, so it is cut short").arg(row.line).arg(row.name));
    const auto holdsAny = [&](const RowLayout& row) {
        return std::ranges::any_of(result, [&](const CheckedLine& line) { return line.row == &row; });
    };
    // Comes before the test of required rows, so that a file of another sort is told so instead of
    // being called cut short.
    if (!layout.holds.isEmpty() &&
        std::ranges::none_of(layout.rows, [&](const RowLayout& row) { return row.line == 0 && holdsAny(row); }))
        throw LayoutFault(0, "This file holds no " + layout.holds);
    for (const RowLayout& row : layout.rows)
        if (row.line == 0 && row.required && !holdsAny(row))
            throw LayoutFault(0, QString("The file has no %1, so it is cut short").arg(row.name));
    return result;
}

std::vector<SplitLine> splitTabbed(const QStringList& lines) {
    std::vector<SplitLine> split;
    split.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        QStringList cells = line.split('\t');
        for (QString& cell : cells) {
            const QString text = cell.trimmed();
            // A lone quote both starts and ends with one, so the size test keeps it as it stands.
            // Inside the outer pair, "" becomes ": the cell "a ""b""" is read as a "b".
            if (text.size() >= 2 && text.startsWith('"') && text.endsWith('"'))
                cell = text.mid(1, text.size() - 2).replace("\"\"", "\"");
        }
        split.push_back({int(split.size()) + 1, std::move(cells)});
    }
    return split;
}

} // namespace ordavo

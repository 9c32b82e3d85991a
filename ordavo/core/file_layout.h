#pragma once

#include "ordavo/core/error.h"
#include "ordavo/core/table.h"
#include "ordavo/core/value.h"

#include <QStringList>

#include <functional>
#include <vector>

/// The layouts of the files that come from outside, written down as data, and the one check that holds a whole file
/// against its layout before anything is taken from it. A reader then only maps cells to fields.
namespace ordavo {

/// What a cell may hold. A kind means the same in every reader: "0,5" is no number and "Nevada" no jurisdiction code,
/// wherever they stand. Cells are read trimmed; unless a kind is made `orBlank`, a blank cell is refused.
class CellKind {
public:
    /// Any text of at most `width` characters, 0 for any length. A longer one is refused, never cut.
    static CellKind text(int width);
    /// Two letters, read in capitals.
    static CellKind jurisdiction();
    /// A federal employer identification number: nine digits, which may be written 12-3456789.
    static CellKind fein();
    /// Digits alone, at most `digits` of them.
    static CellKind whole(int digits);
    /// A number as Decimal::parse reads it, with at most `wholeDigits` before its point.
    static CellKind number(int wholeDigits);
    /// A number that is stored in `field`: at most its whole digits, and not below 0 where the field's box takes no
    /// minus, so that a file gives no figure that the box refuses.
    static CellKind number(const Field& field);
    /// A number of dollars, which may follow its sign: "$ 0.2750". A cell without a digit, such as "$ -", holds no
    /// figure and is 0, as a number box without one is.
    static CellKind dollars(int wholeDigits);
    /// Dollars that are stored in `field`, held to it as a number is.
    static CellKind dollars(const Field& field);
    /// Four digits, from 1900 to 2999.
    static CellKind year();
    /// 1 to 12, in one digit or two.
    static CellKind month();
    /// A date in `format` (`yyyyMMdd`), which may be followed by a time after a `T`. Zeros stand for no date.
    static CellKind date(QString format);
    /// One of `choices`, compared in capitals, and read as the choice; `what` names them: "a fuel code".
    static CellKind oneOf(QStringList choices, QString what);

    /// The same kind, which may also be left blank: a text is then "", a number 0 and a date the empty date.
    CellKind orBlank() const;
    /// The same number, which may not be below 0, as in the box of a figure that cannot be negative.
    CellKind notNegative() const;

    struct Reading {
        Value value;
        /// Empty when the cell is sound, else what is wrong: "\"Nevada\" is not a jurisdiction code".
        QString fault;
    };
    Reading read(const QString& cell) const;

private:
    enum class Type { Text, Jurisdiction, Fein, Whole, Number, Dollars, Year, Month, Date, OneOf };
    explicit CellKind(Type type, int width = 0) : type_(type), width_(width) {}
    CellKind heldTo(const Field& field) const;

    Type type_;
    int width_ = 0;
    bool mayBeBlank_ = false;
    bool mayBeNegative_ = true;
    QStringList choices_;
    QString format_;
};

struct CellLayout {
    /// How a refusal names it: "jurisdiction".
    QString name;
    CellKind kind;
};

/// One kind of line in a file.
struct RowLayout {
    /// How a refusal names it: "schedule line".
    QString name;
    std::vector<CellLayout> cells;
    /// The line that it stands on, from 1; 0 for one that is told by its `mark` among the lines after those.
    int line = 0;
    /// What the first cell of such a line contains: "SCHDL". A line that the file ends in, without its line end, that
    /// is only the beginning of a mark, such as "SC", is taken for one cut short.
    QString mark;
    /// A further test of a line that holds the mark, for two kinds with the same one.
    std::function<bool(const QStringList& cells)> tells;
    /// At least one such line, else the file is cut short.
    bool required = true;
    /// Whether a line of the row may have any number of cells, as a note may: those it lacks are read as blank, and
    /// those past `cells` are not read.
    bool anyWidth = false;

    int cellOf(const QString& cellName) const;
};

/// A whole file's layout.
struct FileLayout {
    std::vector<RowLayout> rows;
    /// A line of no row: skipped, or refused.
    bool skipsOthers = true;
    /// What decides the number of cells, as refusals name it.
    QString whose = "its layout";
    /// What a file of this layout holds, for one in which no line is of a row told by its mark: "IFTA information".
    QString holds;
};

/// One line of a file, split into its cells.
struct SplitLine {
    int number = 0; ///< From 1.
    QStringList cells;
};

/// One line as the check read it.
struct CheckedLine {
    int number = 0;
    /// Null for a line of no row, which the reader skips.
    const RowLayout* row = nullptr;
    /// One for each cell of its row.
    std::vector<Value> values;
    /// Its cells as written, trimmed, where the order of the texts matters.
    QStringList cells;

    bool is(const QString& rowName) const { return row && row->name == rowName; }
    /// The value of the row's cell with that name.
    const Value& operator[](const QString& cellName) const { return values.at(row->cellOf(cellName)); }
    QString text(const QString& cellName) const { return (*this)[cellName].text(); }
    /// The cell as written, trimmed.
    QString written(const QString& cellName) const { return cells.at(row->cellOf(cellName)); }
};
using CheckedLines = std::vector<CheckedLine>;

/// What is wrong with a file, at its line, and where it is one cell, at that cell: "\"Nevada\" is not a jurisdiction
/// code (cell 6, jurisdiction)". `line` is 0 for a fault of the whole file, such as a missing row.
class LayoutFault : public Error {
public:
    LayoutFault(int line, const QString& problem) : Error(problem), line_(line), problem_(problem) {}
    int line() const { return line_; }
    QString problem() const { return problem_; }

private:
    int line_;
    QString problem_;
};

/// Holds the whole file against its layout. A line with fewer or more cells than its row (unless the row has any
/// width), a cell that is not of its kind, a missing row and a last line cut short throw LayoutFault: one without its
/// line end that is of a row, blank or only the beginning of a mark. A line that is empty or holds only blanks is no
/// row; one of empty cells is held against its row. The lines may be numbered from further on, as a table in a report
/// is. The lines point into `layout`, which must outlast them.
CheckedLines checkLayout(const FileLayout& layout, const std::vector<SplitLine>& lines, bool endsInLineEnd);

/// Splits tab-separated lines; a cell may stand in double quotes, in which a double quote is written twice.
std::vector<SplitLine> splitTabbed(const QStringList& lines);

} // namespace ordavo

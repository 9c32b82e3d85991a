/*
 * Turns the source of a layout or template into a Markup tree by recursive descent over the
 * statements that linesOf() delivers. One cursor, next_, moves only forward: blocks() reads up to
 * an @end or @else, which it leaves to its caller, and offers each statement to readSetting()
 * first and then to content(). Directives with a body come back to blocks(), so nesting in the
 * source becomes nesting in the tree. The settings of the latest grid stay in the parser between
 * statements, so the order of lines matters.
 */
#include "ordavo/core/error.h"
#include "ordavo/print/markup/lines.h"
#include "ordavo/print/markup/markup.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

constexpr double defaultSpace = 12;
constexpr int maxNesting = 20;

/// A column's width and letters, such as "30rb".
struct Shape {
    double width = 0;
    QString letters;

    // Either part may be empty: "" gives width 0 and no letters, and "*" gives a letter alone.
    // Letters before the width, as in "r30", do not match and throw.
    explicit Shape(const QString& source) {
        static const QRegularExpression form(R"(^([\d.]*)([lcrbkuf*]*)$)");
        const auto match = form.match(source);
        if (!match.hasMatch())
            throw Error(QString("\"%1\" is no column width.").arg(source));
        width = match.captured(1).toDouble();
        letters = match.captured(2);
    }

    // Returns nothing when no letter names an alignment: a grid cell then falls back to Left,
    // while a table column leaves the choice open. Among several letters r wins over c, and c over
    // l.
    std::optional<Align> align() const {
        if (letters.contains('r'))
            return Align::Right;
        if (letters.contains('c'))
            return Align::Center;
        return letters.contains('l') ? std::optional(Align::Left) : std::nullopt;
    }
};

/// Takes the style directives off the front of the source, and reads the rest.
void readStyled(StyledText& styled, const QString& source) {
    static const QHash<QString, Role> roles = {
        {"small", Role::Small}, {"large", Role::Large}, {"title", Role::Title}, {"label", Role::Label}};
    static const QHash<QString, Align> aligns = {
        {"left", Align::Left}, {"center", Align::Center}, {"right", Align::Right}};
    Line line{source};
    // Each turn strips one directive. The current setting is the fallback of value(), so what the
    // caller or an earlier directive chose stays until another directive of the same kind replaces
    // it, while each @indent adds a step.
    for (; isStyleDirective(line.directive()); line.text = line.rest()) {
        styled.role = roles.value(line.directive(), styled.role);
        styled.align = aligns.value(line.directive(), styled.align);
        styled.indent += line.directive() == "indent";
    }
    // content() hands every directive that it does not know to paragraphOf(), so a misspelt or
    // misplaced one is caught here.
    if (!line.directive().isEmpty())
        throw Error(QString("@%1 is unknown, or does not belong here.").arg(line.directive()));
    styled.text = parseText(line.text);
}

Paragraph paragraphOf(QString source) {
    Paragraph paragraph;
    // The space belongs to the mark, so "#4" is no heading. The role is set before readStyled(),
    // which lets a style directive after the mark override it.
    if (source.startsWith("# ") || source.startsWith("## ")) {
        paragraph.role = source.startsWith("##") ? Role::Subheading : Role::Heading;
        source = source.section(' ', 1);
    } else if (const QString marker = listMarker(source); !marker.isEmpty()) {
        paragraph.marker = marker == "-" ? "•" : marker;
        // "b." hangs one step deeper than "12." or "-".
        paragraph.indent = marker[0].isLetter() ? 2 : 1;
        source = source.section(' ', 1).trimmed();
    }
    readStyled(paragraph, source);
    return paragraph;
}

Grid::Cell cellOf(const QString& source, const Shape& shape) {
    Grid::Cell cell;
    cell.align = shape.align().value_or(Align::Left);
    cell.signature = source.startsWith("___ ");
    // "___" alone is an empty text with a line below. "___ Name" is a signature, which has its
    // line above, so the letter u must not add a second one.
    cell.underlined = source == "___" || (shape.letters.contains('u') && !cell.signature);
    cell.fits = shape.letters.contains('f');
    cell.role = shape.letters.contains('k') ? Role::Label : cell.signature ? Role::Small : Role::Body;
    readStyled(cell, source == "___" || cell.signature ? source.mid(3).trimmed() : source);
    for (Span& span : cell.text)
        span.bold |= shape.letters.contains('b');
    return cell;
}

/// A row with fewer cells than columns lets its last cell run to the edge.
std::vector<Grid::Cell> gridCells(const QStringList& sources, const QStringList& columns) {
    if (sources.size() > columns.size())
        throw Error("The row has more cells than its grid has columns.");
    // Widths count relative to their sum: columns of 1 and 3 give the edges 0, 0.25 and 1. The sum
    // covers all columns, not just the cells present, so the inner edges of a short row still line
    // up with those of full rows.
    double whole = 0, edge = 0;
    for (const QString& column : columns)
        whole += Shape(column).width;
    std::vector<Grid::Cell> cells;
    for (qsizetype index = 0; index < sources.size(); ++index) {
        const Shape shape(columns[index]);
        if (shape.width <= 0)
            throw Error("Each column of a grid needs a width.");
        Grid::Cell& cell = cells.emplace_back(cellOf(sources[index], shape));
        cell.from = edge;
        cell.to = edge += shape.width / whole;
    }
    // In a full row this also removes the rounding that the added shares leave.
    cells.back().to = 1;
    return cells;
}

// The cells are heading, value, format, total and width. Those left off at the end read as empty
// strings. "Reading > From" gives the band "Reading" and the heading "From"; a width of 30 becomes
// the share 0.3.
Schedule::Column columnOf(const QStringList& cells) {
    Schedule::Column column;
    const QStringList headings = cells[0].split(" > ");
    column.band = headings.size() > 1 ? headings.first().trimmed() : QString();
    column.heading = parseText(headings.last().trimmed());
    column.value = Expression(cells.value(1));
    column.format = Format(cells.value(2));
    if (const QString total = cells.value(3); !total.isEmpty())
        column.total = Expression(total == "sum" ? "sum(" + column.value.source() + ")" : total);
    const Shape shape(cells.value(4));
    column.share = shape.width / 100;
    column.stretches = shape.letters.contains('*');
    column.align = shape.align();
    return column;
}

class Parser {
public:
    Parser(const QString& name, const QString& source) : lines_(linesOf(name, source)) { markup_.name = name; }

    Markup whole() {
        try {
            // blocks() also stops at an @end or @else for which no directive is waiting, so any
            // statement left over is a stray one.
            markup_.body = blocks();
            if (next_ < lines_.size())
                throw Error(QString("%1 has nothing to close.").arg(take().text));
        } catch (const Error& error) {
            // The statement taken last names the place. next_ is at least 1 here, because nothing
            // in the try block throws before the first take(). Errors from linesOf() arise in the
            // constructor and do not pass through here.
            throw Error(lines_[next_ - 1].place + ": " + error.message());
        }
        return std::move(markup_);
    }

private:
    const Line& take() { return lines_[next_++]; }
    bool comes(const char* directive) const { return next_ < lines_.size() && lines_[next_].directive() == directive; }
    bool rowComes() const { return next_ < lines_.size() && lines_[next_].text.startsWith('|'); }

    Blocks blocks() {
        // Bounds the recursion. The body itself is level 1, so nineteen more levels fit inside it.
        if (++depth_ > maxNesting)
            throw Error("Blocks are nested too deeply.");
        Blocks read;
        while (next_ < lines_.size() && !comes("end") && !comes("else")) {
            // The reference outlives the nested calls below because lines_ does not change after
            // construction.
            const Line& line = take();
            if (!line.text.isEmpty() && !readSetting(line))
                read.push_back({content(line), line.place});
        }
        --depth_;
        return read;
    }

    void end() {
        if (!comes("end"))
            throw Error("An @end is missing.");
        take();
    }

    Blocks blocksToEnd() {
        Blocks read = blocks();
        end();
        return read;
    }

    /// The lines that print nothing where they stand.
    bool readSetting(const Line& line) {
        const QString directive = line.directive();
        if (directive == "landscape") {
            markup_.landscape = true;
        } else if (directive == "letter") {
            // Must stand before any @fields that is to have the letter's widths: openGrid() reads
            // the flag at once, and grids already opened keep theirs.
            markup_.letter = true;
        } else if (directive == "stored") {
            markup_.stored = true;
        } else if (directive == "header") {
            markup_.headerOnFirstPage = line.rest() != "continued";
            markup_.header = blocksToEnd();
        } else if (directive == "footer") {
            markup_.footer = blocksToEnd();
        } else if (directive == "grid" || directive == "fields") {
            openGrid(line.rest().split(' ', Qt::SkipEmptyParts), directive == "fields");
        } else {
            return false;
        }
        return true;
    }

    decltype(Block::content) content(const Line& line) {
        const QString directive = line.directive(), rest = line.rest();
        if (line.text.startsWith('|'))
            return gridRow(line.text.mid(1));
        if (line.text.startsWith("? "))
            return question(cellsOf(line.text.mid(2)));
        if (directive == "table")
            return schedule(rest);
        if (directive == "answer")
            return Answer{std::max(1, rest.section(' ', 0, 0).toInt()), parseText(rest.section(' ', 1))};
        if (directive == "space")
            return Space{rest.isEmpty() ? defaultSpace : rest.toDouble()};
        if (directive == "rule")
            return Rule();
        if (directive == "newpage")
            return NewPage();
        // Only the first = divides: "a = b = c" defines a as "b = c".
        if (directive == "set")
            return Definition{rest.section('=', 0, 0).trimmed().toLower(), Expression(rest.section('=', 1))};
        if (directive == "if")
            return condition(rest);
        if (directive == "each")
            return loop(rest);
        if (directive == "keep")
            return Together{blocksToEnd()};
        return paragraphOf(line.text);
    }

    void openGrid(QStringList words, bool fields) {
        boxed_ = words.removeAll("boxed") > 0;
        if (fields) {
            const QString value = words.removeAll("ruled") > 0 ? "u" : "";
            // A letter's larger type on its narrower lines gives the values more of the room.
            const QStringList pair =
                markup_.letter ? QStringList{"15k", "35" + value} : QStringList{"19k", "31" + value};
            // Each pair adds up to 50, as 19 + 31 or 15 + 35, so two pairs fill the width.
            columns_ = words.contains("2") ? pair + pair : QStringList{"30k", "70" + value};
        } else {
            columns_ = words;
        }
        gridOpens_ = true;
    }

    Grid gridRow(QString source) {
        // The exchange clears the flag, so only the first row after @grid or @fields opens the
        // grid, even when other blocks stand between the rows.
        Grid grid{.boxed = boxed_, .opens = std::exchange(gridOpens_, false)};
        if (source.startsWith('!') || source.startsWith('=')) {
            grid.row.kind = source.startsWith('!') ? Grid::Row::Kind::Heading : Grid::Row::Kind::Total;
            source.remove(0, 1);
        }
        grid.row.cells = gridCells(cellsOf(source), columns_);
        for (Grid::Cell& cell : grid.row.cells) {
            for (Span& span : cell.text)
                span.bold |= grid.row.kind != Grid::Row::Kind::Plain;
        }
        return grid;
    }

    // Numbers run on through the whole source. The widths are its own and columns_ stays
    // untouched, so later rows still continue the latest grid. A question without a second cell
    // runs to the edge, and one with three cells has too many and throws.
    Grid question(QStringList cells) {
        cells.prepend(QString("%1.").arg(++questions_));
        return {.row = {.cells = gridCells(cells, {"4.5b", "67.5", "28r"})}, .opens = true};
    }

    bool readRowChoice(RowChoice& rows) {
        if (comes("where"))
            rows.where = Expression(take().rest());
        else if (comes("order"))
            rows.order = take().rest().toLower().toStdString();
        else if (comes("by"))
            rows.by = key(take().rest());
        else
            return false;
        return true;
    }

    /// "fueltype, retperiod" changes when either does.
    static Expression key(const QString& source) { return Expression("key(" + source + ")"); }

    Schedule schedule(const QString& set) {
        Schedule table{
            .rows = {set.toLower()}, .total = parseText("Total"), .empty = parseText("There are no records.")};
        // Columns and settings may come in any order. The first statement that is neither ends the
        // table, a blank one included, and a | line after that is a grid row again.
        for (;;) {
            if (rowComes()) {
                table.columns.push_back(columnOf(cellsOf(take().text.mid(1))));
            } else if (comes("group")) {
                const QStringList cells = cellsOf(take().rest());
                table.groups.push_back(
                    {key(cells[0]), parseText(cells.value(1)), parseText(cells.value(2)), cells.value(3) == "page"});
            } else if (comes("note")) {
                table.note = parseText(take().rest());
            } else if (comes("total")) {
                table.total = parseText(take().rest());
            } else if (comes("empty")) {
                table.empty = parseText(take().rest());
            } else if (!readRowChoice(table.rows)) {
                break;
            }
        }
        if (table.columns.empty())
            throw Error("The table has no column.");
        return table;
    }

    Condition condition(const QString& test) {
        Condition condition{Expression(test), blocks()};
        // Takes at most one @else: a second one stops blocks() again, and end() then throws.
        if (comes("else")) {
            take();
            condition.otherwise = blocks();
        }
        end();
        return condition;
    }

    Loop loop(const QString& set) {
        Loop loop{{set.toLower()}};
        // The choices must follow @each directly. After a blank line or any other statement, a
        // @where belongs to the body and is refused there.
        while (readRowChoice(loop.rows)) {
        }
        loop.body = blocksToEnd();
        return loop;
    }

    std::vector<Line> lines_;
    std::size_t next_ = 0;
    int depth_ = 0;
    Markup markup_;
    QStringList columns_; ///< Of the latest grid, which later rows continue.
    bool boxed_ = false;
    bool gridOpens_ = false;
    int questions_ = 0;
};

} // namespace

Markup parseMarkup(const QString& name, const QString& source) {
    return Parser(name, source).whole();
}

} // namespace ordavo::print

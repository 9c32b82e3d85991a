/*
 * Turns a template's markup into an RTF document with a bookmark where a value belongs, and
 * returns the definitions that later fill those bookmarks. Compiler goes through the blocks in
 * order, and an add() for each kind of block appends to one growing text or sets a flag that later
 * output obeys. Page setup has to come first, because fonts and colours are given by their place
 * in its tables. No data is at hand yet, so whatever depends on it goes into expressions.
 */
#include "ordavo/print/word/template_compiler.h"

#include "ordavo/core/error.h"
#include "ordavo/print/layout/schedule_lines.h"
#include "ordavo/print/layout/typesetter.h"
#include "ordavo/print/markup/look.h"
#include "ordavo/print/word/bookmarks.h"
#include "ordavo/print/word/rtf.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

// color() gives a colour as its place here plus one: ink is 1, tint is 4. A colour used in a
// template has to be in this list, for another would get 5, which the colour table lacks.
constexpr std::array colors = {look::ink, look::accent, look::muted, look::tint};
constexpr double listHang = 16;
constexpr double captionGap = 2; ///< Between a line to write on and its text.
constexpr double fittingSlack = 2;
/// In ems: how much wider a word processor sets each space after the first in a row.
constexpr double widerSpace = 0.34;

/// The spaces that follow another space, in the words or, for a value, in the texts written in its expression.
qsizetype spacesInARow(const Span& span) {
    // Three spaces in a row count as 2. In an expression only the quoted texts are searched, so
    // the spaces around an operator count nothing.
    static const QRegularExpression texts(R"("[^"]*"|'[^']*')");
    static const QRegularExpression followers("(?<= ) ");
    if (!span.value)
        return span.words.count(followers);
    qsizetype count = 0;
    for (const QRegularExpressionMatch& text : texts.globalMatch(span.value.source()))
        count += text.captured().count(followers);
    return count;
}

/// A control word with a length, which RTF gives in twentieths of a point.
QByteArray length(const char* word, double points) {
    return word + QByteArray::number(qRound(points * 20));
}

QByteArray color(const char* word, QRgb rgb) {
    return word + QByteArray::number(std::ranges::find(colors, rgb) - colors.begin() + 1);
}

QByteArray border(const char* side, double width, QRgb rgb) {
    return side + length("\\brdrs\\brdrw", width) + color("\\brdrcf", rgb);
}

QByteArray fontWords(const look::Font& font) {
    // Sizes are in half points: 10 points give \fs20. The blank at the end closes the last control
    // word; without it, a text beginning with 5 would turn \cf1 into \cf15. Bold and italic are
    // not switched off here, so callers write this inside braces or after \plain.
    return (font.serif ? "\\f1\\fs" : "\\f0\\fs") + QByteArray::number(qRound(font.size * 2)) +
           color("\\cf", font.color) + (font.bold ? "\\b" : "") + (font.italic ? "\\i" : "") + ' ';
}

QByteArray alignWord(Align align) {
    return align == Align::Right ? "\\qr" : align == Align::Center ? "\\qc" : "\\ql";
}

/// The table that begins a new page. Its headings go into the header of every page but the first, because not every
/// word processor repeats a heading row, or keeps the header of a second section when it saves.
const Schedule* appendixOf(const Blocks& body) {
    // Only the first such pair at the top level counts. The result points into `body`, which must
    // outlive it.
    const auto pageBreak = std::ranges::adjacent_find(body, [](const Block& one, const Block& next) {
        return std::holds_alternative<NewPage>(one.content) && std::holds_alternative<Schedule>(next.content);
    });
    return pageBreak == body.end() ? nullptr : &std::get<Schedule>(std::next(pageBreak)->content);
}

class Compiler {
public:
    explicit Compiler(const Markup& markup)
        : markup_(markup), width_(look::paper(markup.landscape).width() - 2 * look::sideMargin(markup)) {}

    CompiledTemplate compile() {
        try {
            addPageSetup();
            addMargin("header", markup_.header, appendix_);
            addMargin("footer", markup_.footer);
            // With \titlepg, page one takes its margins from these two alone. So the footer is
            // repeated, and a header that page one should not show is written empty.
            if (hasOwnFirstPage()) {
                addMargin("headerf", markup_.headerOnFirstPage ? markup_.header : Blocks());
                addMargin("footerf", markup_.footer);
            }
            add(markup_.body);
            closeGrid();
        } catch (const Error& error) {
            throw Error(place_ + ": " + error.message());
        }
        return {rtf_ + "}\n", bookmarks_.definitions()};
    }

private:
    void addPageSetup() {
        rtf_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\\uc1\n"
               "{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman Times New Roman;}}\n{\\colortbl;";
        for (const QRgb rgb : colors)
            rtf_ += QString("\\red%1\\green%2\\blue%3;").arg(qRed(rgb)).arg(qGreen(rgb)).arg(qBlue(rgb)).toLatin1();
        const QSizeF paper = look::paper(markup_.landscape);
        const double side = look::sideMargin(markup_);
        rtf_ += "}\n" + length("\\paperw", paper.width()) + length("\\paperh", paper.height()) +
                length("\\margl", side) + length("\\margr", side) + length("\\margt", look::topMargin) +
                length("\\margb", look::topMargin) + (markup_.landscape ? "\\landscape" : "") + "\\widowctrl\\sectd" +
                length("\\headery", look::bottomMargin) + length("\\footery", look::bottomMargin) +
                (hasOwnFirstPage() ? "\\titlepg\n" : "\n");
    }

    // An appendix needs this even where page one shows the header, since the header of the other
    // pages also carries the table's headings.
    bool hasOwnFirstPage() const { return !markup_.headerOnFirstPage || appendix_; }

    void addMargin(const QByteArray& destination, const Blocks& blocks, const Schedule* headed = nullptr) {
        rtf_ += "{\\" + destination + ' ';
        add(blocks);
        if (headed)
            addHeadings(*headed);
        // Gives the header or footer a last paragraph, even when it has no blocks or ends in a
        // grid row.
        addGap(1);
        rtf_ += "}\n";
    }

    void add(const Blocks& blocks) {
        for (const Block& block : blocks) {
            place_ = block.place;
            std::visit([&](const auto& content) { add(content); }, block.content);
        }
    }

    QByteArray bookmark(const QString& expression, const Format& format) {
        // Page numbers are known only when the pages are laid out, so these two become fields of
        // the word processor and get no definition.
        if (expression == "page" || expression == "pages")
            return QByteArray("{\\field{\\*\\fldinst ") + (expression == "page" ? "PAGE" : "NUMPAGES") +
                   "}{\\fldrslt 1}}";
        const QByteArray name = bookmarks_.add(expression, format).toLatin1();
        return "{\\*\\bkmkstart " + name + "}[" + name + "]{\\*\\bkmkend " + name + '}';
    }

    QByteArray runs(const Text& text, const look::Font& font) {
        QByteArray rtf;
        for (const Span& span : text) {
            rtf += '{' + fontWords(look::styled(font, span)) +
                   (span.value ? bookmark(span.value.source(), span.format) : rtfText(span.words)) + '}';
        }
        return rtf;
    }

    look::Font font(Role role = Role::Body) const { return look::font(role, markup_.letter); }

    // \pard\plain clears what the paragraph before had set. A page break that is due goes onto
    // this paragraph and is thereby used up.
    void addParagraph(const QByteArray& settings, const QByteArray& contents, float size) {
        inGrid_ = false;
        rtf_ += "\\pard\\plain" + settings + (keeping_ ? "\\keepn" : "") +
                (std::exchange(newPage_, false) ? "\\pagebb" : "") + fontWords({size, markup_.letter}) + contents +
                "\\par\n";
    }

    void addGap(double points, const QByteArray& settings = {}) {
        // A negative \sl makes the height exact: 6 points give \sl-120. Zero would mean automatic
        // height, so anything below 1 point becomes 1.
        addParagraph(length("\\sl", -std::max(points, 1.0)) + "\\slmult0" + settings, {}, 1);
    }

    /// A table cannot end a document.
    void closeGrid() {
        if (inGrid_)
            addGap(1);
    }

    void add(const Paragraph& paragraph) {
        const look::Font own = font(paragraph.role);
        QByteArray settings = alignWord(paragraph.align) + length("\\sb", look::spaceBefore(paragraph)) +
                              length("\\li", paragraph.indent * look::indentStep);
        QByteArray marker;
        if (!paragraph.marker.isEmpty()) {
            // The marker hangs to the left and its tab leads back to the indent: with an indent of
            // 36 points the marker starts at 20 and each line of text at 36.
            settings += length("\\fi", -listHang) + length("\\tx", paragraph.indent * look::indentStep);
            marker = rtfText(paragraph.marker + '\t');
        }
        if (look::isHeading(paragraph.role))
            settings += "\\keepn";
        if (paragraph.role == Role::Heading && !markup_.letter)
            settings += border("\\brdrb", look::hairline, look::muted);
        addParagraph(settings, marker + runs(paragraph.text, own), own.size);
    }

    static QByteArray cellBorders(const Grid& grid) {
        QByteArray rtf;
        if (grid.boxed) {
            for (const char* side : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
                rtf += border(side, look::hairline, look::muted);
        } else if (grid.row.kind == Grid::Row::Kind::Total) {
            rtf += border("\\clbrdrt", look::ruleWidth, look::accent);
        }
        return grid.row.kind == Grid::Row::Kind::Heading ? rtf + color("\\clcbpat", look::tint) : rtf;
    }

    /// The values of a cell that is kept on one line are cut short when the document is filled, for only then are they
    /// known, and a word processor would wrap them. They share the room that the cell's words leave, less a little for
    /// a word processor that rounds the cell's edges or pads it, and for the wider spaces it sets in a row of them.
    Text fittedText(const Grid::Cell& cell, double room) const {
        const look::Font own = font(cell.role);
        // With a room of 202 points, plain words of 40 and two values, each value gets (202 - 2 -
        // 40) / 2 = 80 points.
        room -= fittingSlack;
        const Typesetter setter(faces_);
        Text text = cell.text;
        for (const Span& span : text) {
            const look::Font styled = look::styled(own, span);
            // A value's width is not known yet, so only the wider spaces in its quoted texts are
            // taken off: two of them in a 10-point font cost 2 * 0.34 * 10 = 6.8 points.
            room -= (span.value ? 0 : setter.width(span.words, styled)) + spacesInARow(span) * widerSpace * styled.size;
        }
        room /=
            double(std::max<qsizetype>(1, std::ranges::count_if(text, [](const Span& s) { return bool(s.value); })));
        for (Span& span : text) {
            if (!span.value)
                continue;
            // The format moves inside fit(), because the formatted text is what has to fit. The
            // span's own is emptied below, or it would be applied twice.
            const QString value =
                span.format.source().isEmpty()
                    ? span.value.source()
                    : QString("transform(%1, %2)").arg(span.value.source(), quotedText(span.format.source()));
            // The room is rounded down to a tenth, 63.47 to 63.4, so a value never gets more than
            // its share.
            span.value = Expression(QString("fit(%1, %2, %3)")
                                        .arg(value, QString::number(std::floor(room * 10) / 10),
                                             quotedText(typeName(look::styled(own, span)))));
            span.format = Format();
        }
        return text;
    }

    QByteArray cellContents(const Grid::Cell& cell, const Grid& grid) {
        const bool signs = std::ranges::any_of(grid.row.cells, &Grid::Cell::signature);
        const double padding = grid.boxed || cell.underlined ? 3 : 1;
        const double indent = cell.indent * look::indentStep;
        // Boxed cells are padded through \trgaph. Others keep a gap to their right neighbour
        // instead, which a cell ending at the right margin (`to` is 1) does not need.
        const double rightIndent = grid.boxed || cell.to == 1 ? 0 : 2 * look::cellPadding;
        const double room =
            (cell.to - cell.from) * width_ - indent - rightIndent - (grid.boxed ? 2 * look::cellPadding : 0);
        QByteArray rtf = "\\pard\\plain\\intbl" + alignWord(cell.align) + length("\\li", indent) +
                         length("\\ri", rightIndent) + length("\\sb", signs ? look::roomToSign : padding) +
                         length("\\sa", padding) + (keeping_ ? "\\keepn" : "");
        if (cell.signature || cell.underlined)
            rtf += border(cell.signature ? "\\brdrt" : "\\brdrb", look::hairline, look::muted) +
                   length("\\brsp", captionGap);
        return rtf + fontWords({font(cell.role).size, markup_.letter}) +
               runs(cell.fits ? fittedText(cell, room) : cell.text, font(cell.role)) + "\\cell\n";
    }

    void add(const Grid& grid) {
        // A table row cannot carry \pagebb, so a page break that is due needs the paragraph of
        // this gap, even in the middle of a grid.
        if (grid.opens || newPage_)
            addGap(look::spaceBeforeGrid);
        rtf_ += "\\trowd\\trkeep" + length("\\trgaph", grid.boxed ? look::cellPadding : 0);
        // RTF wants the definitions of a row's cells ahead of their contents. Each \cellx ends the
        // definition begun by the borders before it, and gives the cell's right edge, not its
        // width.
        for (const Grid::Cell& cell : grid.row.cells)
            rtf_ += cellBorders(grid) + length("\\cellx", cell.to * width_);
        rtf_ += '\n';
        for (const Grid::Cell& cell : grid.row.cells)
            rtf_ += cellContents(cell, grid);
        rtf_ += "\\row\n";
        inGrid_ = true;
    }

    /// Columns without a width share what the others leave.
    QByteArray tabStops(const Schedule& schedule) const {
        // Shares of 0.5, 0.2, 0 and 0 leave 0.3, so the last two get 0.15 each, or 75 points of a
        // width of 500.
        double spare = 1;
        for (const Schedule::Column& column : schedule.columns)
            spare -= column.share;
        const auto unsized = std::ranges::count(schedule.columns, 0, &Schedule::Column::share);
        QByteArray stops;
        double left = 0;
        for (const Schedule::Column& column : schedule.columns) {
            const double right = left + width_ * (column.share > 0 ? column.share : spare / double(unsized));
            // Each column has one stop, the first included, so headings, rows and totals must all
            // put a tab before each cell.
            switch (defaultAlign(column)) {
            case Align::Left: stops += length("\\tx", left + look::cellPadding); break;
            case Align::Center: stops += length("\\tqc\\tx", (left + right) / 2); break;
            case Align::Right: stops += length("\\tqr\\tx", right - look::cellPadding); break;
            }
            left = right;
        }
        return stops;
    }

    look::Font tableFont(bool bold) const { return {font().size - 1, markup_.letter, bold}; }

    void addHeadings(const Schedule& schedule) {
        const look::Font bold = tableFont(true);
        QByteArray bands, headings;
        for (const Schedule::Column& column : schedule.columns) {
            bands += "\\tab " + runs(parseText(column.band), bold);
            headings += "\\tab " + runs(column.heading, bold);
        }
        // Bands and headings are two lines of one paragraph, so the shade and the rule below take
        // in both.
        if (std::ranges::any_of(schedule.columns, [](const auto& column) { return !column.band.isEmpty(); }))
            headings.prepend(bands + "\\line ");
        addGap(look::spaceBeforeTable, "\\keepn");
        addParagraph(tabStops(schedule) + color("\\cbpat", look::tint) +
                         border("\\keepn\\brdrb", look::ruleWidth, look::accent),
                     headings, bold.size);
    }

    /// A bookmark holds only text, so a table's rows are the lines of one bookmark, laid out by tab stops.
    void add(const Schedule& schedule) {
        const RowChoice& rows = schedule.rows;
        if (!schedule.groups.empty() || rows.by || !rows.order.empty() || rows.set.isEmpty())
            throw Error("A template's table names its rows and takes them as they come: no @group, @by or @order.");
        const QString condition = rows.where ? rows.where.source() : "true";
        const look::Font plain = tableFont(false), bold = tableFont(true);
        QByteArray totals;
        QStringList cells;
        for (const Schedule::Column& column : schedule.columns) {
            // Two columns join to chr(9) + transform(...) + chr(9) + transform(...), which list()
            // works out for each row. On filling, rtfText() turns the tabs and line ends into \tab
            // and \line.
            cells.append(
                QString("chr(9) + transform(%1, %2)").arg(column.value.source(), quotedText(column.format.source())));
            totals += "\\tab ";
            // `cells` already holds this column, so a size of 1 means the first: the label for the
            // totals stands there, unless that column has a total itself.
            if (column.total)
                totals += '{' + fontWords(bold) + bookmark(totalOf(column, rows.set, condition), column.format) + '}';
            else if (cells.size() == 1)
                totals += runs(schedule.total, bold);
        }
        // Compares addresses: appendix_ points at the very block in the body, whose headings are
        // already in the page header. A copy of the schedule would get them again.
        if (&schedule != appendix_)
            addHeadings(schedule);
        const QByteArray stops = tabStops(schedule), shade = color("\\cbpat", look::tint);
        const QString lines = QString("list(%1, %2, chr(10), %3)").arg(rows.set, cells.join(" + "), condition);
        addParagraph(stops + length("\\sl", plain.size * 1.4), bookmark(lines, {}), plain.size);
        if (std::ranges::any_of(schedule.columns, [](const auto& column) { return bool(column.total); }))
            addParagraph(stops + shade + border("\\brdrt", look::ruleWidth, look::accent), totals, plain.size);
    }

    /// A total of another kind than `sum` names its row set itself.
    static QString totalOf(const Schedule::Column& column, const QString& set, const QString& condition) {
        // With the value `amount`, a total of sum(amount) becomes sum(set, amount, condition). The
        // comparison is by text, so one more space leaves the total as it was written.
        const bool isSum = column.total.source() == "sum(" + column.value.source() + ")";
        return isSum ? QString("sum(%1, %2, %3)").arg(set, column.value.source(), condition) : column.total.source();
    }

    void add(const Answer& answer) {
        const QByteArray ruled = length("\\li", look::answerIndent) + length("\\sb", look::spaceBeforeGrid) +
                                 length("\\tqr\\tlul\\tx", width_);
        // The first line has the text, then a tab that rules the rest up to the right margin; the
        // others are rule only. With `lines` at 0 the text is not written either.
        for (int line = 0; line < answer.lines; ++line)
            addParagraph(ruled, (line == 0 ? runs(answer.text, font()) : QByteArray()) + "\\tab ", font().size);
    }

    void add(const Space& space) { addGap(space.points); }
    void add(const Rule&) { addGap(3, border("\\brdrb", look::ruleWidth, look::accent)); }
    // The break waits for the next paragraph or row, so two in a row make one.
    void add(const NewPage&) { newPage_ = true; }
    void add(const Definition& definition) { bookmarks_.define(definition); }
    // The blocks are fixed before there is data, so it cannot leave one out or repeat it; only the
    // text of a bookmark can vary.
    void add(const Condition&) { throw Error("A template has no @if; use iif() in a value."); }
    void add(const Loop&) { throw Error("A template has no @each; use @table, or list() in a value."); }

    void add(const Together& together) {
        const bool wasKeeping = std::exchange(keeping_, true);
        add(together.body);
        keeping_ = wasKeeping;
        // The last paragraph inside has \keepn and would cling to whatever follows; this gap takes
        // that tie. In an outer Together it is kept as well, since the old state is back.
        addGap(1);
    }

    const Markup& markup_;
    const Schedule* appendix_ = appendixOf(markup_.body);
    double width_;
    Bookmarks bookmarks_;
    Typefaces faces_;
    QByteArray rtf_;
    QString place_;
    bool inGrid_ = false, keeping_ = false, newPage_ = false;
};

} // namespace

CompiledTemplate compileTemplate(const QString& name, const QString& source) {
    // The parsed markup is a temporary to which Compiler holds a reference and a pointer, so the
    // Compiler must not outlive this one expression.
    return Compiler(parseMarkup(name, source)).compile();
}

} // namespace ordavo::print

/*
 * Turns markup source into logical lines, each with the place it came from. Physical lines are
 * joined first, and then each "@use" line is replaced by the lines of its piece, which goes
 * through the same steps. Joining stays within one source, so text never runs from a piece into
 * its surroundings.
 */
#include "ordavo/print/markup/lines.h"

#include "ordavo/core/error.h"
#include "ordavo/print/markup/sources.h"

#include <QRegularExpression>

namespace ordavo::print {
namespace {

constexpr int maxPieceDepth = 8;
constexpr int maxPieceArguments = 9;

// Tells whether a line may continue the one before it; a blank line may not, and so ends a
// paragraph.
bool isPlain(const QString& text) {
    return !text.isEmpty() && !QStringView(u"@#|?").contains(text[0]) && listMarker(text).isEmpty();
}

// Tells whether a line may be continued. Text after a style directive such as "@small" may, but
// other directives stand alone.
bool isProse(const Line& line) {
    return !line.text.isEmpty() && !line.text.startsWith('#') && !line.text.startsWith('|') &&
           (line.directive().isEmpty() || isStyleDirective(line.directive()));
}

std::vector<Line> joinedLines(const QString& name, const QString& source) {
    std::vector<Line> lines;
    int number = 0;
    for (const QString& raw : source.split('\n')) {
        const QString text = raw.trimmed();
        // Comments are counted before they are skipped, so places match the source. A joined line
        // keeps the number of its first part.
        ++number;
        if (text.startsWith("--"))
            continue;
        Line* last = lines.empty() ? nullptr : &lines.back();
        // A backslash joins whatever follows, even a blank line or a directive, and keeps the
        // break as a newline; prose is joined with a space.
        if (last && last->text.endsWith('\\'))
            last->text = last->text.chopped(1).trimmed() + '\n' + text;
        else if (last && isProse(*last) && isPlain(text))
            last->text += ' ' + text;
        else
            lines.push_back({text, QString("%1, line %2").arg(name).arg(number)});
    }
    return lines;
}

void expandInto(std::vector<Line>& lines, const QString& name, const QString& source, int depth) {
    for (const Line& line : joinedLines(name, source)) {
        if (line.directive() != "use") {
            lines.push_back(line);
            continue;
        }
        // Pieces may nest eight deep, which also stops one that leads back to itself.
        if (depth == maxPieceDepth)
            throw Error(line.place + ": The piece uses itself.");
        const QStringList cells = cellsOf(line.rest());
        QString piece = sources::text(sources::Kind::Piece, cells.first());
        // The end of the file is no blank line, which would end a table that goes on after the piece.
        if (piece.endsWith('\n'))
            piece.chop(1);
        // A placeholder without an argument becomes empty. Newlines in an argument regain their
        // backslash, so that joining the piece's lines restores them.
        for (int argument = 1; argument <= maxPieceArguments; ++argument)
            piece.replace('%' + QString::number(argument), cells.value(argument).replace('\n', "\\\n"));
        expandInto(lines, cells.first(), piece, depth + 1);
    }
}

} // namespace

QString Line::directive() const {
    return text.startsWith('@') ? text.mid(1).section(' ', 0, 0) : QString();
}

QString Line::rest() const {
    // Drops one character even without a directive: "| a | b" gives "a | b", but plain text would
    // lose its first letter.
    return text.mid(directive().size() + 1).trimmed();
}

std::vector<Line> linesOf(const QString& name, const QString& source) {
    std::vector<Line> lines;
    expandInto(lines, name, source, 0);
    return lines;
}

QStringList cellsOf(const QString& text) {
    // An empty text still gives one empty cell, so taking the first cell is always possible.
    QStringList cells = text.split('|');
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

QString listMarker(const QString& text) {
    // The blank after the marker is required but not returned: "12. Item" gives "12.", while "123.
    // Item" gives nothing.
    static const QRegularExpression marker(R"(^(-|\d{1,2}\.|[a-z]\.) )");
    return marker.match(text).captured(1);
}

bool isStyleDirective(const QString& directive) {
    static const QStringList styles = {"left", "center", "right", "indent", "small", "large", "title", "label"};
    return styles.contains(directive);
}

} // namespace ordavo::print

/*
 * Breaks overlong lines for display by copying the text in stretches: short lines are passed over,
 * and the text since `copied` is added only when a long line turns up.
 */
#include "ordavo/ui/controls/long_lines.h"

namespace ordavo {
namespace {

/// Where the piece of `line` that begins at `start` ends.
qsizetype pieceEnd(QStringView line, qsizetype start) {
    const qsizetype limit = start + longestShownLine;
    // With a limit of 1000 this tries ends 1000 down to 751; a blank at index 900 gives 901, so
    // the blank stays with its piece.
    for (qsizetype at = limit; at > limit - longestShownLine / 4; --at) {
        if (line[at - 1] == u' ' || line[at - 1] == u'>')
            return at;
    }
    // A cut between the two halves of a surrogate pair would spoil the character, so the whole
    // pair goes to the next piece.
    return line[limit - 1].isHighSurrogate() ? limit - 1 : limit;
}

} // namespace

QString inShownPieces(const QString& text) {
    QString shown;
    qsizetype copied = 0;
    for (qsizetype lineStart = 0; lineStart < text.size();) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0)
            lineEnd = text.size();
        const QStringView line = QStringView(text).sliced(lineStart, lineEnd - lineStart);
        if (line.size() > longestShownLine) {
            if (shown.isEmpty())
                shown.reserve(text.size() + text.size() / longestShownLine * 2);
            shown += QStringView(text).sliced(copied, lineStart - copied);
            qsizetype start = 0;
            for (; line.size() - start > longestShownLine; shown += u'\n') {
                const qsizetype end = pieceEnd(line, start);
                shown += line.sliced(start, end - start);
                start = end;
            }
            shown += line.sliced(start);
            copied = lineEnd;
        }
        lineStart = lineEnd + 1;
    }
    // No long line was found, so the text is returned without a copy of its characters.
    if (copied == 0)
        return text;
    return shown += QStringView(text).sliced(copied);
}

} // namespace ordavo

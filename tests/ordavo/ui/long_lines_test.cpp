/*
 * Feeds text with one long line between two short ones through inShownPieces, then splits the
 * result at line feeds to check where the pieces end and that joining them loses nothing.
 */
#include "ordavo/ui/controls/long_lines.h"

#include <gtest/gtest.h>

namespace ordavo {
namespace {

TEST(LongLines, ALongLineIsShownInPiecesThatEndAtAWordOrTagAndMakeItUpWhole) {
    // Two UTF-16 units: after 999 x's, a cut at 1000 would part them.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        QString line;
        QChar lastOfEachPiece; ///< Null where the pieces end anywhere.
        qsizetype pieces;
    } cases[] = {
        {QString("LONG, ").repeated(500), u' ', 4},
        {QString("<r><c0>x</c0></r>").repeated(200), u'>', 4},
        {QString("x").repeated(2500), {}, 3},
        {QString("x").repeated(999) + emoji + "x", {}, 2},
        {QString("x").repeated(longestShownLine - 1), {}, 1}, // With its line end, just not too long.
    };
    for (const auto& [line, lastOfEachPiece, pieces] : cases) {
        const QStringList shown = inShownPieces("Before\r\n" + line + "\r\nafter\n").split('\n');
        // The three others are "Before\r", "after" and the empty string behind the final line
        // feed.
        ASSERT_EQ(shown.size(), pieces + 3) << line.left(20).toStdString();
        EXPECT_EQ(shown.first(), "Before\r");
        EXPECT_EQ(shown.sliced(1, pieces).join(QString()), line + '\r');
        EXPECT_EQ(shown.sliced(pieces + 1), QStringList({"after", ""}));
        // Leaves out the last piece, which ends in the line's own carriage return.
        for (const QString& piece : shown.sliced(1, pieces - 1)) {
            EXPECT_LE(piece.size(), longestShownLine);
            EXPECT_FALSE(piece.back().isHighSurrogate());
            if (!lastOfEachPiece.isNull()) {
                EXPECT_EQ(piece.back(), lastOfEachPiece);
            }
        }
    }
}

} // namespace
} // namespace ordavo

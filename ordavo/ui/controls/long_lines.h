#pragma once

#include <QString>

namespace ordavo {

/// The longest line that a text box shows as one. A box lays out a line whole, however little of it is on the screen,
/// and for a line without blanks the time that takes grows faster than the line.
constexpr qsizetype longestShownLine = 1000;

/// The text with each line longer than `longestShownLine` cut into pieces, each on a line of its own, for a box to
/// show: it then lays out only the lines on the screen. A piece ends after its last blank or ">" where its last quarter
/// has one, so that words and tags stay whole.
QString inShownPieces(const QString& text);

} // namespace ordavo

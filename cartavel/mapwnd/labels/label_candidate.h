#pragma once

#include <QPolygon>
#include <QRect>

#include <array>
#include <vector>

namespace cartavel {

/// One position that a label could take, in window pixels.
struct LabelCandidate {
    LabelCandidate(QPoint centre, QSize size, int rank, int angle = 0);
    /// All of the area, which is no label's but must be kept clear of them.
    explicit LabelCandidate(QRect area);

    /// Touching counts, and so does lying wholly inside.
    bool Overlaps(const LabelCandidate& other) const;

    QPoint centre;
    int rank;  ///< The cost of choosing it; 1 is best.
    int angle; ///< Degrees. Along a line it points to the left, so the text is turned by this less 180.
    std::array<QPoint, 4> corners;
    QRect bounds;
};

/// The point that a label names, and the size of the symbol drawn there (0 when it has none to keep clear).
struct LabelBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// The eight positions round a box, the upper right one first.
std::vector<LabelCandidate> candidatesAround(LabelBox box, QSize text);

/// One position beside each nearly straight stretch that is longer than the text; the middle one is best.
std::vector<LabelCandidate> candidatesAlong(const QPolygon& line, QSize text);

} // namespace cartavel

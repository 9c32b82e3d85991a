/*
 * Works out where a label could lie and whether two such places collide. The candidate makers turn
 * a point's box or a polyline into ranked LabelCandidates, each of which computes its corners and
 * upright bounds once, on construction. Overlaps then needs only those stored shapes: it compares
 * the bounds first and looks at the tilted corners only when that does not settle the matter. Both
 * constructors list the corners in the same order round the shape, which the side test relies on.
 */
#include "cartavel/mapwnd/labels/label_candidate.h"

#include <QLineF>
#include <QtMath>

#include <algorithm>
#include <optional>

namespace cartavel {
namespace {

using Corners = std::array<QPoint, 4>;

// Half diagonals are rotated and then both added and subtracted, so the corners stay symmetric
// about the centre even after truncation to whole pixels. With y pointing down, a 40 by 10 text at
// angle 0 gives rising (20, -5) and falling (20, 5), hence lower left, lower right, upper right,
// upper left.
Corners cornersOf(QPoint centre, QSize size, int angle) {
    const double cosine = std::cos(qDegreesToRadians(double(angle)));
    const double sine = std::sin(qDegreesToRadians(double(angle)));
    const auto halfDiagonal = [&](int width, int height) {
        return QPoint(int((width * cosine - height * sine) / 2), int((width * sine + height * cosine) / 2));
    };
    const QPoint rising = halfDiagonal(size.width(), -size.height());
    const QPoint falling = halfDiagonal(size.width(), size.height());
    return {centre - rising, centre + falling, centre + rising, centre - falling};
}

// The axis is not of unit length, so the values compare only with others on the same axis. The
// products are 64 bits wide to keep them from overflowing.
std::pair<qint64, qint64> shadowOn(QPoint axis, const Corners& corners) {
    const auto along = [axis](QPoint point) { return qint64(point.x()) * axis.x() + qint64(point.y()) * axis.y(); };
    return std::minmax({along(corners[0]), along(corners[1]), along(corners[2]), along(corners[3])});
}

/// Whether a line parallel to a side of `one` runs between the two.
bool sideSeparates(const Corners& one, const Corners& other) {
    // Opposite sides are parallel, so two adjacent ones give all the normals of a shape. The
    // comparisons are strict: shadows that merely touch do not separate.
    return std::ranges::any_of(std::array{one[1] - one[0], one[2] - one[1]}, [&](QPoint side) {
        const QPoint normal(-side.y(), side.x());
        const auto [low, high] = shadowOn(normal, one);
        const auto [otherLow, otherHigh] = shadowOn(normal, other);
        return high < otherLow || otherHigh < low;
    });
}

double direction(QPoint from, QPoint to) {
    return std::atan2(to.y() - from.y(), to.x() - from.x());
}

/// Where the nearly straight stretch that begins at `start` has grown longer than `length`.
std::optional<int> endOfStretch(const QPolygon& line, int start, int length) {
    constexpr double widestBend = 0.2;
    const double heading = direction(line[start], line[start + 1]);
    for (int end = start + 1; end < line.size(); ++end) {
        // The bend is measured against the first segment, not the previous one, so a slow curve
        // also ends the stretch once it has turned far enough.
        if (std::abs(direction(line[end - 1], line[end]) - heading) >= widestBend)
            break;
        if (QLineF(line[start], line[end]).length() > length)
            return end;
    }
    return std::nullopt;
}

LabelCandidate candidateBeside(QPoint from, QPoint to, QSize text) {
    // Always heads from the right end to the left, so the text does not depend on which way the
    // line was drawn.
    const double leftwards = to.x() > from.x() ? direction(to, from) : direction(from, to);
    const QPoint middle(from.x() + (to.x() - from.x()) / 2, from.y() + (to.y() - from.y()) / 2);
    const int offset = text.height() / 2;
    // Moves the centre half a text height off the line. From (0, 0) to (100, 0) with a height of
    // 12, the heading is 180 degrees and the centre (50, -6), just above the line.
    const QPoint centre(int(middle.x() - offset * std::sin(leftwards)), int(middle.y() + offset * std::cos(leftwards)));
    return {centre, text, 1, int(float(qRadiansToDegrees(leftwards)))};
}

} // namespace

LabelCandidate::LabelCandidate(QPoint centre, QSize size, int rank, int angle)
    : centre(centre), rank(rank), angle(angle), corners(cornersOf(centre, size, angle)),
      bounds(QPolygon({corners[0], corners[1], corners[2], corners[3]}).boundingRect()) {}

LabelCandidate::LabelCandidate(QRect area)
    : centre(area.center()), rank(0),
      angle(0), corners{area.bottomLeft(), area.bottomRight(), area.topRight(), area.topLeft()}, bounds(area) {}

bool LabelCandidate::Overlaps(const LabelCandidate& other) const {
    if (!bounds.intersects(other.bounds))
        return false;
    if (angle == 0 && other.angle == 0)
        return true;
    // Both calls are needed, since the separating line may be parallel to a side of only one of
    // the shapes.
    return !sideSeparates(corners, other.corners) && !sideSeparates(other.corners, corners);
}

std::vector<LabelCandidate> candidatesAround(LabelBox box, QSize text) {
    constexpr int bareDotSize = 5;
    if (box.width == 0 && box.height == 0)
        box.width = box.height = bareDotSize;
    // Two thirds of the box reaches a little past its edge, which leaves a gap. A bare dot with a
    // 40 by 12 text gives dx = 3 + 20 = 23 and dy = 3 + 6 = 9.
    const int dx = 2 * box.width / 3 + text.width() / 2;
    const int dy = 2 * box.height / 3 + text.height() / 2;
    const int halfLine = text.height() / 2;
    const QPoint offsets[] = {{dx, -halfLine}, {dx, halfLine},  {dx, 0},  {-dx, -halfLine},
                              {-dx, 0},        {-dx, halfLine}, {0, -dy}, {0, dy}};
    std::vector<LabelCandidate> candidates;
    for (const QPoint offset : offsets)
        candidates.emplace_back(QPoint(box.x, box.y) + offset, text, int(candidates.size()) + 1);
    return candidates;
}

std::vector<LabelCandidate> candidatesAlong(const QPolygon& line, QSize text) {
    std::vector<LabelCandidate> candidates;
    for (int start = 0; start + 1 < line.size();) {
        const std::optional<int> end = endOfStretch(line, start, text.width());
        if (end)
            candidates.push_back(candidateBeside(line[start], line[*end], text));
        // The next stretch begins where this one ended, or one point on if none was found, so the
        // loop always advances.
        start = end.value_or(start + 1);
    }
    const int count = int(candidates.size());
    // Replaces the provisional rank 1. Five candidates get 6, 5, 1, 5, 6: past the middle one,
    // those nearer the ends cost more.
    for (int i = 0; i < count; ++i)
        candidates[i].rank = i == count / 2 ? 1 : count + 1 - std::min(i, count - 1 - i);
    return candidates;
}

} // namespace cartavel

#pragma once

#include <QFont>

#include <functional>

class QFontMetrics;
class QPainter;
class QRect;

namespace ordavo {

/// `font`, its letters narrowed no more than they must be, and at most to 60% of their width, for what it is to show
/// `fits`: a figure shows whole rather than cut.
QFont narrowedToFit(QFont font, const std::function<bool(const QFontMetrics&)>& fits);
/// Draws `text` in `room` with the painter's font, placed by `alignment` as `QPainter::drawText` places it. A figure,
/// which is aligned right, that is too wide for the room shows in narrower letters; what still does not fit is cut at
/// its end with an ellipsis, so that no first figures are ever lost from sight.
void drawFitted(QPainter& painter, const QRect& room, int alignment, const QString& text);

} // namespace ordavo

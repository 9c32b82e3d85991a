#pragma once

#include <QFont>
#include <QIcon>

#include <functional>

class QFontMetrics;
class QPainter;
class QRect;

namespace ordavo {

/// Gives every window the same style, font and colours, whatever the desktop's.
void applyTheme();

/// One of our icons, by the name of its file in data/icons.
QIcon icon(const QString& name);

/// `font`, its letters narrowed no more than they must be, and at most to 60% of their width, for what it is to show
/// `fits`: a figure shows whole rather than cut.
QFont narrowedToFit(QFont font, const std::function<bool(const QFontMetrics&)>& fits);
/// Draws `text` in `room` with the painter's font, placed by `alignment` as `QPainter::drawText` places it. A figure,
/// which is aligned right, that is too wide for the room shows in narrower letters; what still does not fit is cut at
/// its end with an ellipsis, so that no first figures are ever lost from sight.
void drawFitted(QPainter& painter, const QRect& room, int alignment, const QString& text);

namespace colours {
constexpr QRgb focus = qRgb(255, 255, 0);
constexpr QRgb evenColumn = qRgb(223, 255, 223);
constexpr QRgb oddColumn = qRgb(223, 223, 223);
constexpr QRgb totals = qRgb(192, 255, 255);
constexpr QRgb shownOnly = qRgb(240, 242, 245);
constexpr QRgb text = qRgb(26, 32, 41);
constexpr QRgb accent = qRgb(38, 92, 158);
} // namespace colours

} // namespace ordavo

/*
 * Draws a white box with the lowest value, a colour ramp and the highest value side by side. The
 * boxes are laid out from left to right, each from the right edge of the one before, so the frame
 * grows with the width of the figures.
 */
#include "cartavel/mapwnd/overlays/colour_scale.h"

#include "cartavel/mapwnd/render/map_fonts.h"

#include <QPainter>

namespace cartavel {

void DrawColourScale(QPainter& painter, int viewHeight, ValueRange range) {
    constexpr int fontSize = 15;
    constexpr int inset = 2;
    constexpr int padding = 3;
    constexpr int gap = 5;
    constexpr int barWidth = 50;
    const QFont font = sansFont(fontSize, QFont::Bold);
    const QFontMetrics metrics(font);
    const QString low = QString::asprintf("%.4f", range.lowest);
    const QString high = QString::asprintf("%.4f", range.highest);

    const int top = viewHeight - inset - padding - metrics.height();
    const QRect lowBox(inset + padding, top, metrics.horizontalAdvance(low), metrics.height());
    const QRect bar(lowBox.right() + gap, top + 1, barWidth, metrics.height() - 2);
    // The bar's outline takes one more column on the right than `bar` itself, so the extra 1
    // leaves four clear columns on either side of it.
    const QRect highBox(bar.right() + gap + 1, top, metrics.horizontalAdvance(high), metrics.height());
    QLinearGradient ramp(bar.topLeft(), bar.topRight());
    ramp.setStops(
        {{0, Qt::white}, {0.35, Qt::blue}, {0.5, QColor(0x00C000)}, {0.65, Qt::yellow}, {1, QColor(0xDC0000)}});

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    // `drawRect` puts its lower line one pixel below the rectangle, hence one less at the bottom.
    // The frame ends at row `viewHeight` - 3, which leaves the two rows of the inset free.
    painter.drawRect((lowBox | highBox).adjusted(-padding, -padding, padding, padding - 1));
    painter.drawText(lowBox, Qt::AlignCenter | Qt::TextDontClip, low);
    painter.drawText(highBox, Qt::AlignCenter | Qt::TextDontClip, high);
    painter.setBrush(ramp);
    painter.drawRect(bar);
    painter.restore();
}

} // namespace cartavel

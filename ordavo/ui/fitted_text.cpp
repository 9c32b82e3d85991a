/*
 * Draws text in a limited width: text aligned right first gets narrower letters, and whatever is
 * still too long is cut with an ellipsis.
 */
#include "ordavo/ui/fitted_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace ordavo {

QFont narrowedToFit(QFont font, const std::function<bool(const QFontMetrics&)>& fits) {
    constexpr int narrowest = 60;
    // Tries 100, 99, 98 and so on down to 60 percent, and returns the narrowest even when that
    // does not fit.
    for (int stretch = QFont::Unstretched; stretch >= narrowest; --stretch) {
        font.setStretch(stretch);
        if (fits(QFontMetrics(font)))
            break;
    }
    return font;
}

void drawFitted(QPainter& painter, const QRect& room, int alignment, const QString& text) {
    const auto fits = [&](const QFontMetrics& metrics) {
        return metrics.elidedText(text, Qt::ElideRight, room.width()) == text;
    };
    if (!(alignment & Qt::AlignRight) || fits(painter.fontMetrics())) {
        painter.drawText(room, alignment, painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
        return;
    }
    painter.save();
    painter.setFont(narrowedToFit(painter.font(), fits));
    painter.drawText(room, alignment, painter.fontMetrics().elidedText(text, Qt::ElideRight, room.width()));
    painter.restore();
}

} // namespace ordavo

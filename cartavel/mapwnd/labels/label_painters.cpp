#include "cartavel/mapwnd/labels/label_painters.h"

#include <QPainter>
#include <QPainterPath>
#include <QStaticText>

namespace cartavel {

QSize CLabelPath::MeasureText(const QString& text) const {
    constexpr int sideBearings = 4;
    return {metrics_.horizontalAdvance(text) + sideBearings, metrics_.height()};
}

void CLabelPath::Paint(QPainter& painter, const QString& text, QPoint centre, int angle) const {
    constexpr int halfTurn = 180;
    QStaticText laidOut(text);
    laidOut.setTextFormat(Qt::PlainText);
    painter.save();
    painter.setFont(font_);
    painter.translate(centre);
    if (angle != 0)
        painter.rotate(angle - halfTurn);
    // The painter's own copy of the font, for a label may be painted on several threads at once, and a shared font
    // works out its metrics in place. Whole pixels, so that the letters are not smeared over two.
    const QFontMetrics metrics = painter.fontMetrics();
    // NOLINTNEXTLINE(bugprone-integer-division)
    painter.translate(-metrics.horizontalAdvance(text) / 2, -metrics.height() / 2);
    paintText(painter, laidOut);
    painter.restore();
}

void CLabelFill::paintText(QPainter& painter, const QStaticText& text) const {
    painter.setPen(QColor::fromRgba(fill_));
    painter.drawStaticText(QPoint(), text);
}

void CLabelOutlinedText::paintText(QPainter& painter, const QStaticText& text) const {
    QPainterPath outline;
    outline.addText(0, painter.fontMetrics().ascent(), painter.font(), text.text());
    painter.strokePath(outline, QPen(QColor::fromRgba(halo_), haloWidth_, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    CLabelFill::paintText(painter, text);
}

void CLabelShadowedText::paintText(QPainter& painter, const QStaticText& text) const {
    painter.setPen(QColor::fromRgba(shadowColour));
    painter.drawStaticText(shadowOffset, text);
    // Stamping the cached glyphs all round is many times faster than stroking their outlines.
    constexpr QPoint neighbours[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    painter.setPen(QColor::fromRgba(outline_));
    for (const QPoint offset : neighbours)
        painter.drawStaticText(offset, text);
    CLabelFill::paintText(painter, text);
}

} // namespace cartavel

/*
 * Measures and places a tip once, when it is built, and later paints it with the same caption font
 * and the tool tip's colours. The shortened text and the area are both fixed by the constructor,
 * so drawing needs no layout.
 */
#include "cartavel/mapwnd/overlays/hover_tip.h"

#include "cartavel/mapwnd/render/map_fonts.h"

#include <QPainter>
#include <QToolTip>

namespace cartavel {
namespace {

constexpr int inset = 2;
// Text inset on both sides plus one pixel for the outline: 5 in each direction.
constexpr int frame = 2 * inset + 1;

QString cutToFit(const QString& text) {
    constexpr int mostLines = 10;
    constexpr int longestLine = 99;
    QStringList lines = text.trimmed().split('\n').mid(0, mostLines);
    for (QString& line : lines)
        line.truncate(longestLine);
    return lines.join('\n');
}

} // namespace

HoverTip::HoverTip(const QString& text, QPoint pointer, QSize view) : text_(cutToFit(text)) {
    const QSize size = QFontMetrics(captionFont()).size(0, text_) + QSize(frame, frame);
    const int left = std::min(pointer.x(), view.width() - size.width());
    const int top = std::min(pointer.y(), view.height()) - size.height();
    // Applied last, so that a tip too large for the view keeps its beginning in sight and loses
    // its right or lower end.
    area_ = QRect(QPoint(std::max(left, 0), std::max(top, 0)), size);
}

void HoverTip::draw(QPainter& painter) const {
    const QPalette palette = QToolTip::palette();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::black);
    painter.setBrush(palette.toolTipBase());
    // The outline adds a pixel on the right and below; without the -1 it would fall outside
    // `area()`.
    painter.drawRect(area_.adjusted(0, 0, -1, -1));
    painter.setPen(palette.toolTipText().color());
    painter.setFont(captionFont());
    painter.drawText(area_.translated(inset, inset), Qt::AlignLeft | Qt::AlignTop, text_);
    painter.restore();
}

} // namespace cartavel

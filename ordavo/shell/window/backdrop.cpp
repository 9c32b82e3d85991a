/*
 * Paints the window's background: a vertical gradient, the program's icon, and two centred lines
 * that name the current audit or say how to choose one. The context is read afresh at each paint,
 * so after a change of audit a call of update() is enough.
 */
#include "ordavo/shell/window/backdrop.h"

#include "ordavo/core/context.h"
#include "ordavo/core/dates.h"
#include "ordavo/ui/theme.h"

#include <QPainter>

namespace ordavo::shell {
namespace {

constexpr int sideMargin = 24;

QString describe(const Context& context) {
    if (!context.hasAudit())
        return "Choose an audit with List, or start a new one with Info.";
    const QString kind = (context.gtaxtype + " audit").trimmed();
    return context.gaudbegpd.isValid()
               ? kind + ", " + dateText(context.gaudbegpd) + " to " + dateText(context.gaudendpd)
               : kind;
}

} // namespace

void Backdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(226, 233, 242));
    sky.setColorAt(1, QColor(196, 209, 226));
    painter.fillRect(rect(), sky);

    // At a height of 600 the icon spans 170 to 266, the name starts at 284 and the details at 334.
    const int middle = height() / 2;
    icon("ordavo").paint(&painter, QRect(0, middle - 130, width(), 96));
    const auto line = [&](const QString& text, int top, int pixels) {
        QFont sized = font();
        sized.setPixelSize(pixels);
        // A long carrier name takes smaller type, down to two thirds, and only beyond that is it cut short.
        const int room = width() - 2 * sideMargin;
        // With 800 pixels of room, a name that needs 1000 at size 32 is set at 25; one that needs
        // 1600 would get 16, but is held at 21 and cut short.
        if (const int needed = QFontMetrics(sized).horizontalAdvance(text); needed > room)
            sized.setPixelSize(std::max(pixels * 2 / 3, pixels * room / needed));
        painter.setFont(sized);
        painter.drawText(QRect(0, top, width(), pixels * 2), Qt::AlignHCenter,
                         QFontMetrics(sized).elidedText(text, Qt::ElideRight, room));
    };
    painter.setPen(QColor(35, 54, 77));
    line(context_.hasAudit() ? context_.gtaxpayername : "Ordavo", middle - 16, 32);
    line(describe(context_), middle + 34, 15);
}

} // namespace ordavo::shell

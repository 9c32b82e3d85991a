/*
 * Shows the pages in one tall column, with the vertical scroll bar's value, in pixels, as the sole
 * record of the place. The top of page n is at n times `pitch`, and `showPage`, `currentPage` and
 * painting all count by that. A new zoom or window size goes through `fit`, which sets the scale
 * and then the ranges of the bars.
 */
#include "ordavo/print/preview/page_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace ordavo::print {
namespace {

constexpr int gap = 16;
constexpr int scrollStep = 40;
constexpr double pointsPerInch = 72;
constexpr double smallestScale = 0.1;
constexpr QRgb desk = 0xff8a9099;
constexpr QRgb shadow = 0xff6b7078;

} // namespace

PageView::PageView(Paper paper, QWidget* parent) : QAbstractScrollArea(parent), paper_(std::move(paper)) {
    setFrameShape(NoFrame);
    // Bars that came and went would change the viewport's size, and with it the scale being
    // fitted.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &PageView::scrolled);
}

int PageView::pitch() const {
    return pagePixels().height() + gap;
}

int PageView::currentPage() const {
    // The next page counts as current once its top is within a third of a pitch of the window's
    // top: with a pitch of 900, page 1 takes over from page 0 at 600.
    return std::min((verticalScrollBar()->value() + pitch() / 3) / pitch(), paper_.pageCount() - 1);
}

void PageView::showPage(int page) {
    // Any number is allowed and is brought to the nearest page; the First, Last and End commands
    // rely on this.
    verticalScrollBar()->setValue(std::clamp(page, 0, paper_.pageCount() - 1) * pitch());
}

void PageView::setZoom(int zoom) {
    zoom_ = zoom;
    fit();
}

void PageView::fit() {
    // The place in pages, 2.5 being halfway down the third. It must be read before `scale_`
    // changes, as `pitch` depends on that.
    const double place = double(verticalScrollBar()->value()) / pitch();
    const QSize room = viewport()->size();
    const double across = (room.width() - 2 * gap) / paper_.pageSize().width();
    const double down = (room.height() - 2 * gap) / paper_.pageSize().height();
    const double fitted = zoom_ == wholePage ? std::min(across, down) : across;
    // Pixels to a point: 100 percent on a screen of 96 dots per inch gives 96 / 72, or 1.33. The
    // lower limit keeps the scale positive when the window is narrower than the gaps.
    scale_ = std::max(zoom_ > 0 ? zoom_ / 100.0 * logicalDpiX() / pointsPerInch : fitted, smallestScale);

    // The last page can always be brought to the top.
    const int lastTop = (paper_.pageCount() - 1) * pitch();
    verticalScrollBar()->setRange(0, lastTop + std::max(0, pitch() + gap - room.height()));
    verticalScrollBar()->setPageStep(std::min(room.height(), pitch()));
    verticalScrollBar()->setSingleStep(scrollStep);
    verticalScrollBar()->setValue(qRound(place * pitch()));
    horizontalScrollBar()->setRange(0, std::max(0, pagePixels().width() + 2 * gap - room.width()));
    horizontalScrollBar()->setPageStep(room.width());
    horizontalScrollBar()->setSingleStep(scrollStep);
    viewport()->update();
}

void PageView::resizeEvent(QResizeEvent*) {
    fit();
}

void PageView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)
        showPage(event->key() == Qt::Key_Home ? 0 : paper_.pageCount());
    else
        QAbstractScrollArea::keyPressEvent(event);
}

void PageView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), QColor(desk));
    const int top = verticalScrollBar()->value();
    // Centred while there is room, otherwise a gap from the edge and moved by the horizontal bar.
    const int left = std::max(gap, (viewport()->width() - pagePixels().width()) / 2) - horizontalScrollBar()->value();
    for (int page = top / pitch(); page < paper_.pageCount() && page * pitch() < top + viewport()->height(); ++page) {
        const QRect sheet(QPoint(left, gap + page * pitch() - top), pagePixels());
        painter.fillRect(sheet.translated(2, 2), QColor(shadow));
        painter.fillRect(sheet, Qt::white);
        painter.save();
        painter.translate(sheet.topLeft());
        painter.scale(scale_, scale_);
        paper_.paint(painter, page);
        painter.restore();
    }
}

} // namespace ordavo::print

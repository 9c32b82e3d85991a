/*
 * Paints a letter the first time it is needed, trims it to its ink and keeps it by its character
 * code, so that `write` only has to hand out pictures and advance. Callers have to ask `canWrite`
 * first, since `write` does not check the text itself.
 */
#include "cartavel/mapwnd/objects/letter_stamps.h"

#include "cartavel/mapwnd/labels/label_painters.h"

#include <QPainter>

#include <algorithm>

namespace cartavel {
namespace {

/// Around the pixels that are not transparent.
QRect inkedArea(const QImage& picture) {
    QRect area;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(picture.pixel(x, y)) != 0)
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

} // namespace

LetterStamps::LetterStamps(std::shared_ptr<const CLabelPath> style, const QFont& font)
    : style_(std::move(style)), font_(font), lineHeight_(QFontMetrics(font).height()) {}

LetterStamps::~LetterStamps() = default;

bool LetterStamps::canWrite(const QString& text) {
    // Row 0 holds the codes 0 to 255, which is what lets `cell()` alone index the 256 stamps.
    return std::ranges::all_of(text, [](QChar letter) { return letter.row() == 0 && letter.isPrint(); });
}

LetterStamps::Stamp LetterStamps::stampOf(QChar letter) const {
    const QFontMetrics metrics(font_);
    const int advance = metrics.horizontalAdvance(letter);
    const QPoint half(advance / 2, metrics.height() / 2);
    constexpr int shadowReach = 4;
    const int reach = metrics.height() + shadowReach;
    const QPoint centre(reach, reach);

    QImage picture(2 * reach, 2 * reach, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    style_->Paint(painter, letter, centre);
    painter.end();
    const QRect inked = inkedArea(picture);
    // The offset leads from the upper left corner of the letter's cell to its ink. With advance 10
    // and height 20, the centre is (24, 24) and half is (5, 10), so ink from (20, 17) gets offset
    // (1, 3).
    return {inked.isEmpty() ? QImage() : picture.copy(inked), inked.topLeft() - centre + half, advance};
}

QRect LetterStamps::write(const std::function<void(QPoint, const QImage&)>& stamp, const QString& text,
                          QPoint topLeft) {
    QPoint at = topLeft;
    for (const QChar letter : text) {
        Stamp& stamped = stamps_[letter.cell()];
        if (stamped.advance < 0)
            stamped = stampOf(letter);
        // A letter without ink, such as a space, is handed over with a null picture, and still
        // advances.
        stamp(at + stamped.offset, stamped.picture);
        at.rx() += stamped.advance;
    }
    return {topLeft, QSize(at.x() - topLeft.x(), lineHeight_)};
}

} // namespace cartavel

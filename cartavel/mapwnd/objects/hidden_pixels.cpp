/*
 * Keeps one bit per pixel, 64 to a word, to find out which rows of a picture still show once the
 * pictures painted after it cover it. PictureMask turns a picture into its two sets of bits once,
 * and HiddenPixels gathers the opaque bits of many pictures over one band. After `reset`, the
 * pictures must come from the last painted back to the first, because `paint` both asks and adds,
 * while `shownRows` only asks.
 */
#include "cartavel/mapwnd/objects/hidden_pixels.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr int wordBits = 64;

/// With one word more than the columns need, so that 64 bits may be read from any column.
int wordsFor(int columns) {
    // 100 columns need 2 words, and the spare one makes 3.
    return (columns + wordBits - 1) / wordBits + 1;
}

/// The 64 bits from column `first` on. Inlined, for it runs for each row of thousands of pictures.
[[gnu::always_inline]] inline std::uint64_t bitsFrom(const std::uint64_t* row, int first) {
    const int word = first / wordBits;
    const int shift = first % wordBits;
    // Shift 0 is a case of its own, since shifting a 64-bit value by 64 is undefined.
    return shift == 0 ? row[word] : (row[word] >> shift) | (row[word + 1] << (wordBits - shift));
}

/// The lowest `count` bits, of at most 64.
std::uint64_t lowest(int count) {
    // A count of 6 gives 0x3F; 64 is answered apart because that shift would be undefined too.
    return count >= wordBits ? ~std::uint64_t() : (std::uint64_t(1) << count) - 1;
}

} // namespace

PictureMask::PictureMask(const QImage& picture)
    : size_(picture.size()), words_(wordsFor(picture.width())), inked_(std::size_t(picture.height()) * words_),
      opaque_(inked_.size()) {
    // Stays null for a picture without an alpha channel, whose pixels all count as alpha 255 below
    // and set both masks.
    const QImage pixels =
        picture.hasAlphaChannel() ? picture.convertToFormat(QImage::Format_ARGB32_Premultiplied) : QImage();
    for (int y = 0; y < size_.height(); ++y) {
        const auto* line = pixels.isNull() ? nullptr : reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < size_.width(); ++x) {
            const int alpha = line ? qAlpha(line[x]) : 255;
            const std::uint64_t bit = std::uint64_t(1) << (x % wordBits);
            const std::size_t word = std::size_t(y) * words_ + x / wordBits;
            if (alpha != 0)
                inked_[word] |= bit;
            if (alpha == 255)
                opaque_[word] |= bit;
        }
    }
}

void HiddenPixels::reset(QRect band) {
    band_ = band;
    words_ = wordsFor(band.width());
    hidden_.assign(std::size_t(std::max(band.height(), 0)) * words_, 0);
}

QRect HiddenPixels::inBand(QPoint topLeft, QSize size) const {
    return QRect(topLeft, size) & band_;
}

std::pair<int, int> HiddenPixels::shownRows(QPoint topLeft, QSize size) const {
    const QRect area = inBand(topLeft, size);
    const auto isShown = [&](int y) {
        for (int x = area.left(); x <= area.right(); x += wordBits) {
            // Bits to the right of the area are masked off: with 70 columns, the second step looks
            // at 6 bits only.
            if ((lowest(area.right() + 1 - x) & ~bitsFrom(row(y), x - band_.left())) != 0)
                return true;
        }
        return false;
    };
    int first = area.top();
    while (first <= area.bottom() && !isShown(first))
        ++first;
    if (first > area.bottom())
        return {0, -1};
    int last = area.bottom();
    // This needs no bound, for it stops at `first` at the latest, which is known to be shown.
    while (!isShown(last))
        --last;
    return {first - topLeft.y(), last - topLeft.y()};
}

std::pair<int, int> HiddenPixels::paint(QPoint topLeft, const PictureMask& mask) {
    const QRect area = inBand(topLeft, mask.size());
    // The range starts out crossed, so `first <= last` holds at the end only if some row had a
    // pixel to show.
    int first = area.bottom() + 1;
    int last = area.top() - 1;
    // A column of words at a time, for the words and shifts stay the same down it.
    for (int x = area.left(); x <= area.right(); x += wordBits) {
        const std::uint64_t columns = lowest(area.right() + 1 - x);
        const int column = x - band_.left();
        const int word = column / wordBits;
        const int shift = column % wordBits;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            std::uint64_t* hidden = row(y);
            const std::uint64_t inked = bitsFrom(mask.inked(y - topLeft.y()), x - topLeft.x()) & columns;
            // Asked before this picture's own opaque bits go in, or it would count as hidden by
            // itself.
            if ((inked & ~bitsFrom(hidden, column)) != 0) {
                first = std::min(first, y);
                last = std::max(last, y);
            }
            const std::uint64_t opaque = bitsFrom(mask.opaque(y - topLeft.y()), x - topLeft.x()) & columns;
            // From column 70 the shift is 6: the lower 58 bits land in word 1 and the upper 6 in
            // word 2.
            hidden[word] |= opaque << shift;
            if (shift != 0)
                hidden[word + 1] |= opaque >> (wordBits - shift);
        }
    }
    return first <= last ? std::pair(first - topLeft.y(), last - topLeft.y()) : std::pair(0, -1);
}

} // namespace cartavel

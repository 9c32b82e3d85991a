#include "cartavel/mapwnd/render/banded_painting.h"

#include <QImage>
#include <QPaintEngine>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace cartavel {
namespace {

/// Fewer rows than this are not worth a band.
constexpr int leastBandHeight = 64;

/// The image that the painter paints directly into, if it may be cut into bands.
QImage* bandableImage(const QPainter& painter) {
    QPaintDevice* device = painter.device();
    if (device == nullptr || device->devType() != QInternal::Image ||
        painter.paintEngine()->type() != QPaintEngine::Raster)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const bool isPlain = image->devicePixelRatio() == 1 && !painter.hasClipping() &&
                         painter.combinedTransform().type() == QTransform::TxNone &&
                         painter.compositionMode() == QPainter::CompositionMode_SourceOver;
    return isPlain ? image : nullptr;
}

/// A painter on `image` in the state of `painter`.
void takeState(QPainter& band, const QPainter& painter) {
    band.setRenderHints(painter.renderHints());
    band.setTransform(painter.combinedTransform());
    band.setPen(ownPen(painter.pen()));
    band.setBrush(painter.brush());
    band.setOpacity(painter.opacity());
    band.setBrushOrigin(painter.brushOrigin());
}

/// The pixels of an image, which every band's painter shares. Taken once, on the caller's thread, for asking a shared
/// image for them detaches it.
struct Pixels {
    uchar* bits;
    QSize size;
    qsizetype bytesPerLine;
    QImage::Format format;

    QImage image() const { return {bits, size.width(), size.height(), bytesPerLine, format}; }
    uchar* row(int row) const { return bits + row * bytesPerLine; }
};

/// How many threads may paint the image of `painter` in bands; 1 where it is to be painted in one go.
int bandThreadsFor(const PaintingTeam& team, const QPainter& painter) {
    const QImage* image = bandableImage(painter);
    return image ? std::min(team.threads(), image->height() / leastBandHeight) : 1;
}

Pixels pixelsOf(const QPainter& painter) {
    QImage* image = bandableImage(painter);
    return {image->bits(), image->size(), image->bytesPerLine(), image->format()};
}

/// Runs `paintBand` for every band, on `threads` threads of the team, `taker` being the thread's, and waits for all of
/// them.
void forEachBand(PaintingTeam& team, const Pixels& pixels, int threads, int bandsEachThread,
                 const std::function<void(const Pixels&, PaintingBand, int taker)>& paintBand) {
    const int height = pixels.size.height();
    const int bands = std::max(threads, std::min(threads * bandsEachThread, height / leastBandHeight));
    team.run(bands, threads, [&](int band, int taker) {
        paintBand(pixels, {band * height / bands, (band + 1) * height / bands}, taker);
    });
}

/// The copies of a picture that one pass of unclipped bands paints on, one for each thread, given back to be kept once
/// it ends.
class PassCopies {
public:
    PassCopies(PictureCopies& copies, std::size_t bytes, int threads)
        : copies_(copies), bytes_(bytes), bits_(copies.take(bytes, threads)) {}
    ~PassCopies() { copies_.keep(bytes_, std::move(bits_)); }
    PassCopies(const PassCopies&) = delete;
    PassCopies& operator=(const PassCopies&) = delete;

    int count() const { return int(bits_.size()); }
    /// That of the thread that is `taker` of the team's work, which no other thread paints on while the pass lasts.
    uchar* of(int taker) const { return bits_.at(std::size_t(taker)).get(); }

private:
    PictureCopies& copies_;
    std::size_t bytes_;
    std::vector<PictureCopy> bits_;
};

void copyRows(const uchar* from, uchar* to, const Pixels& pixels, PaintingBand band) {
    std::memcpy(to, from, size_t(pixels.bytesPerLine) * (band.bottom - band.top));
}

} // namespace

QPen ownPen(const QPen& pen) {
    QPen own(pen.brush(), pen.widthF(), pen.style(), pen.capStyle(), pen.joinStyle());
    own.setCosmetic(pen.isCosmetic());
    own.setMiterLimit(pen.miterLimit());
    own.setDashOffset(pen.dashOffset());
    if (pen.style() == Qt::CustomDashLine)
        own.setDashPattern(pen.dashPattern());
    return own;
}

void drawPolylineInBand(QPainter& painter, std::span<const QPointF> line, PaintingBand band) {
    const auto count = qsizetype(line.size());
    const QPen& pen = painter.pen();
    const bool mitred = pen.joinStyle() == Qt::MiterJoin || pen.joinStyle() == Qt::SvgMiterJoin;
    // Beyond a segment's own rows: the pen's half width, its caps and joins, and the smoothed edge.
    const double reach = pen.widthF() * (mitred ? std::max(1.0, pen.miterLimit()) : 1.0) + 2;
    // Where the outline is wider than this, the painter first cuts it down to this size, somewhat otherwise for a part.
    constexpr double widestOutline = 32'000;
    const bool wholeOnly = count < 2 || std::ranges::any_of(line, [&](QPointF point) {
                               return std::max(std::abs(point.x()), std::abs(point.y())) + reach > widestOutline;
                           });
    if (wholeOnly) {
        painter.drawPolyline(line.data(), int(count));
        return;
    }
    const auto touches = [&](qsizetype segment) {
        const double from = line[segment].y();
        const double to = line[segment + 1].y();
        return band.touches(std::min(from, to), std::max(from, to), reach);
    };
    qsizetype first = 0;
    while (first < count - 1 && !touches(first))
        ++first;
    if (first == count - 1)
        return;
    qsizetype last = count - 2;
    while (!touches(last))
        --last;
    // A dashed line's dashes run on from where its stroke starts.
    if (pen.style() != Qt::SolidLine)
        first = 0;
    painter.drawPolyline(line.data() + first, int(last - first + 2));
}

void wakeBandPainters(PaintingTeam& team, const QPainter& painter) {
    if (const int threads = bandThreadsFor(team, painter); threads > 1)
        team.expect(threads);
}

void paintInBands(PaintingTeam& team, QPainter& painter, const std::function<void(QPainter&)>& draw) {
    paintInBands(team, painter, [&](QPainter& band, PaintingBand) { draw(band); });
}

void paintInBands(PaintingTeam& team, QPainter& painter, const std::function<void(QPainter&, PaintingBand)>& draw,
                  int bandsEachThread) {
    // A painter on a smaller image, or with other rows, would stroke and dash the lines that cross its edges a little
    // otherwise: each band's painter has the whole image.
    const int threads = bandThreadsFor(team, painter);
    if (threads <= 1) {
        draw(painter, {});
        return;
    }
    forEachBand(team, pixelsOf(painter), threads, bandsEachThread, [&](const Pixels& pixels, PaintingBand band, int) {
        QImage whole = pixels.image();
        QPainter bandPainter(&whole);
        bandPainter.setClipRect(QRect(0, band.top, pixels.size.width(), band.bottom - band.top));
        takeState(bandPainter, painter);
        draw(bandPainter, band);
    });
}

void paintInUnclippedBands(PaintingTeam& team, QPainter& painter,
                           const std::function<void(QPainter&, PaintingBand)>& draw, int bandsEachThread) {
    const int threads = bandThreadsFor(team, painter);
    if (threads <= 1) {
        draw(painter, {});
        return;
    }
    const Pixels pixels = pixelsOf(painter);
    // Where memory runs short, in as many bands as there are copies, and in one go, which needs none, without two.
    const PassCopies copies(team.pictureCopies(), std::size_t(pixels.bytesPerLine) * std::size_t(pixels.size.height()),
                            threads);
    if (copies.count() <= 1) {
        draw(painter, {});
        return;
    }
    forEachBand(team, pixels, copies.count(), bandsEachThread, [&](const Pixels& pixels, PaintingBand band, int taker) {
        uchar* const bits = copies.of(taker);
        QImage copy(bits, pixels.size.width(), pixels.size.height(), pixels.bytesPerLine, pixels.format);
        uchar* copied = bits + band.top * pixels.bytesPerLine;
        copyRows(pixels.row(band.top), copied, pixels, band);
        {
            QPainter bandPainter(&copy);
            takeState(bandPainter, painter);
            draw(bandPainter, band);
        }
        copyRows(copied, pixels.row(band.top), pixels, band);
    });
}

} // namespace cartavel

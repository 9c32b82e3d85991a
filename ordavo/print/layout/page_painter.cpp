/*
 * Paints a page in two passes, the fills of all bands before any words, so that no band's
 * background covers a neighbour's text. Words that their face covers are gathered into one glyph
 * run per font; the rest are left to Qt's own text drawing.
 */
#include "ordavo/print/layout/page_painter.h"

#include <QGlyphRun>
#include <QPainter>

namespace ordavo::print {
namespace {

/// Glyphs are placed in tenths of a point, since PDF takes only whole font sizes.
constexpr double glyphUnits = 10;

struct Glyphs {
    QList<quint32> indexes;
    QList<QPointF> positions;

    void add(const Band::Words& words, QPointF at, const Typefaces::Face& face) {
        for (const QChar character : words.text) {
            const Typefaces::Glyph glyph = face.glyph(character);
            indexes.append(glyph.index);
            // The position advances in points and is scaled only when stored, so 72 points become
            // 720 units.
            positions.append(at * glyphUnits);
            at.rx() += glyph.advance * words.font.size;
        }
    }
};

// The raw font comes by value, so resizing it leaves the face's own as it was.
void paintGlyphs(QPainter& painter, const Glyphs& glyphs, const Font& font, QRawFont raw) {
    // A 9.5 point font is set at 95 pixels, which the painter's scale of a tenth brings back to
    // size.
    raw.setPixelSize(std::floor(font.size * glyphUnits));
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs.indexes);
    run.setPositions(glyphs.positions);
    painter.save();
    painter.scale(1 / glyphUnits, 1 / glyphUnits);
    painter.setPen(QColor(font.color));
    painter.drawGlyphRun({}, run);
    painter.restore();
}

void paintShaped(QPainter& painter, const Band::Words& words, QPointF at, const Typefaces::Face& face) {
    painter.save();
    // The origin moves to the start of the baseline first, so scaling from the design size leaves
    // that point in place.
    painter.translate(at);
    painter.scale(words.font.size / Typefaces::designSize, words.font.size / Typefaces::designSize);
    painter.setFont(face.font);
    painter.setPen(QColor(words.font.color));
    painter.drawText(QPointF(), words.text);
    painter.restore();
}

} // namespace

void paintPage(QPainter& painter, const Page& page, const Typefaces& faces) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (const auto& [band, y] : page) {
        for (const Band::Fill& fill : band->fills)
            painter.fillRect(fill.area.translated(0, y), QColor(fill.color));
    }
    std::map<Font, Glyphs> byFont;
    for (const auto& [band, y] : page) {
        for (const Band::Words& words : band->words) {
            const Typefaces::Face& face = faces.face(words.font);
            const QPointF at(words.x, y + words.baseline);
            if (face.covers(words.text))
                byFont[words.font].add(words, at, face);
            else
                paintShaped(painter, words, at, face);
        }
    }
    for (const auto& [font, glyphs] : byFont)
        paintGlyphs(painter, glyphs, font, faces.face(font).raw);
}

} // namespace ordavo::print

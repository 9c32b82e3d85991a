/*
 * Loads up to eight faces on first use and adds up glyph advances to measure text. Advances are
 * kept for size 1 and multiplied by the font's size, so one face serves every size.
 */
#include "ordavo/print/layout/typefaces.h"

#include <QFontMetricsF>

namespace ordavo::print {
namespace {

Typefaces::Face loadFace(const Font& wanted) {
    Typefaces::Face face;
    face.font.setFamilies(wanted.serif ? QStringList{"Liberation Serif", "Times New Roman", "DejaVu Sans"}
                                       : QStringList{"Liberation Sans", "Arial", "DejaVu Sans"});
    face.font.setPixelSize(int(Typefaces::designSize));
    face.font.setBold(wanted.bold);
    face.font.setItalic(wanted.italic);
    // Widths are sums of single advances, which kerning between pairs would upset.
    face.font.setKerning(false);
    face.font.setHintingPreference(QFont::PreferNoHinting);
    face.raw = QRawFont::fromFont(face.font);
    // Control characters keep index 0, and so does everything if the raw font is invalid; such
    // text is measured by shaping.
    for (char16_t code = ' '; face.raw.isValid() && code < face.latin.size(); ++code) {
        const auto indexes = face.raw.glyphIndexesForString(QChar(code));
        const double advance = face.raw.advancesForGlyphIndexes(indexes, QRawFont::UseDesignMetrics).value(0).x();
        face.latin[code] = {indexes.value(0), float(advance / Typefaces::designSize)};
    }
    return face;
}

} // namespace

bool Typefaces::Face::covers(QStringView text) const {
    return std::ranges::all_of(text, [&](QChar character) { return glyph(character).index != 0; });
}

const Typefaces::Face& Typefaces::face(const Font& font) const {
    // The three flags form an index from 0 to 7: serif and bold without italic give 4 + 2 = 6.
    auto& face = faces_[font.serif << 2 | font.bold << 1 | int(font.italic)];
    if (!face)
        face = loadFace(font);
    return *face;
}

double Typefaces::width(QStringView text, const Font& font) const {
    const Face& measured = face(font);
    double width = 0;
    for (const QChar character : text) {
        const Glyph glyph = measured.glyph(character);
        // One uncovered character has the whole text shaped, and the sum so far is dropped.
        if (glyph.index == 0)
            return QFontMetricsF(measured.font).horizontalAdvance(text.toString()) / designSize * font.size;
        width += glyph.advance;
    }
    return width * font.size;
}

} // namespace ordavo::print

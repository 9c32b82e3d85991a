#include "cartavel/mapwnd/render/map_fonts.h"

namespace cartavel {
namespace {

QFont makeFont(const QStringList& families, QFont::StyleHint hint, int pixels, QFont::Weight weight) {
    QFont font(families);
    // Coloured fringes would show in saved pictures and on outlined text.
    font.setStyleHint(hint, QFont::NoSubpixelAntialias);
    font.setPixelSize(std::max(pixels, 1));
    font.setWeight(weight);
    return font;
}

} // namespace

QFont sansFont(int pixels, QFont::Weight weight) {
    return makeFont({"Liberation Sans", "Verdana", "Tahoma"}, QFont::SansSerif, pixels, weight);
}

QFont labelFont(int pixels) {
    // A narrow face leaves more of the map to be seen.
    return makeFont({"Liberation Sans Narrow", "Liberation Sans", "Verdana"}, QFont::SansSerif, pixels, QFont::Bold);
}

QFont shieldFont(float shieldScale) {
    // The face is narrow, so it takes this size to fill a shield.
    constexpr float fullSize = 13;
    return sansFont(qRound(shieldScale * fullSize), QFont::Bold);
}

QFont titleFont() {
    constexpr int pixels = 30;
    QFont font = makeFont({"Liberation Serif", "Times New Roman"}, QFont::Serif, pixels, QFont::Bold);
    font.setItalic(true);
    return font;
}

QFont captionFont() {
    constexpr int pixels = 12;
    return sansFont(pixels);
}

} // namespace cartavel

#pragma once

#include <QRgb>

namespace cartavel {

/// A container's colour: 0x00BBGGRR, with an alpha in the top byte if it likes.
using OleColour = quint32;

inline constexpr QRgb opaque = 0xFF000000;

/// The stored alpha stays in the top byte.
constexpr OleColour colourOut(QRgb colour) {
    return qRgba(qBlue(colour), qGreen(colour), qRed(colour), qAlpha(colour));
}

/// `alpha` is for a colour that brings none.
constexpr QRgb colourIn(OleColour colour, QRgb alpha = opaque) {
    return colourOut(colour) | (colour & opaque ? 0 : alpha);
}

} // namespace cartavel

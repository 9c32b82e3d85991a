/*
 * Measures placed objects in pixels by the kind of look they hold, and loads pictures with one
 * colour made transparent.
 */
#include "cartavel/mapwnd/objects/placed_object.h"

#include <algorithm>

namespace cartavel {

QSizeF CMapPointObject::size(float metersPerPixel) const {
    const auto square = [](double side) { return QSizeF(side, side); };
    if (const auto* marks = std::get_if<MarksLook>(&look))
        return square(std::max(marks->inner.size, marks->outer.size));
    if (const auto* circle = std::get_if<CircleLook>(&look))
        return square(2 * circle->radiusInPixels(metersPerPixel));
    if (const auto* text = std::get_if<TextLook>(&look))
        return square(std::max(text->lettering.height, text->OutLineThickness));
    return std::get<QImage>(look).size();
}

QImage loadKeyedPicture(const QString& path, QRgb key) {
    QImage picture = QImage(path).convertToFormat(QImage::Format_ARGB32);
    auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
    // ARGB32 takes four bytes a pixel, so rows have no padding and one run covers them all; a
    // picture that failed to load gives an empty run.
    std::replace(pixels, pixels + qsizetype(picture.width()) * picture.height(), key, QRgb(0));
    return picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace cartavel

#pragma once

#include "ordavo/print/markup/look.h"

#include <QFont>
#include <QRawFont>

#include <array>

namespace ordavo::print {

using look::Font;

/// Measures texts in the fonts' own design units, so that lines break alike on every screen and printer.
class Typefaces {
public:
    /// The pixel size at which a face is measured, large enough for rounding not to matter.
    static constexpr double designSize = 1000;

    struct Glyph {
        quint32 index = 0; ///< 0 when the text must be shaped, or needs another font.
        float advance = 0; ///< At size 1.
    };

    struct Face {
        QFont font;
        QRawFont raw;
        std::array<Glyph, 256> latin;

        Glyph glyph(QChar character) const {
            return character.unicode() < latin.size() ? latin[character.unicode()] : Glyph();
        }
        /// Whether the text can be set glyph by glyph, which is many times quicker than shaping it.
        bool covers(QStringView text) const;
    };

    const Face& face(const Font& font) const;
    double width(QStringView text, const Font& font) const;

private:
    mutable std::array<std::optional<Face>, 8> faces_;
};

} // namespace ordavo::print

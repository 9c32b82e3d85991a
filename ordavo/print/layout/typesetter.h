#pragma once

#include "ordavo/print/layout/band.h"

namespace ordavo::print {

struct Run {
    QString text;
    Font font;
};
using Runs = std::vector<Run>;

Runs runsOf(const Text& text, const Font& font, const Scope& scope);
bool isBlank(const Runs& runs);

/// "8.5 serif bold": a type as a value names it.
QString typeName(const Font& font);
/// Reads a type's name; what it leaves out is the plain sans-serif type.
Font typeNamed(const QString& name);

/// The room that a text is set in.
struct Frame {
    double left = 0, right = 0;
    Align align = Align::Left;
    double top = 0;
};

/// Breaks texts into lines and puts them on bands.
class Typesetter {
public:
    explicit Typesetter(const Typefaces& faces) : faces_(faces) {}

    static double lineHeight(const Font& font) { return font.size * 1.25; }
    double width(QStringView text, const Font& font) const { return faces_.width(text, font); }

    /// One band for each line. A word longer than the line is broken, so nothing is ever cut off.
    Bands lines(const Runs& runs, const Frame& frame) const;
    /// Sets all lines on one band; gives the lower edge of the last.
    double place(Band& band, const Runs& runs, const Frame& frame) const;
    double place(Band& band, const QString& text, const Font& font, const Frame& frame) const;
    /// Sets the runs on one line, as `fitted` gives them, on the baseline of their own type; gives its lower edge.
    double placeOnOneLine(Band& band, const Runs& runs, const Frame& frame) const;

    double width(const Runs& runs) const;
    /// The runs within `room` on one line: their type shrinks down to `look::leastFittedSize`, then `elided`.
    Runs fitted(Runs runs, double room) const;
    /// The longest beginning of the runs that fits within `room` on one line with "…" after it.
    Runs elided(Runs runs, double room) const;

private:
    const Typefaces& faces_;
};

} // namespace ordavo::print

/*
 * Gives the sizes, colours and gaps of the house style as constants and small functions without
 * state. A text's role and the letter flag choose its Font, a span's bold and italic are then
 * added to it, and the paragraph's role and marker decide the gap above. The same input therefore
 * looks the same wherever it is asked for.
 */
#pragma once

#include "ordavo/print/markup/markup.h"

#include <QRgb>
#include <QSizeF>

/// The house style, which pages and word-processor documents share. Lengths are in points.
namespace ordavo::print::look {

constexpr QRgb ink = 0xff000000;
constexpr QRgb accent = 0xff1f3a5f;
constexpr QRgb muted = 0xff505a66;
constexpr QRgb faint = 0xffc3cad3;
constexpr QRgb tint = 0xffe8edf3;
constexpr QRgb stripe = 0xfff6f8fa;

constexpr double hairline = 0.4;
constexpr double ruleWidth = 0.8;
constexpr double indentStep = 20;
constexpr double cellPadding = 4;
constexpr double roomToSign = 26;
constexpr double answerLine = 19;
constexpr double answerIndent = 23.5;
constexpr double tableSize = 8.5;
/// The smallest type to which a text that is kept on one line shrinks before it is cut short.
constexpr float leastFittedSize = 6;

struct Font {
    float size = 0;
    bool serif = false;
    bool bold = false;
    bool italic = false;
    QRgb color = ink;

    // Compares member by member, size first, and brings == with it. The float makes this a partial
    // order.
    friend auto operator<=>(const Font&, const Font&) = default;
};

inline QSizeF paper(bool landscape) {
    return landscape ? QSizeF(792, 612) : QSizeF(612, 792);
}

inline double sideMargin(const Markup& markup) {
    return markup.letter ? 72 : 45;
}
constexpr double topMargin = 42;
constexpr double bottomMargin = 34;

// Serif follows the letter flag in every role. Labels and headings are sized from the body, so a
// Heading is 12.5 points in a letter and 11 elsewhere.
inline Font font(Role role, bool letter) {
    const float body = letter ? 11 : 9.5;
    switch (role) {
    case Role::Small: return {letter ? 8.5f : 7.5f, letter, false, false, muted};
    case Role::Label: return {body - 1, letter, false, false, muted};
    case Role::Large: return {14, letter, true, false, accent};
    case Role::Title: return {22, letter, true, false, accent};
    case Role::Heading: return {body + 1.5f, letter, true, false, accent};
    case Role::Subheading: return {body, letter, true};
    case Role::Body: break;
    }
    return {body, letter};
}

// Only adds weight and slant: a plain span within a heading stays bold.
inline Font styled(Font font, const Span& span) {
    font.bold |= span.bold;
    font.italic |= span.italic;
    return font;
}

inline bool isHeading(Role role) {
    return role == Role::Heading || role == Role::Subheading;
}

inline double spaceBefore(const Paragraph& paragraph) {
    // Title and Large are no headings here and get the ordinary 8.
    if (isHeading(paragraph.role))
        return paragraph.role == Role::Heading ? 15 : 10;
    return paragraph.role == Role::Small || !paragraph.marker.isEmpty() ? 4 : 8;
}
constexpr double spaceBeforeGrid = 7;
constexpr double spaceBeforeTable = 8;

} // namespace ordavo::print::look

/*
 * Draws route shields and tells how much room each takes. Both depend on the label's kind: the two
 * outlined shields have a fixed size, while the boxes and plain text grow with the text. Shapes
 * are given in units about the shield's centre and multiplied by the scale, whereas text widths
 * come from the scaled font and are already in pixels.
 */
#include "cartavel/mapwnd/labels/shield_art.h"

#include "cartavel/mapwnd/render/map_fonts.h"

#include <QPainter>

#include <span>

namespace cartavel {
namespace {

// The outlines are drawn on a grid about 30 wide and 25 high; everything else here is in units of the shield scale.
constexpr QPoint interstateBand[] = {{2, 0},  {1, 6},  {30, 6}, {29, 0}, {27, 2}, {22, 3},
                                     {17, 2}, {15, 0}, {13, 2}, {8, 3},  {5, 2}};
constexpr QPoint interstateBody[] = {{1, 6},   {0, 14},  {2, 21},  {5, 23},  {13, 24}, {15, 26},
                                     {17, 24}, {25, 23}, {28, 21}, {31, 14}, {30, 6}};
constexpr QPoint usRouteOutline[] = {{4, 0},   {0, 4},   {2, 6},   {1, 10},  {0, 14},  {2, 18},  {5, 20}, {13, 23},
                                     {15, 25}, {17, 23}, {25, 20}, {28, 18}, {30, 14}, {29, 10}, {28, 6}, {30, 4},
                                     {26, 0},  {24, 2},  {21, 3},  {17, 2},  {15, 0},  {13, 2},  {9, 3},  {6, 2}};
// Half of the 30 wide grid after shrinking by 0.9, so that x = 15 falls on the centre.
constexpr QPointF interstateOrigin(-13.5, -13.5);
constexpr double interstateShrink = 0.9;
constexpr QPointF usRouteOrigin(-15, -13);
constexpr double boxHeight = 15;
constexpr double narrowBoxPadding = 4;
constexpr double wideBoxPadding = 8;

// Footprints are wider than what is drawn, which keeps other things at a distance: this one spans
// 34 units, the outline about 28.
constexpr QRectF interstateFootprint(-17, -14, 34, 29);
constexpr QRectF usRouteFootprint(-22, -17, 44, 34);
/// The text's width comes on top of these two.
constexpr QRectF narrowBoxFootprint(-12, -16, 24, 38);
constexpr QRectF wideBoxFootprint(-10, -12, 20, 36);

// The origin must come already scaled, because only the corners are multiplied here. At scale 2 an
// interstate's x = 15 lands on -27 + 15 * 1.8 = 0.
void drawOutline(QPainter& painter, std::span<const QPoint> outline, QPointF origin, double scale, QColor fill) {
    QPolygonF corners;
    for (const QPoint corner : outline)
        corners << origin + QPointF(corner) * scale;
    painter.setBrush(fill);
    painter.drawPolygon(corners);
}

/// On whole pixels, so that its edges are crisp.
void drawBox(QPainter& painter, double width, double height) {
    // Half pixels put the one pixel pen squarely on a row or column. Widths 20 and 21 both give
    // 10.5 on either side.
    const QPointF corner(std::floor(width / 2) + 0.5, std::floor(height / 2) + 0.5);
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(-corner, corner));
}

// A shield shows the number alone; only a label without one spells out its whole text.
QString shownText(const RoadLabel& label) {
    return label.kind == ShieldKind::none ? label.text : QString::number(label.number);
}

} // namespace

ShieldArt::ShieldArt(float scale)
    : scale_(scale), font_(shieldFont(scale)), metrics_(font_), capHeight_(metrics_.capHeight()) {}

double ShieldArt::textWidth(const RoadLabel& label) const {
    return metrics_.horizontalAdvance(shownText(label));
}

QRect ShieldArt::footprint(const RoadLabel& label, QPoint centre) const {
    const auto placed = [&](QRectF box, double extraWidth = 0) {
        // Only the box is scaled. At scale 1 a state route with 20 pixels of text grows from
        // -12..12 to -22..22.
        const QRectF scaled(box.topLeft() * scale_, box.size() * scale_);
        return scaled.adjusted(-extraWidth / 2, 0, extraWidth / 2, 0).translated(centre).toRect();
    };
    switch (label.kind) {
    case ShieldKind::interstate: return placed(interstateFootprint);
    case ShieldKind::usRoute: return placed(usRouteFootprint);
    case ShieldKind::stateRoute: return placed(narrowBoxFootprint, textWidth(label));
    case ShieldKind::wideBox: return placed(wideBoxFootprint, textWidth(label));
    case ShieldKind::none: break;
    }
    // The font's height is in pixels, so it is divided by the scale that placed multiplies in
    // again.
    const double height = metrics_.height() / scale_;
    return placed({0, -height / 2, 0, height}, textWidth(label));
}

// The caller passes the width in, and the text is centred by it, so it should be what the method
// textWidth gives for the same label. The text colour matters only for a label without a shield.
void ShieldArt::DrawShield(QPainter& painter, const RoadLabel& label, QPoint centre, QRgb textColour,
                           double textWidth) const {
    painter.save();
    painter.translate(centre);
    painter.setPen(QPen(Qt::black, 1));
    QColor ink = Qt::black;
    switch (label.kind) {
    case ShieldKind::interstate:
        drawOutline(painter, interstateBand, interstateOrigin * scale_, interstateShrink * scale_, Qt::red);
        drawOutline(painter, interstateBody, interstateOrigin * scale_, interstateShrink * scale_, Qt::blue);
        ink = Qt::white;
        break;
    case ShieldKind::usRoute: drawOutline(painter, usRouteOutline, usRouteOrigin * scale_, scale_, Qt::white); break;
    case ShieldKind::stateRoute: drawBox(painter, textWidth + narrowBoxPadding * scale_, boxHeight * scale_); break;
    case ShieldKind::wideBox: drawBox(painter, textWidth + wideBoxPadding * scale_, boxHeight * scale_); break;
    case ShieldKind::none: ink = QColor::fromRgba(textColour); break;
    }
    painter.setFont(font_);
    // Set after the shape, whose edges need the black pen.
    painter.setPen(ink);
    // The point is the left end of the baseline; half a capital's height below the centre, it
    // centres the digits vertically.
    painter.drawText(QPointF(-textWidth / 2, capHeight_ / 2), shownText(label));
    painter.restore();
}

} // namespace cartavel

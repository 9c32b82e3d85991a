/*
 * Paints small symbols by number and keeps each one as a picture once it has been asked for.
 * Numbers count from 1 through the table of pictograms and go on through the chains, whose badges
 * are lettered plates. The painting entry point sets the rim pen and the symbol's own brush, and
 * the figure functions start from that state and change it freely, since it is restored
 * afterwards.
 */
#include "cartavel/mapwnd/objects/symbols.h"

#include "cartavel/mapwnd/render/map_fonts.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace cartavel {
namespace {

// Written without alpha, which QColor ignores when made from a QRgb: all of these come out opaque.
constexpr QRgb ink = 0x202020, white = 0xFFFFFF, red = 0xD62C28, green = 0x23913C, blue = 0x1F5FC4, yellow = 0xF8CB1C,
               orange = 0xE8741A, purple = 0x7B3FB0;
constexpr QPointF middle(symbolSize / 2.0, symbolSize / 2.0);
// Half a pixel inside the edge, so that a rim one pixel wide fills whole pixels and is not cut
// off.
constexpr QRectF plateRect(0.5, 0.5, symbolSize - 1, symbolSize - 1);

// The figures are drawn on a grid of 22 x 22.

void fillWithoutRim(QPainter& painter, QRgb colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(colour));
}

/// Leaves the painter ready for a white figure.
void plate(QPainter& painter) {
    painter.drawRoundedRect(plateRect, 4, 4);
    fillWithoutRim(painter, white);
}

/// A tip joined to a round bulb, whose arc starts at that angle and leaves the side towards the tip open.
QPainterPath drop(const QRectF& bulb, QPointF tip, double startAngle) {
    constexpr double sweep = 240;
    QPainterPath path(tip);
    // Angles run anticlockwise from three o'clock. From 150 the arc ends at 390, that is 30, and
    // leaves the top open for a tip above; from -30 it ends at 210 and leaves the bottom open.
    path.arcTo(bulb, startAngle, sweep);
    path.closeSubpath();
    return path;
}

void truck(QPainter& painter) {
    // Only the cab is filled with the table's colour; the brush is white from here on.
    painter.drawPolygon(QPolygonF({{13.5, 7.5}, {18.5, 7.5}, {21.5, 11.5}, {21.5, 15.5}, {13.5, 15.5}}));
    painter.setBrush(QColor(white));
    painter.drawRect(QRectF(0.5, 4.5, 13, 11));
    painter.drawEllipse(QPointF(5, 16.5), 2.2, 2.2);
    painter.drawEllipse(QPointF(17, 16.5), 2.2, 2.2);
    fillWithoutRim(painter, white);
    painter.drawPolygon(QPolygonF({{15.5, 9}, {17.8, 9}, {19.8, 11.8}, {15.5, 11.8}}));
}

void fuelPump(QPainter& painter) {
    // Taken before plate() turns the brush white, so that the pump's window can show the plate's
    // colour again.
    const QBrush ground = painter.brush();
    plate(painter);
    painter.drawRoundedRect(QRectF(5, 4, 8, 13), 1, 1);
    painter.drawRect(4, 16, 10, 2);
    painter.fillRect(QRectF(7, 6, 4, 4), ground);
    painter.setPen(QPen(QColor(white), 1.2));
    painter.drawPolyline(QPolygonF({{13, 11.5}, {15, 11.5}, {15, 15.5}, {17.5, 15.5}, {17.5, 8}, {15, 5}}));
}

void bed(QPainter& painter) {
    plate(painter);
    painter.drawRects(QList<QRect>{{3, 6, 2, 11}, {3, 13, 16, 2}, {17, 13, 2, 4}});
    painter.drawEllipse(QPointF(7.5, 10.3), 1.8, 1.8);
    painter.drawRoundedRect(QRectF(10, 8.5, 9, 3.5), 1.5, 1.5);
}

void storageTank(QPainter& painter) {
    const QBrush ground = painter.brush();
    plate(painter);
    painter.drawPolygon(QPolygonF({{4, 18}, {4, 7}, {11, 3.5}, {18, 7}, {18, 18}}));
    painter.setBrush(ground);
    painter.drawPath(drop(QRectF(8, 10.5, 6, 6), {11, 7}, 150));
}

void flag(QPainter& painter) {
    painter.drawPolygon(QPolygonF({{6, 2}, {20, 7}, {6, 12}}));
    painter.fillRect(4, 1, 2, 20, QColor(ink));
}

void pin(QPainter& painter) {
    painter.drawPath(drop(QRectF(4, 1, 14, 14), {11, 21}, -30));
    fillWithoutRim(painter, white);
    painter.drawEllipse(QPointF(11, 8), 2.6, 2.6);
}

void dot(QPainter& painter) {
    painter.drawEllipse(middle, 7, 7);
}

void square(QPainter& painter) {
    painter.drawRect(QRectF(4.5, 4.5, 13, 13));
}

void diamond(QPainter& painter) {
    painter.drawPolygon(QPolygonF({{11, 2}, {20, 11}, {11, 20}, {2, 11}}));
}

void triangle(QPainter& painter) {
    painter.drawPolygon(QPolygonF({{11, 2}, {20.5, 18.5}, {1.5, 18.5}}));
}

void star(QPainter& painter) {
    constexpr int corners = 10;
    QPolygonF outline;
    for (int corner = 0; corner < corners; ++corner) {
        const double angle = 2 * std::numbers::pi * corner / corners;
        // Even corners are the points, the first straight up. The lower points reach only about
        // 8.5 below the centre against 10.5 above it, so the star is moved down by 0.8 to look
        // centred.
        outline.append(middle + QPointF(0, 0.8) +
                       QPointF(std::sin(angle), -std::cos(angle)) * (corner % 2 ? 4.4 : 10.5));
    }
    painter.drawPolygon(outline);
}

void cross(QPainter& painter) {
    // United into one outline, or the rim would also be drawn across the middle.
    painter.drawPolygon(QPolygonF(QRectF(8.5, 2.5, 5, 17)).united(QRectF(2.5, 8.5, 17, 5)));
}

struct Pictogram {
    void (*paint)(QPainter&);
    QRgb colour;
};

// A symbol's number is its place here plus one: the truck is 1, the last cross 20. Another entry
// would shift the badges of all chains, which follow on from 21.
constexpr Pictogram pictograms[] = {
    {truck, red},     {flag, green},     {flag, red},    {fuelPump, blue},      {bed, green},
    {pin, red},       {pin, green},      {pin, blue},    {storageTank, orange}, {dot, red},
    {dot, green},     {dot, blue},       {dot, yellow},  {square, red},         {square, blue},
    {diamond, green}, {diamond, purple}, {star, yellow}, {triangle, orange},    {cross, red},
};
constexpr int pictogramCount = std::size(pictograms);

/// By chain number, from 1.
constexpr const char* chainLetters[] = {
    "Ex", "Tx", "Am", "Un", "Sh", "Co", "PT", "KM", "Ph", "Ci", "BP", "DS", "Fi", "Ch", "Mo", "Fa", "Sp", "Su", "Ge",
    "Si", "To", "Cs", "AP", "Es", "Hu", "Pe", "Gu", "Ma", "Ir", "NA", "Ju", "Ac", "PC", "TA", "FJ", "Bo", "Be", "Pi",
    "CK", "BB", "Sw", "Wi", "Lo", "AB", "As", "UF", "PN", "SB", "TP", "Io", "Wc", "RG", "GS", "TD", "RR", "Th",
};
static_assert(pictogramCount + std::size(chainLetters) == symbolCount);

void badge(QPainter& painter, int chain) {
    // Steps of the golden angle keep the hues apart; they owe nothing to the chains' own colours.
    constexpr int hueStep = 137, fullCircle = 360, saturation = 215, brightness = 150, letterHeight = 12;
    // Chains 1, 2 and 3 get the hues 137, 274 and 51.
    painter.setBrush(QColor::fromHsv(chain * hueStep % fullCircle, saturation, brightness));
    plate(painter);
    QPainterPath letters;
    letters.addText(0, 0, sansFont(letterHeight, QFont::Bold), chainLetters[chain - 1]);
    constexpr double baseline = 15;
    // Centred across by the letters' real extent, but set on a fixed baseline so that all badges
    // line up.
    painter.drawPath(letters.translated(middle.x() - letters.boundingRect().center().x(), baseline));
}

} // namespace

int symbolOfChain(int chain) {
    // Chain 1 gives 21 and chain 56 gives 76; a number outside the table falls back to the fuel
    // symbol.
    return chain >= 1 && chain <= std::ssize(chainLetters) ? pictogramCount + chain : fuelSymbol;
}

void paintSymbol(QPainter& painter, int number) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(ink), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    if (number > pictogramCount) {
        badge(painter, number - pictogramCount);
    } else {
        painter.setBrush(QColor(pictograms[number - 1].colour));
        pictograms[number - 1].paint(painter);
    }
    painter.restore();
}

const QImage& symbolPicture(int number) {
    // Filled on first demand and never moved, so the returned reference stays good. Copies of a
    // picture share its cacheKey, by which ObjectPainter finds masks, so objects with copies of
    // one symbol can share a mask.
    static std::array<QImage, symbolCount> pictures;
    QImage& picture = pictures[std::size_t(number - 1)];
    if (picture.isNull()) {
        picture = QImage(symbolSize, symbolSize, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds arbitrary pixels until it is filled.
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        paintSymbol(painter, number);
    }
    return picture;
}

} // namespace cartavel

// What lies under the streets.

#include "cartavel/mapwnd/streets/street_layers.h"

#include "cartavel/mapdata/streets/street_cell.h"
#include "cartavel/mapwnd/view/polygon.h"

#include <QPainterPath>

namespace cartavel {
namespace {

/// The `attribute` of an area.
enum AreaLook { filledAndOutlined, filled, outlined };
/// The `kind` of an area whose `extentB` is an index into the fill colours. The three kinds before it are not drawn.
constexpr int colouredKind = 5;
constexpr int firstHiddenKind = 2;

// Only colouredKind reads the large table; other kinds take a colour by class, which wraps round,
// so that class 6 gives entry 2.
QRgb fillOf(const StreetAreaRecord& area) {
    constexpr std::array<QRgb, 4> byClass{0x7F7F7FFF, 0x7F7FFF7F, 0x7FFF7F7F, 0x7FFF7FFF};
    constexpr QRgb brown = 0x80AC8335, green = 0x8000FF00, blue = 0x800000FF, grey = 0x80808080;
    // clang-format off
    constexpr std::array<QRgb, 43> streetAreaFillColours{
        0,     0x80C0C0C0, brown, 0x80DA3287, 0x80FFA5A5, blue,       brown, green,      brown, brown,
        brown, brown,      brown, grey,       green,      grey,       brown, 0x804F2F4F, grey,  grey,
        green, grey,       green, green,      0x808080FF, brown,      brown, blue,       brown, brown,
        brown, brown,      brown, brown,      green,      0x80FF0000, green, brown,      grey,  grey,
        green, blue,       brown};
    // clang-format on
    if (area.kind != colouredKind)
        return byClass[area.areaClass % byClass.size()];
    // An index beyond the table gives 0, which is fully transparent. A negative one does too,
    // since it turns into a huge unsigned number.
    return std::size_t(area.extentB) < streetAreaFillColours.size() ? streetAreaFillColours[area.extentB] : 0;
}

void addAreaLabel(RenderFrame& frame, const StreetAreaRecord& area, const QPolygonF& outline) {
    constexpr float labelledBelow = 7;
    constexpr int priority = 10;
    constexpr int outlinedColour = 4;
    if (area.name == u"*****" || frame.transform.metersPerPixel() >= labelledBelow)
        return;
    // An area without points brings its own label point; for others the label goes to the centroid
    // of the outline as projected, in whole pixels.
    const QPoint centre =
        outline.isEmpty() ? frame.transform.MapToClient(area.labelPoint) : PolygonCentroid(outline.toPolygon());
    const DrawingResources& resources = frame.resources;
    const CLabelFill& style = area.extentB == outlinedColour ? resources.outlinedAreaLabel : resources.streetLabel;
    if (frame.bounds.contains(centre))
        frame.labels.AddFixedLabel(style, {centre.x(), centre.y()}, area.name, priority);
}

// Collects the whole cell before painting any of it, so that fills can be joined by colour and the
// outlines laid over all the cell's fills.
void DrawStreetAreas(RenderFrame& frame, const StreetCell& cell) {
    // Areas of one colour are filled together, so that they do not darken where they overlap.
    std::map<std::pair<bool, QRgb>, QPainterPath> fills;
    QPainterPath outlines;
    QPolygonF pixels;
    for (const StreetAreaRecord& area : cell.areas()) {
        // project answers false for an area without points as well, but such an area must go on to
        // get its label. It leaves pixels empty then, so nothing of the previous area is drawn
        // again.
        if ((area.kind >= firstHiddenKind && area.kind < colouredKind) || area.attribute > outlined ||
            (!frame.project(area.points, pixels) && !area.points.empty()))
            continue;
        if (area.attribute != filled)
            outlines.addPolygon(pixels);
        if (area.attribute != outlined) {
            // False sorts before true, so the areas of colouredKind are painted first and the
            // other kinds over them.
            fills[{area.kind != colouredKind, fillOf(area)}].addPolygon(pixels);
            addAreaLabel(frame, area, pixels);
        }
    }
    for (auto& [fill, path] : fills) {
        // The default odd-even rule would leave a hole where two areas of one colour overlap.
        path.setFillRule(Qt::WindingFill);
        frame.painter.fillPath(path, QColor::fromRgba(fill.second));
    }
    frame.painter.strokePath(outlines, QPen(Qt::black));
}

} // namespace

// Draws nothing away from street level, where RenderMap leaves streetCells empty.
void StreetAreaLayer::render(RenderFrame& frame) const {
    for (const auto& cell : frame.streetCells)
        DrawStreetAreas(frame, *cell);
}

void StreetWaterLayer::render(RenderFrame& frame) const {
    QPainter& painter = frame.painter;
    QPolygonF pixels;
    // Each kind is painted for all cells before the next begins. Going cell by cell instead, the
    // water of one cell could cover an island or a shore line already drawn for its neighbour.
    for (const int kind : {StreetPolygonRecord::water, StreetPolygonRecord::land, StreetPolygonRecord::waterLine}) {
        // An island has the water's edge round it already, and may have been cut at its cell's edge.
        painter.setRenderHint(QPainter::Antialiasing, kind != StreetPolygonRecord::land);
        painter.setPen(kind == StreetPolygonRecord::land ? QPen(Qt::NoPen) : frame.resources.shore);
        painter.setBrush(kind == StreetPolygonRecord::land ? frame.resources.land : frame.resources.water);
        for (const auto& cell : frame.streetCells) {
            for (const StreetPolygonRecord& polygon : cell->polygons()) {
                // pixels is reused for every polygon and is fit to draw only after project has
                // answered true.
                if (polygon.kind != kind || !frame.project(polygon.points, pixels))
                    continue;
                // A water line is open: drawPolygon would join its ends and fill the inside with
                // the water brush.
                if (kind == StreetPolygonRecord::waterLine)
                    painter.drawPolyline(pixels);
                else
                    painter.drawPolygon(pixels, Qt::WindingFill);
            }
        }
    }
}

} // namespace cartavel

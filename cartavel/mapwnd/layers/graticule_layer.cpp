/*
 * Draws the degree grid: it finds the range of whole degrees that the view covers, turns each
 * meridian and parallel into a polyline in client pixels, then has the bands paint them. The lines
 * are computed once, before painting starts, and the bands only read them. Each line points to one
 * of two pens that live in render, so those pens must outlast the painting.
 */
#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/view/display_level.h"

#include <algorithm>
#include <vector>

namespace cartavel {
namespace {

struct DegreeBox {
    int south;
    int north;
    int west;
    int east;
};

/// The map's projection knows only western longitudes.
constexpr DegreeBox westernHemisphere{-90, 90, -180, 0};

/// The view's bounds, widened to multiples of the step.
DegreeBox degreesInView(const RenderFrame& frame, int step) {
    // Floor, not truncation, because longitudes here are negative: with step 5, -97.3 goes to
    // -100, while truncation would give -95 and miss the view's western edge.
    const auto down = [step](double degrees) { return step * int(std::floor(degrees / step)); };
    const DegreeBox& all = westernHemisphere;
    // Starts inside out, so that the first position sets all four sides.
    DegreeBox box{all.north, all.south, all.east, all.west};
    for (const int x : {0, frame.bounds.width() / 2, frame.bounds.width()}) {
        for (const int y : {0, frame.bounds.height()}) {
            const std::optional<LatLon> position = frame.transform.ClientToGeo({x, y});
            // One sample without a position, or east of 0, makes the whole hemisphere the box:
            // more lines than needed, but none missing.
            if (!position || position->longitude > 0)
                return all;
            // Latitude gets a step more at each end than rounding needs: with step 5, 38.2 widens
            // to 30 and 45.
            box = {std::min(box.south, down(position->latitude) - step),
                   std::max(box.north, down(position->latitude) + 2 * step),
                   std::min(box.west, down(position->longitude)), std::max(box.east, down(position->longitude) + step)};
        }
    }
    // The limits are multiples of both steps, 5 and 10, so a clamped side still starts the loops
    // on the grid and latitude 0 is met exactly.
    return {std::max(box.south, all.south), std::min(box.north, all.north), std::max(box.west, all.west),
            std::min(box.east, all.east)};
}

/// One meridian or parallel, in pixels.
struct GridLine {
    QPolygonF pixels;
    QRectF extent;
    const QPen* pen;
};

GridLine gridLine(const RenderFrame& frame, LatLon from, LatLon to, const QPen& pen) {
    constexpr int pieces = 60;
    QPolygonF line;
    for (int piece = 0; piece <= pieces; ++piece) {
        const double along = double(piece) / pieces;
        // A point that has no pixel is left out, and the line then joins its neighbours directly.
        if (const auto pixel = frame.transform.GeoToClient(
                {std::lerp(from.latitude, to.latitude, along), std::lerp(from.longitude, to.longitude, along)}))
            line.append(*pixel);
    }
    // Measured before `line` is moved from in the return.
    const QRectF extent = line.boundingRect();
    return {std::move(line), extent, &pen};
}

} // namespace

void GraticuleLayer::render(RenderFrame& frame) const {
    const int step = frame.level >= firstOverviewLevel ? 10 : 5;
    const QPen equator(Qt::black, 2);
    QPen dotted = penFor({});
    // Dash lengths count in pen widths: a dot of one width, then a gap of five.
    dotted.setDashPattern({1, 5});

    const DegreeBox box = degreesInView(frame, step);
    const auto at = [](double latitude, double longitude) { return LatLon{latitude, longitude}; };
    std::vector<GridLine> lines;
    for (int longitude = box.west; longitude <= box.east; longitude += step)
        lines.push_back(gridLine(frame, at(box.south, longitude), at(box.north, longitude), dotted));
    for (int latitude = box.south; latitude <= box.north; latitude += step)
        lines.push_back(
            gridLine(frame, at(latitude, box.west), at(latitude, box.east), latitude == 0 ? equator : dotted));

    // A band's painter clips each whole line, so the dots keep the places that the whole line's stroke gives them.
    paintInBands(frame.team, frame.painter, [&](QPainter& painter, PaintingBand band) {
        for (const GridLine& line : lines) {
            // Beyond the line's own rows: its half width and the smoothed edge.
            if (!band.touches(line.extent.top(), line.extent.bottom(), line.pen->widthF() + 2))
                continue;
            painter.setPen(ownPen(*line.pen));
            painter.drawPolyline(line.pixels);
        }
    });
}

} // namespace cartavel

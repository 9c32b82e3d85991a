#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/render/banded_painting.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/trip/trip.h"

#include <QPainterPath>

namespace cartavel {
namespace {

/// One thing that the routes draw, and the rows that it may touch.
struct DrawnPart {
    double top;
    double bottom;
    std::function<void(QPainter&, PaintingBand)> paint;
};

/// What the routes draw, in order, worked out first and then painted in bands.
using Drawing = std::vector<DrawnPart>;

/// Beyond a line's own rows: the pen's half width, its caps and the smoothed edge.
double reachOf(const QPen& pen) {
    return pen.widthF() + 2;
}

/// Drops the ends of the line that lie out of the picture's reach: from the first to the last segment that may touch
/// it. The caps that the new ends get lie out of its reach too, so every pixel is the whole line's. False when nothing
/// is left. A dashed line, whose dashes start where its stroke does, or a thin one, drawn a pixel at a time, stays
/// whole.
bool keepWithinReach(const RenderFrame& frame, QPolygonF& pixels, const QPen& pen, double reach) {
    if (pen.style() != Qt::SolidLine || pen.isCosmetic() || pen.widthF() <= 1)
        return pixels.size() >= 2;
    const QRectF reached = QRectF(frame.bounds).adjusted(-reach, -reach, reach, reach);
    const auto touches = [&](qsizetype segment) {
        const QPointF from = pixels[segment];
        const QPointF to = pixels[segment + 1];
        return std::max(from.x(), to.x()) >= reached.left() && std::min(from.x(), to.x()) <= reached.right() &&
               std::max(from.y(), to.y()) >= reached.top() && std::min(from.y(), to.y()) <= reached.bottom();
    };
    const qsizetype count = pixels.size();
    qsizetype first = 0;
    while (first < count - 1 && !touches(first))
        ++first;
    if (first >= count - 1)
        return false;
    qsizetype last = count - 2;
    while (!touches(last))
        --last;
    pixels = pixels.mid(first, last - first + 2);
    return true;
}

void addLine(const RenderFrame& frame, Drawing& drawing, Polyline line, const QPen& pen) {
    const double reach = reachOf(pen);
    if (QPolygonF pixels; frame.project(line, pixels) && keepWithinReach(frame, pixels, pen, reach)) {
        const QRectF extent = pixels.boundingRect();
        drawing.push_back({extent.top() - reach, extent.bottom() + reach,
                           [pixels = std::move(pixels), pen](QPainter& painter, PaintingBand band) {
                               painter.setPen(ownPen(pen));
                               drawPolylineInBand(painter, pixels, band);
                           }});
    }
}

/// A broad outlined arrow along one step of the directions.
void drawHighlightedStep(const RenderFrame& frame, Drawing& drawing, Polyline step, QPen pen) {
    constexpr double extraWidth = 8;
    constexpr double outlineWidth = 3;
    QPolygonF pixels;
    if (!frame.project(step, pixels))
        return;
    pen.setWidthF(pen.widthF() + extraWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setStyle(Qt::SolidLine);

    const QPointF tip = pixels.last();
    const double headLength = 1.5 * pen.widthF();
    while (pixels.size() > 1 && QLineF(pixels.last(), tip).length() < headLength)
        pixels.removeLast();
    QLineF head(tip, pixels.last());
    head.setLength(headLength);
    pixels.append(head.p2());
    const QPointF barb = QPointF(-head.dy(), head.dx()) * pen.widthF() / headLength;

    // Each band strokes its own, for a path works out its outline in place, where every copy of it would see.
    const QRectF extent = pixels.boundingRect();
    const double reach = reachOf(pen) + outlineWidth + barb.manhattanLength();
    drawing.push_back({extent.top() - reach, extent.bottom() + reach,
                       [pixels = std::move(pixels), pen, tip, head, barb](QPainter& painter, PaintingBand) {
                           QPainterPath shaft;
                           shaft.addPolygon(pixels);
                           QPainterPath point;
                           point.addPolygon(QPolygonF({tip, head.p2() + barb, head.p2() - barb, tip}));
                           painter.setPen(QPen(Qt::black, outlineWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
                           painter.setBrush(pen.brush());
                           painter.drawPath(QPainterPathStroker(ownPen(pen)).createStroke(shaft).united(point));
                       }});
}

/// Close up, a road that several trips use shows only the trip that it is marked with.
void drawOwnRoads(const RenderFrame& frame, Drawing& drawing, const CLeg& leg, const RouteLine& line, int tripIndex) {
    const auto isOwn = [&](int segment) {
        const RoadKey road = leg.segments[segment].road;
        const int mark = road.isStreet() ? 0 : frame.model.routes.GetRouteRoadMark(road.id);
        return mark == 0 || mark == tripIndex + 1 || segment == 0 || segment == leg.segmentCount() - 1;
    };
    int first = 0;
    for (int segment = 0; segment <= leg.segmentCount(); ++segment) {
        if (segment < leg.segmentCount() && isOwn(segment))
            continue;
        addLine(frame, drawing, line.between(first, segment - 1), frame.resources.tripPen(tripIndex));
        first = segment + 1;
    }
}

void keepLabelsOff(RenderFrame& frame, Polyline route) {
    constexpr double spacing = 8;
    QPolygonF pixels;
    if (!frame.project(route, pixels))
        return;
    double along = 0;
    for (qsizetype i = 1; i < pixels.size(); ++i) {
        const QLineF step(pixels[i - 1], pixels[i]);
        for (; along < step.length(); along += spacing) {
            if (const QPoint pixel = step.pointAt(along / step.length()).toPoint(); frame.bounds.contains(pixel))
                frame.labels.avoid({pixel, pixel});
        }
        along -= step.length();
    }
}

void DrawTripRoute(RenderFrame& frame, Drawing& drawing, int tripIndex) {
    constexpr int legStartDiameter = 10;
    const CTrip* trip = frame.model.routes.shownTrip(tripIndex);
    if (!trip)
        return;
    const QPen& pen = frame.resources.tripPen(tripIndex);
    for (const CLeg& leg : trip->legs()) {
        if (leg.segments.empty())
            continue;
        const RouteLine line = frame.model.routes.lineOf(leg);
        const Polyline whole = line.between(0, leg.segmentCount() - 1);
        keepLabelsOff(frame, whole);
        if (frame.level >= firstRegionalLevel) {
            addLine(frame, drawing, whole, pen);
            const QPoint centre = frame.transform.MapToClient(leg.from->position);
            drawing.push_back(
                {double(centre.y() - legStartDiameter), double(centre.y() + legStartDiameter),
                 [centre](QPainter& painter, PaintingBand) { fillDisc(painter, centre, legStartDiameter, Qt::red); }});
        } else {
            drawOwnRoads(frame, drawing, leg, line, tripIndex);
        }
        for (const DirectionStep& step : leg.steps) {
            if (step.Highlight)
                drawHighlightedStep(frame, drawing, line.between(step.FirstSegment, step.LastSegment), pen);
        }
    }
}

} // namespace

void RouteLayer::render(RenderFrame& frame) const {
    const int front = frame.model.CurrentTripIndex;
    Drawing drawing;
    for (int index = 0; index < DisplaySettings::tripStyleCount; ++index) {
        if (index != front)
            DrawTripRoute(frame, drawing, index);
    }
    DrawTripRoute(frame, drawing, front);
    paintInBands(frame.team, frame.painter, [&](QPainter& painter, PaintingBand band) {
        for (const DrawnPart& part : drawing) {
            if (band.touches(part.top, part.bottom, 0))
                part.paint(painter, band);
        }
    });
}

} // namespace cartavel

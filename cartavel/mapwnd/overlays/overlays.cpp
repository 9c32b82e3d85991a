/*
 * Holds the short-lived things that lie over the map and paints them in a fixed order, from the
 * hover mark at the bottom to the tip on top. Setters record the new state and ask for a repaint
 * of the area it touches, and `paint` later draws whatever is held then. The legend moves by a
 * timer, which runs until the box comes to rest. A render replaces the legend's picture through
 * `renewLegend`, and `mapRendered` drops the marks and the tip.
 */
#include "cartavel/mapwnd/overlays/overlays.h"

#include "cartavel/mapdata/roads/road_record.h"
#include "cartavel/mapwnd/render/renderer.h"
#include "cartavel/mapwnd/streets/street_layers.h"

#include <QWidget>

namespace cartavel {
namespace {

constexpr int markRadius = 5;
constexpr int crossArm = 12;

// The cross reaches furthest from the centre, and `repaintAround` takes its margin from the arm's
// length.
void paintJunctionSight(QPainter& painter, QPoint centre) {
    constexpr QRgb fill = 0xBEFF0000;
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor::fromRgba(fill));
    painter.drawEllipse(centre, markRadius, markRadius);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 2, 2);
    painter.drawLine(centre - QPoint(crossArm, 0), centre + QPoint(crossArm, 0));
    painter.drawLine(centre - QPoint(0, crossArm), centre + QPoint(0, crossArm));
}

/// Black dashes on white show on any ground.
void paintRubberBand(QPainter& painter, QRect band) {
    painter.setBrush(Qt::NoBrush);
    // The solid white goes first, so that it shows through the gaps of the dashes.
    for (const QPen& pen : {QPen(Qt::white), QPen(Qt::black, 1, Qt::DashLine)}) {
        painter.setPen(pen);
        painter.drawRect(band.adjusted(0, 0, -1, -1));
    }
}

} // namespace

Overlays::Overlays(QWidget& viewport, MapModel& model, PaintingTeam& team)
    : viewport_(viewport), model_(model), team_(team) {
    constexpr int millisecondsPerStep = 10;
    slideTimer_.setInterval(millisecondsPerStep);
    slideTimer_.callOnTimeout([this] {
        // Both areas are needed: when the legend slides in, the strip it has left must be
        // repainted too. The last step is repainted as well, since only the timer stops.
        const QRect before = legend_.area();
        if (!legend_.slideOneStep())
            slideTimer_.stop();
        repaintAround(before | legend_.area());
    });
}

QRect Overlays::renewLegend() {
    if (!model_.settings.ShowLegendBox)
        return {};
    legend_.setPicture(legendOf(model_, model_.view, viewport_.devicePixelRatio()));
    // Answers the area when fully out, tab included, however far the legend is out now, so the
    // answer still holds once it slides.
    return legend_.picture().area(true);
}

// The hover shape and the junctions are kept in pixels and would be in the wrong place in another
// view. The rubber band stays.
void Overlays::mapRendered() {
    tip_.reset();
    hoverMark_.clear();
    roadMarks_.clear();
    streetMarks_.clear();
    junctionMarks_.clear();
}

// The margin lets callers pass bare positions: even a mark at a single point gets room for its
// arms and stroke. A null area, as from an absent tip or an empty shape, asks for nothing.
void Overlays::repaintAround(QRect area) {
    constexpr int margin = crossArm + 2;
    // Short of one pixel: a paint of the whole viewport renders the map anew.
    const QRect all = viewport_.rect();
    const QRect region = area.adjusted(-margin, -margin, margin, margin) & all;
    // When the margin and the clipping yield the whole viewport, the pixel at the top left is left
    // out of the region.
    if (!area.isNull())
        viewport_.update(region == all ? QRegion(all) - QRect(0, 0, 1, 1) : region);
}

bool Overlays::isOnLegend(QPoint pixel) const {
    return model_.settings.ShowLegendBox && legend_.area().contains(pixel);
}

void Overlays::slideLegend() {
    legend_.startSliding();
    slideTimer_.start();
}

void Overlays::setTip(std::optional<HoverTip> tip) {
    // Comes before the move because the old tip's area is needed to wipe it. The update is only
    // queued, so the paint that follows finds the new tip.
    repaintAround((tip_ ? tip_->area() : QRect()) | (tip ? tip->area() : QRect()));
    tip_ = std::move(tip);
}

void Overlays::setRubberBand(std::optional<QRect> band) {
    repaintAround(band_.value_or(QRect()) | band.value_or(QRect()));
    band_ = band;
}

void Overlays::setHoverMark(QPolygon shape) {
    repaintAround(hoverMark_.boundingRect() | shape.boundingRect());
    hoverMark_ = std::move(shape);
}

void Overlays::markRoad(int roadId, MapPoint at) {
    roadMarks_.push_back({roadId, at});
    const QPoint pixel = model_.view.transform().MapToClient(at);
    // Uses the same label and shield scale as `paintRoadMarks`, so that the footprint matches what
    // will be drawn.
    repaintAround(ShieldArt(model_.settings.ShieldScale).footprint(model_.roadLabels.ofRoad(roadId), pixel));
}

void Overlays::markStreet(const std::vector<RoadLinkRecord>& links) {
    std::ranges::copy(links, std::back_inserter(streetMarks_));
    // Asks for the whole viewport rather than working out how far the links reach.
    repaintAround(viewport_.rect());
}

void Overlays::markJunction(MapPoint at) {
    junctionMarks_.push_back(model_.view.transform().MapToClient(at));
    // A rectangle with both corners on one pixel is one pixel in size, not null, so it passes the
    // test in `repaintAround`.
    repaintAround({junctionMarks_.back(), junctionMarks_.back()});
}

// Roads are kept as map points and placed through the view passed in, so the marks also fit a view
// other than the model's own.
void Overlays::paintRoadMarks(QPainter& painter, const MapView& view) const {
    if (!streetMarks_.empty())
        drawStreetHighlight(painter, team_, model_, view, streetMarks_);
    const CViewTransform transform = view.transform();
    const ShieldArt art(model_.settings.ShieldScale);
    for (const RoadMark& mark : roadMarks_)
        art.DrawShield(painter, model_.roadLabels.ofRoad(mark.roadId), transform.MapToClient(mark.at), qRgb(0, 0, 0));
}

void Overlays::paintHoverMark(QPainter& painter) const {
    constexpr LineStyle roadGlow{0x64FFFF00, dashSolid, 10};
    // One point means a junction. An empty shape takes the other branch, where a line without
    // points draws nothing.
    if (hoverMark_.size() == 1) {
        paintJunctionSight(painter, hoverMark_.first());
    } else {
        painter.setPen(penFor(roadGlow));
        painter.drawPolyline(hoverMark_);
    }
}

void Overlays::paint(QPainter& painter) const {
    painter.setRenderHint(QPainter::Antialiasing);
    paintHoverMark(painter);
    paintRoadMarks(painter, model_.view);
    painter.setPen(Qt::black);
    painter.setBrush(QColor::fromRgba(model_.settings.roadStyles[TruckRestrictedClass].colour));
    for (const QPoint junction : junctionMarks_)
        painter.drawEllipse(junction, markRadius, markRadius);

    // Smoothing is for the marks above; the rest is drawn without it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    drawAnnotations(painter, model_, model_.view);
    if (model_.settings.ShowLegendBox)
        legend_.DrawLegend(painter);
    if (band_)
        paintRubberBand(painter, *band_);
    if (tip_)
        tip_->draw(painter);
}

} // namespace cartavel

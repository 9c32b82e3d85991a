/*
 * Answers pointer moves with status texts, a tip, and a mark on what is being tracked. Tips pass
 * through a single-shot timer: the first one appears after a rest, and later moves refresh it
 * until nothing is found, when it is hidden and the wait begins again. The street last pointed at
 * is remembered between moves so that the tip can stay with it. Tracking is separate from tips and
 * remembers its last target, so that roads, junctions and streets are reported on a change and not
 * on each move.
 */
#include "cartavel/mapwnd/window/hovering.h"

#include "cartavel/mapwnd/overlays/overlays.h"
#include "cartavel/mapwnd/overlays/trip_tip.h"
#include "cartavel/mapwnd/streets/streets_in_view.h"
#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/mapwnd/view/hit_tests.h"
#include "cartavel/mapwnd/view/polygon.h"
#include "cartavel/routing/data_set.h"

namespace cartavel {
namespace {

QString valueText(const MapModel& model, QPoint pixel) {
    const ValueMap* values = model.extensions.values;
    const std::optional<float> value = values ? values->valueAt(pixel) : std::nullopt;
    // Fuel prices win when both maps are switched on. Without a value, or with both off, the pane
    // shows the bare label.
    if (value && model.settings.fuelMapEnabled)
        return QString::asprintf("Price: %.4f", *value);
    if (value && model.settings.ShowUserGradientMap)
        return QString::asprintf("Value: %.4f", *value);
    return "Price: ";
}

QPolygon markOf(const MapHit& hit, const CViewTransform& transform) {
    QPolygon pixels;
    for (const MapPoint point : hit.shape.empty() ? Polyline(&hit.nearest, 1) : Polyline(hit.shape))
        pixels.append(transform.MapToClient(point));
    // Neighbouring map points often fall on the same pixel when the view is zoomed out.
    RemoveRepeatedPoints(pixels);
    return pixels;
}

/// The junction, road or street that is near enough to be marked; else no key.
std::pair<RoadKey, MapHit> trackedAt(const MapModel& model, const PointerSpot& spot, LocationType type) {
    constexpr int roadReachInPixels = 10;
    constexpr int streetReachInPixels = 20;
    // Reaches are set in pixels but distances are in metres: at 50 metres per pixel, a reach of 10
    // pixels is 500 metres.
    const double scale = model.view.state().metersPerPixel;
    if (model.view.DisplayLevel() == streetLevel) {
        const auto street = HitTestStreet(model, spot.point, streetReachInPixels * scale);
        if (!street)
            return {};
        return {street->link.key(), {street->link.linkNumber, street->distance, street->nearest, street->link.points}};
    }
    const MapHit hit = (type == atJunction ? HitTestJunction : HitTestRoad)(model.data.map, model.view, spot.pixel);
    // The hit is returned even when it is too far away; the id 0 in the key is what tells the
    // caller to disregard it.
    return {RoadKey::national(hit.distance <= roadReachInPixels * scale ? hit.id : 0), hit};
}

} // namespace

Hovering::Hovering(CMapWnd& window, MapModel& model, Overlays& overlays)
    : window_(window), model_(model), overlays_(overlays) {
    constexpr int restMilliseconds = 200;
    tipTimer_.setSingleShot(true);
    tipTimer_.setInterval(restMilliseconds);
    tipTimer_.callOnTimeout([this] { ShowHoverTip(); });
}

void Hovering::showPosition(QPoint pixel) {
    const LatLon position = model_.view.transform().ClientToGeo(pixel).value_or(LatLon());
    emit window_.statusChanged(StatusPane::value, valueText(model_, pixel));
    emit window_.statusChanged(StatusPane::latitude, QString::asprintf("Lat: %.6f", position.latitude));
    emit window_.statusChanged(StatusPane::longitude, QString::asprintf("Lon: %.6f", position.longitude));
}

void Hovering::offerTip(QPoint pixel) {
    tipPoint_ = pixel;
    if (overlays_.isOnLegend(pixel)) {
        HideHoverTip();
        return;
    }
    if (overlays_.tip())
        ShowHoverTip();
    // Asked again rather than in an else, because ShowHoverTip may just have hidden the tip. In
    // that case the wait starts afresh. Starting a running timer restarts it, so steady movement
    // keeps putting the first tip off.
    if (!overlays_.tip())
        tipTimer_.start();
}

void Hovering::HideHoverTip() {
    tipTimer_.stop();
    overlays_.setTip(std::nullopt);
}

void Hovering::ShowHoverTip() {
    const PointerSpot spot(model_, tipPoint_);
    // Sources are tried in order: an object, then a street address at street level, then a trip
    // leg. A street tip is anchored at the point on the street, the others at the pointer.
    std::optional<QString> text = spot.objectTip();
    QPoint anchor = tipPoint_;
    if (!text && model_.view.DisplayLevel() == streetLevel) {
        if (const std::optional<StreetTip> street = StreetTipText(spot.point)) {
            text = street->address;
            anchor = model_.view.transform().MapToClient(street->point);
        }
    }
    if (!text)
        text = TripLegTipText(model_, tipPoint_);
    if (text)
        overlays_.setTip(HoverTip(*text, anchor, model_.view.pixelSize()));
    else
        HideHoverTip();
}

std::optional<StreetTip> Hovering::StreetTipText(MapPoint point) {
    constexpr int reachInPixels = 8;
    const double reach = reachInPixels * double(model_.view.state().metersPerPixel);
    // The remembered street is tried before any hit test, so at a crossing the tip does not jump
    // to the other street while the first is still within reach.
    if (auto tip = StreetTipTextFromHighlight(model_, streetHoverList_, point, reach))
        return tip;
    const auto street = HitTestStreet(model_, point, reach);
    // The new street is remembered even when no tip is returned for it. If a tip is showing,
    // ShowHoverTip then hides it unless a trip leg has a text, offerTip starts the timer, and the
    // next call finds the new street in the list.
    streetHoverList_ = street ? CollectNamedStreetLinks(model_, street->link) : std::vector<RoadLinkRecord>();
    // Another street gets its tip once the pointer rests on it.
    return overlays_.tip() ? std::nullopt : StreetTipTextFromHighlight(model_, streetHoverList_, point, reach);
}

void Hovering::track(QPoint pixel) {
    const bool onStreets = model_.view.DisplayLevel() == streetLevel;
    const PointerSpot spot(model_, pixel);
    const auto report = [&](MicroDegrees position, LocationType type, int id) {
        emit window_.EnterHover(position.latitude, position.longitude, pixel.x(), pixel.y(), type, id);
    };
    if (model_.settings.LeftButtonAction == clickObject && !onStreets) {
        if (const std::optional<ObjectHit> object = spot.object())
            report(positionOf(*object), locationTypeOf(*object), object->id);
        return;
    }

    const LocationType type = model_.settings.LeftButtonAction == clickNearestJunction ? atJunction : atRoad;
    // At street level trackedAt finds streets whatever the type, so going on would report a street
    // as a junction.
    if (onStreets && type == atJunction)
        return;
    const auto [key, hit] = trackedAt(model_, spot, type);
    const bool isNear = key.id != 0;
    const std::pair now(type, key);
    // Stores the new target and compares it with the old one in a single step. The type belongs to
    // the comparison, so junction 5 and road 5 count as different. Moving off a road yields id 0,
    // which differs once and clears the mark without a report.
    if (std::exchange(tracked_, now) == now)
        return;
    overlays_.setHoverMark(isNear ? markOf(hit, model_.view.transform()) : QPolygon());
    if (isNear)
        report(spot.position, type, hit.id);
}

} // namespace cartavel

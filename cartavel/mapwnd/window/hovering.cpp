#include "cartavel/mapwnd/window/hovering.h"

#include "cartavel/mapwnd/overlays/overlays.h"
#include "cartavel/mapwnd/overlays/trip_tip.h"
#include "cartavel/mapwnd/view/hit_tests.h"
#include "cartavel/mapwnd/view/polygon.h"
#include "cartavel/routing/data_set.h"

namespace cartavel {
namespace {

QString valueText(const MapModel& model, QPoint pixel) {
    const ValueMap* values = model.extensions.values;
    const std::optional<float> value = values ? values->valueAt(pixel) : std::nullopt;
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
    RemoveRepeatedPoints(pixels);
    return pixels;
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
    if (overlays_.isOnLegend(pixel))
        HideHoverTip();
    else if (overlays_.tip())
        ShowHoverTip();
    else
        tipTimer_.start();
}

void Hovering::HideHoverTip() {
    tipTimer_.stop();
    overlays_.setTip(std::nullopt);
}

void Hovering::ShowHoverTip() {
    std::optional<QString> text = PointerSpot(model_, tipPoint_).objectTip();
    if (!text)
        text = TripLegTipText(model_, tipPoint_);
    if (text)
        overlays_.setTip(HoverTip(*text, tipPoint_, model_.view.pixelSize()));
    else
        HideHoverTip();
}

void Hovering::track(QPoint pixel) {
    constexpr int reachInPixels = 10;
    const PointerSpot spot(model_, pixel);
    const auto report = [&](MicroDegrees position, LocationType type, int id) {
        emit window_.EnterHover(position.latitude, position.longitude, pixel.x(), pixel.y(), type, id);
    };
    if (model_.settings.LeftButtonAction == clickObject) {
        if (const std::optional<ObjectHit> object = spot.object())
            report(positionOf(*object), locationTypeOf(*object), object->id);
        return;
    }

    const LocationType type = model_.settings.LeftButtonAction == clickNearestJunction ? atJunction : atRoad;
    const MapHit hit = (type == atJunction ? HitTestJunction : HitTestRoad)(model_.data.map, model_.view, pixel);
    const bool isNear = hit.id != 0 && hit.distance <= reachInPixels * double(model_.view.state().metersPerPixel);
    const std::pair now(type, isNear ? hit.id : 0);
    if (std::exchange(tracked_, now) == now)
        return;
    overlays_.setHoverMark(isNear ? markOf(hit, model_.view.transform()) : QPolygon());
    if (isNear)
        report(spot.position, type, hit.id);
}

} // namespace cartavel

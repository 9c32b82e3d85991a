/*
 * Converts one pixel, once, into a plane point and a position in micro-degrees, and looks up the
 * object there on request. The lookups use the scale held from construction, so a spot serves a
 * single event and is made anew for the next.
 */
#pragma once

#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/render/map_model.h"

namespace cartavel {

/// Where the pointer is, in each of the terms that the mouse handling needs.
struct PointerSpot {
    // A pixel with no geographic position takes that of a default LatLon.
    PointerSpot(const MapModel& model, QPoint pixel)
        : pixel(pixel), point(model.view.transform().ClientToMap(pixel)),
          position(MicroDegrees::of(model.view.transform().ClientToGeo(pixel).value_or(LatLon()))),
          objects_(model.extensions.objects), metersPerPixel_(model.view.state().metersPerPixel) {}

    std::optional<ObjectHit> object() const {
        return objects_ ? objects_->hitTest(point, metersPerPixel_) : std::nullopt;
    }
    std::optional<QString> objectTip() const {
        return objects_ ? objects_->tipAt(point, metersPerPixel_) : std::nullopt;
    }

    QPoint pixel;
    MapPoint point;
    MicroDegrees position;

private:
    PlacedObjects* objects_;
    float metersPerPixel_;
};

inline LocationType locationTypeOf(const ObjectHit& object) {
    return object.isTruckStop ? atTruckStop : atUserObject;
}

// Objects are placed on the plane, so the Albers projection is inverted to get degrees.
inline MicroDegrees positionOf(const ObjectHit& object) {
    return MicroDegrees::of(CAlbersProjection().Inverse(object.position).value_or(LatLon()));
}

} // namespace cartavel

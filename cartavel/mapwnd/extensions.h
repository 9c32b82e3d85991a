#pragma once

#include "cartavel/mapdata/map_point.h"
#include "cartavel/mapwnd/overlays/colour_scale.h"

#include <QPoint>
#include <QString>

#include <optional>

class QMouseEvent;

namespace cartavel {

class CViewTransform;
struct RenderFrame;

struct ObjectHit {
    int id = 0;
    bool isTruckStop = false; ///< Truck stops have ids of their own and cannot be dragged.
    MapPoint position;
    QString text;
};

/// Objects that stand on the map and answer the mouse.
class PlacedObjects {
public:
    virtual ~PlacedObjects() = default;

    /// Layer -1 lies under the water, 0 under the routes, 1 over the roads, 2 over the places and 3 over all but
    /// labels.
    virtual void draw(RenderFrame& frame, int layer) = 0;
    virtual std::optional<ObjectHit> hitTest(MapPoint point, float metersPerPixel) = 0;
    virtual std::optional<QString> tipAt(MapPoint point, float metersPerPixel) = 0;
    /// These two never mean a truck stop.
    virtual std::optional<ObjectHit> find(int id) = 0;
    virtual void move(int id, MapPoint position) = 0;
};

/// Colours the land by fuel prices or by the container's values.
class ValueMap {
public:
    virtual ~ValueMap() = default;

    virtual void draw(RenderFrame& frame) = 0;
    virtual bool hasFuelPrices() const = 0;
    /// These two are of the picture drawn last.
    virtual std::optional<float> valueAt(QPoint pixel) const = 0;
    virtual ValueRange range() const = 0;
};

/// The user's own shapes. While `EnableUserDrawing` is on, they get the left button and all moves.
class UserDrawing {
public:
    virtual ~UserDrawing() = default;

    /// Over the cached map, so a change needs no more than an update of the viewport's region.
    virtual void draw(QPainter& painter, const CViewTransform& transform) = 0;
    virtual void handle(const QMouseEvent& event, const CViewTransform& transform) = 0;
    /// True while a shape waits for more clicks.
    virtual bool isDrawing() const = 0;
};

/// What a map shows besides the map data and the trips. The window puts its own here; each may be null.
struct MapExtensions {
    PlacedObjects* objects = nullptr;
    ValueMap* values = nullptr;
    UserDrawing* drawing = nullptr;
};

} // namespace cartavel

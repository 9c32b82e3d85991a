#pragma once

#include "cartavel/mapwnd/extensions.h"
#include "cartavel/mapwnd/map_window.h"
#include "cartavel/mapwnd/objects/object_painter.h"
#include "cartavel/mapwnd/objects/placed_object.h"
#include "cartavel/mapwnd/objects/trip_markers.h"

#include <deque>
#include <map>

namespace cartavel {

struct MapModel;

/// How a truck stop or terminal is asked for.
struct IconRequest {
    short DisplayLevel = 9;
    /// The station's name when empty.
    QString TipText;
    bool keep = false;
    /// A truck stop shows the file's picture, else this symbol, else its chain's.
    QString pictureFile;
    int symbol = 0;
};

/// An object as it lies in the view. The type is a LocationType.
struct ObjectInView {
    int id = 0;
    short type = atNothing;
    QPoint pixel;
};

/// Everything that is placed on one map. Point objects and shapes share one set of ids, in which 0 is no id; the icons
/// of truck stops and terminals have their own. Within a layer, higher ids lie on top. No change repaints by itself.
class CUserObjectLayer final : public PlacedObjects {
public:
    explicit CUserObjectLayer(MapModel& model);

    /// The height of labels, in pixels.
    int UserObjectTextSize = 22;

    /// Each replaces whatever had the id. False, and nothing changes, for id 0 or without a picture.
    bool Place(int id, CMapPointObject object);
    bool Place(int id, CMapShapeObject shape);
    bool PlaceSymbol(int id, int symbol, MapPoint position, Visibility visibility, const QString& description = {},
                     const QString& tip = {});

    /// Also of a terminal. False for an unknown station, and when a kept icon would give way to one that is not.
    bool DisplayTruckStop(int stationId, const IconRequest& request);

    /// Null unless the id is a point object's.
    CMapPointObject* FindObject(int id);
    /// Of a point object or a shape.
    Visibility* visibilityOf(int id);
    void HighlightObject(int id, bool highlighted);
    void HighlightTruckStop(int id, bool highlighted);

    bool DeleteObject(int id);
    bool DeleteTruckStopIcon(int id);
    void DeleteTruckStopIcons(bool spareKept);
    void DeleteAll();

    /// The objects of the last hit test, one a call, truck stops first.
    std::optional<ObjectHit> GetNextClickObject();
    /// Around the point objects and icons with an id above 0, with a margin.
    std::optional<ViewRect> GetExtents() const;
    std::vector<ObjectInView> GetObjectsInView(bool visibleOnly) const;

    void draw(RenderFrame& frame, int layer) override;
    std::optional<ObjectHit> hitTest(MapPoint point, float metersPerPixel) override;
    std::optional<QString> tipAt(MapPoint point, float metersPerPixel) override;
    std::optional<ObjectHit> find(int id) override;
    void move(int id, MapPoint position) override;

private:
    using PointObjects = std::map<int, CMapPointObject>;

    /// Those of one layer, in the order they are drawn.
    struct LayerObjects {
        std::vector<const CMapPointObject*> points;
        std::vector<const CMapShapeObject*> shapes;
    };

    QString stationTip(int stationId, const QString& text) const;
    /// Sorted anew after any change that may add, remove or move an object between layers.
    const LayerObjects& objectsOf(int layer);
    void drawObjects(RenderFrame& frame, int layer, const LayerObjects& objects);
    void addHits(const PointObjects& objects, MapPoint point, float metersPerPixel);

    const MapModel& model_;
    PointObjects points_;
    PointObjects icons_;
    std::map<int, CMapShapeObject> shapes_;
    std::map<int, LayerObjects> layers_;
    bool layersKnown_ = false;
    ObjectStamps stamps_;
    std::deque<ObjectHit> hits_;
    TripMarkers tripMarkers_;
};

} // namespace cartavel

/*
 * Moves, hides, deletes, hit-tests and lists the objects placed on the map. Most members act on
 * the map window's object layer, which a specialisation of subjectOf finds for the table's
 * bindings. Moving an object also needs the engine's road data to snap to and the window to
 * centre, so it works from the whole control state.
 */
#include "cartavel/control/members/map_bindings.h"
#include "cartavel/control/positions.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/streets/geocoder.h"
#include "cartavel/mapdata/tiles/nearby_roads.h"
#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/view/display_level.h"

namespace cartavel {

// Lets the rows below bind functions and methods of CUserObjectLayer, by going through the
// control's map window. It has to stand before the table, since a specialisation must be declared
// before its first use.
template <>
CUserObjectLayer* subjectOf(AutomationObject& control) {
    return &subjectOf<CMapWnd>(control)->userObjects();
}

namespace {

short DeleteObjectOnMap(CUserObjectLayer& objects, int id) {
    return objects.DeleteObject(id);
}

void DeleteAllObjectsOnMap(ControlState& control) {
    control.map->userObjects().DeleteAll();
    // Emptying the layer marks the station icons of the current trip as out of date; without a
    // trip there is nothing to mark.
    if (CTrip* trip = control.engine.GetTrip())
        trip->stationIconsDirty = true;
}

/// The point itself when no road is near.
MapPoint snapped(ControlState& control, MapPoint point) {
    // At street level the nearest block face of the street data counts, at other levels the
    // closest road of the map.
    if (control.map->DisplayLevel() == streetLevel)
        return nearestBlockFace(control.engine.data(), point).value_or(point);
    const std::optional<NearbyRoad> road = closestRoad(control.engine.data().map, point);
    return road ? road->hit.nearest : point;
}

bool MoveUserObjectEx(ControlState& control, int id, int latitude, int longitude, bool snapToRoad, bool centreMap) {
    // A position that does not project ends the call before the map or the object is touched.
    const std::optional<PlanePoint> asked = planePointOf(latitude, longitude);
    if (!asked)
        return false;
    MapPoint point = asked->truncated();
    if (snapToRoad) {
        point = snapped(control, point);
        // Carries the snapped point back into latitude and longitude, so that the centring below
        // goes to where the object will stand and not to where the caller asked.
        writePosition(CAlbersProjection().Inverse(point), latitude, longitude);
    }
    if (centreMap) {
        control.map->SetMapLatitude(latitude);
        control.map->SetMapLongitude(longitude);
    }
    CUserObjectLayer& objects = control.map->userObjects();
    objects.move(id, point);
    // Found by a lookup after the move, so an id that no object has answers false.
    return objects.FindObject(id) != nullptr;
}

bool MoveUserObject(ControlState& control, int id, int latitude, int longitude) {
    return MoveUserObjectEx(control, id, latitude, longitude, false, false);
}

void ShowUserObject(CUserObjectLayer& objects, int id, bool shown) {
    if (Visibility* visibility = objects.visibilityOf(id))
        visibility->Hidden = !shown;
}

short SetObjectDisplayLevelRange(CUserObjectLayer& objects, int id, short low, short high) {
    Visibility* visibility = objects.visibilityOf(id);
    // Visibility takes the upper level before the lower, the reverse of this member's parameters:
    // low 2 and high 5 are stored as 5, 2. The layer and the hidden flag are carried over
    // unchanged.
    if (visibility)
        *visibility = {visibility->Layer, high, low, visibility->Hidden};
    return visibility != nullptr;
}

short GetNextClickObject(CUserObjectLayer& objects, Out<int> id, Out<short> type) {
    const std::optional<ObjectHit> hit = objects.GetNextClickObject();
    // Both outputs are written even without a hit, as 0 and atNothing.
    id = hit ? hit->id : 0;
    type = !hit ? atNothing : hit->isTruckStop ? atTruckStop : atUserObject;
    return hit.has_value();
}

/// A long, because the count can pass 32,767.
int GetObjectsOnMap(CMapWnd& map, bool visibleOnly, OutArray<int> idArray, OutArray<short> typeArray,
                    OutArray<int> xArray, OutArray<int> yArray) {
    std::vector<int> ids, xs, ys;
    std::vector<short> types;
    // The four lists grow together, so index n describes the same object in each. Positions are
    // pixels of the window, not geographic coordinates.
    for (const ObjectInView& object : map.GetObjectsOnMap(visibleOnly)) {
        ids.push_back(object.id);
        types.push_back(object.type);
        xs.push_back(object.pixel.x());
        ys.push_back(object.pixel.y());
    }
    idArray = ids;
    typeArray = types;
    xArray = xs;
    yArray = ys;
    return int(ids.size());
}

constexpr Member rows[] = {
    {"DeleteObjectOnMap(ObjectID)", 103, method<DeleteObjectOnMap>},
    {"DeleteAllObjectsOnMap", 104, method<DeleteAllObjectsOnMap>},
    {"MoveUserObject(ObjectID, newLat, newLon)", 153, method<MoveUserObject>},
    {"MoveUserObjectEx(ObjectID, newLat, newLon, SnapToRoad, CenterMapOnObject)", 264, method<MoveUserObjectEx>},
    {"HighlightUserObject(ObjectID, bHighlight)", 170, method<&CUserObjectLayer::HighlightObject>},
    {"ShowUserObject(ObjectID, bShow)", 321, method<ShowUserObject>},
    {"SetObjectDisplayLevelRange(ObjectID, Low, High)", 277, method<SetObjectDisplayLevelRange>},
    {"GetNextClickObject(ObjectID, ObjectType)", 201, method<GetNextClickObject>},
    {"GetObjectsOnMap(bVisibleOnly, IDs, Types, xs, ys)", 234, method<GetObjectsOnMap>},
    {"FrameObjectsOnMap", 216, method<&CMapWnd::FrameUserObjects>},
    {"UserObjectTextSize", 280, field<&CUserObjectLayer::UserObjectTextSize>},
};

} // namespace

MemberFamily objectMembers() {
    return {"Placed objects", rows};
}

} // namespace cartavel

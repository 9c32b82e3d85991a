/*
 * Places pictures, symbols, marks, texts, circles and figures on the map and tests whether a point
 * lies in a polygon. A member first turns a position or a location id into a point of the
 * projected plane, then builds the look of the object and hands both to the map window's object
 * layer under the caller's id. An empty spot stops this before the layer is reached, and the
 * answer is then 0. Colours given with an alpha of zero are mostly taken as opaque, so callers may
 * leave the alpha out.
 */
#include "cartavel/control/members/map_bindings.h"
#include "cartavel/control/positions.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/objects/object_layer.h"

// Every member takes a click flag and a drag flag, to which nothing gives a meaning.

namespace cartavel {
namespace {

/// Where an object is to stand; nothing for an unknown location or a position off the earth.
using Spot = std::optional<MapPoint>;

/// 0xAARRGGBB, unlike the other colours of the control.
using Argb = quint32;

// 0x00FF0000 becomes the opaque 0xFFFF0000, while 0x80FF0000 keeps its half transparency. An alpha
// of zero therefore cannot ask for an invisible colour: plain 0 comes out as opaque black.
QRgb opaqueUnlessGiven(Argb colour) {
    return qAlpha(colour) == 0 ? colour | opaque : colour;
}

Spot spotAt(int latitude, int longitude) {
    const std::optional<PlanePoint> point = planePointOf(latitude, longitude);
    return point ? Spot(point->truncated()) : std::nullopt;
}

Spot spotOf(ControlState& control, int locationId) {
    const auto location = control.engine.data().locations.GetLocation(locationId, Attach::No);
    return location ? Spot(location->position) : std::nullopt;
}

/// Nothing when an array is too short or a position does not project.
std::optional<std::vector<MapPoint>> spotsAt(const std::vector<int>& latitudes, const std::vector<int>& longitudes,
                                             int count) {
    // The arrays may be longer than count, and the surplus is ignored. std::ssize is signed, which
    // keeps the comparison with an int free of unsigned conversion. A count of 0 passes and gives
    // an empty list, which is not the same as nothing.
    if (count < 0 || count > std::ssize(latitudes) || count > std::ssize(longitudes))
        return std::nullopt;
    std::vector<MapPoint> points;
    for (int i = 0; i < count; ++i) {
        const Spot spot = spotAt(latitudes[i], longitudes[i]);
        // One bad position rejects the whole list, since a figure drawn without one of its corners
        // would have another shape.
        if (!spot)
            return std::nullopt;
        points.push_back(*spot);
    }
    return points;
}

// The common last step for pictures, marks, texts and circles. It takes the spot still optional,
// so the callers need no check of their own. Texts and circles have no tip to give and use the
// empty default.
bool place(ControlState& control, int id, Spot spot, CMapPointObject::Look look, Visibility visibility,
           const QString& description, const QString& tip = {}) {
    return spot && control.map->userObjects().Place(id, {*spot, std::move(look), visibility, description, tip});
}

QImage pictureFile(const QString& path, OleColour transparent) {
    // All bits set means that no colour is transparent, and 0 is passed on for that. A real colour
    // gets full alpha, so black as the key arrives as 0xFF000000 and can't be mistaken for no key.
    constexpr OleColour none = 0xFFFFFFFF;
    return loadKeyedPicture(path, transparent == none ? 0 : colourIn(transparent) | opaque);
}

short PlaceBMPOnMap(ControlState& control, int id, const QString& description, int latitude, int longitude, short level,
                    short layer, const QString& path, OleColour transparent, short, short, const QString& tip) {
    // The braces hold the layer and then the upper display level, the reverse of the parameter
    // order. Both are shorts, so a swap would compile unnoticed. The lower level and the hidden
    // flag keep their defaults.
    return place(control, id, spotAt(latitude, longitude), pictureFile(path, transparent), {layer, level}, description,
                 tip);
}

short PlaceBMPOnMapLocation(ControlState& control, int id, const QString& description, int locationId, short level,
                            short layer, const QString& path, OleColour transparent, short, short, const QString& tip) {
    return place(control, id, spotOf(control, locationId), pictureFile(path, transparent), {layer, level}, description,
                 tip);
}

short PlaceBuiltinBMPOnMap(CMapWnd& map, int id, short symbol, const QString& description, int latitude, int longitude,
                           short level, short layer, short, short, const QString& tip) {
    const Spot spot = spotAt(latitude, longitude);
    // Symbols have a method of their own in the layer and so bypass place; the spot has to be
    // tested here before it is dereferenced.
    return spot && map.userObjects().PlaceSymbol(id, symbol, *spot, {layer, level}, description, tip);
}

/// The four members that place marks differ in how the spot is given and in whether an outline follows.
template <auto findSpot, short leastOutline, class... Where>
struct MarkPlacing {
    // Where holds the types that say where the mark goes: two ints for a position, one for a
    // location id. A pack in the middle of a parameter list cannot be deduced, which is why it
    // belongs to the struct and is spelled out in the two aliases below.
    static short outlined(ControlState& control, int id, Where... where, const QString& description, short level,
                          short layer, short innerShape, short innerSize, Argb innerColour, short outerShape,
                          short outerSize, Argb outerColour, short, short, const QString& tip, Argb outlineColour,
                          short thickness) {
        // A thickness under leastOutline becomes 1. MarksAtPosition has a limit of 1, so 0 is
        // raised to 1; MarksAtLocation has a limit of 0, so 0 stays and only negative values are
        // raised.
        const MarksLook look{{innerShape, innerSize, opaqueUnlessGiven(innerColour)},
                             {outerShape, outerSize, opaqueUnlessGiven(outerColour)},
                             opaqueUnlessGiven(outlineColour),
                             thickness < leastOutline ? short(1) : thickness};
        return place(control, id, findSpot(control, where...), look, {layer, level}, description, tip);
    }

    static short plain(ControlState& control, int id, Where... where, const QString& description, short level,
                       short layer, short innerShape, short innerSize, Argb innerColour, short outerShape,
                       short outerSize, Argb outerColour, short click, short drag, const QString& tip) {
        // Goes through the instantiation with a limit of 0, whatever the limit of its own struct,
        // so that the thickness of 0 passed here stays 0. With MarksAtPosition's limit of 1, plain
        // marks would get an outline.
        return MarkPlacing<findSpot, 0, Where...>::outlined(control, id, where..., description, level, layer,
                                                            innerShape, innerSize, innerColour, outerShape, outerSize,
                                                            outerColour, click, drag, tip, 0, 0);
    }
};

// Takes a control it does not use, so that outlined can call it in the same way as spotOf.
Spot spotAtPosition(ControlState&, int latitude, int longitude) {
    return spotAt(latitude, longitude);
}

using MarksAtPosition = MarkPlacing<spotAtPosition, 1, int, int>;
using MarksAtLocation = MarkPlacing<spotOf, 0, int>;

short PlaceTextOnMap(ControlState& control, int id, int latitude, int longitude, const QString& face,
                     const QString& text, short level, short layer, short height, Argb colour, short thickness,
                     Argb outlineColour, short, short) {
    // The look holds only the font, the colours and the outline; the text itself travels as the
    // object's description in the call below.
    const TextLook look{{face, height, opaqueUnlessGiven(colour)}, thickness, opaqueUnlessGiven(outlineColour)};
    return place(control, id, spotAt(latitude, longitude), look, {layer, level}, text);
}

// Serves both circle members, which differ only in inMetres. The flag goes into the look beside
// the radius, so the number itself is not converted here.
template <bool inMetres>
short placeCircle(ControlState& control, int id, int latitude, int longitude, short radius, short height,
                  const QString& face, const QString& text, Argb textColour, Argb fill, Argb outlineColour, short level,
                  short layer) {
    const CircleLook look{radius,
                          inMetres,
                          {face, height, opaqueUnlessGiven(textColour)},
                          opaqueUnlessGiven(fill),
                          opaqueUnlessGiven(outlineColour)};
    return place(control, id, spotAt(latitude, longitude), look, {layer, level}, text);
}

template <CMapShapeObject::Kind kind>
short placeFigure(CMapWnd& map, int id, const std::vector<int>& latitudes, const std::vector<int>& longitudes,
                  int count, Argb penColour, int penStyle, int thickness, bool filled, Argb fill, short maxLevel,
                  short minLevel, short layer) {
    const auto points = spotsAt(latitudes, longitudes, count);
    // Only the pen colour is completed to opaque. The fill is handed on as given, alpha included,
    // unlike the fill of a circle.
    const LineStyle pen{opaqueUnlessGiven(penColour), penStyle, float(thickness)};
    // The upper level comes first in the member's parameters as well as in the braces, whereas
    // SetObjectDisplayLevelRange takes the lower one first.
    return points &&
           map.userObjects().Place(id, CMapShapeObject{kind, *points, pen, {layer, maxLevel, minLevel}, filled, fill});
}

short PlacePolylineOnMap(CMapWnd& map, int id, const std::vector<int>& latitudes, const std::vector<int>& longitudes,
                         int count, Argb penColour, int penStyle, int thickness, short maxLevel, short minLevel,
                         short layer) {
    // A line has no inside, so filled is false and the fill colour a mere placeholder.
    return placeFigure<CMapShapeObject::polyline>(map, id, latitudes, longitudes, count, penColour, penStyle, thickness,
                                                  false, 0, maxLevel, minLevel, layer);
}

short PlaceEllipseOnMap(CMapWnd& map, int id, int top, int left, int bottom, int right, Argb penColour, int penStyle,
                        int thickness, int filled, Argb fill, short maxLevel, short minLevel, short layer) {
    // The two lists pair up by index into the corners (top, left) and (bottom, right), which is
    // why the count is 2. A corner that does not project means no ellipse is placed.
    return placeFigure<CMapShapeObject::ellipse>(map, id, {top, bottom}, {left, right}, 2, penColour, penStyle,
                                                 thickness, filled != 0, fill, maxLevel, minLevel, layer);
}

short PtInPolygon(CMapWnd&, const std::vector<int>& latitudes, const std::vector<int>& longitudes, int count,
                  int latitude, int longitude) {
    // Ring and point are both projected first, so the test runs in the plane and the edges are
    // straight there, not on the globe.
    auto ring = spotsAt(latitudes, longitudes, count);
    const Spot spot = spotAt(latitude, longitude);
    // The test for an empty ring has to come before front and back are used, because a count of 0
    // gives a valid but empty list. Bad input answers 0.
    if (!ring || ring->empty() || !spot)
        return 0;
    // Closes the ring if the caller did not: A, B, C becomes A, B, C, A, while a list that already
    // ends on its first point stays as it is.
    if (ring->back() != ring->front())
        ring->push_back(ring->front());
    return short(PointInPolygon(*spot, *ring));
}

// The quoted parameter names do not always match those of the functions: InnerSize and InnerColor
// of PlaceTextOnMap arrive as height and colour, and OuterColor as outlineColour. Arguments
// correspond by position, so a change to a function's parameter order has to be made in its
// signature here too.
constexpr Member rows[] = {
    {"PlaceBMPOnMap(ObjectID, Description, Latitude, Longitude, DisplayLevel, Layer, BMPPath, TransparentColor, "
     "ClickFlag, DragFlag, TipText)",
     100, method<PlaceBMPOnMap>},
    {"PlaceBMPOnMapLocation(ObjectID, Description, LocationID, DisplayLevel, Layer, BMPPath, TransparentColor, "
     "ClickFlag, DragFlag, TipText)",
     105, method<PlaceBMPOnMapLocation>},
    {"PlaceBuiltinBMPOnMap(ObjectID, BuiltinBMPID, Description, Latitude, Longitude, DisplayLevel, Layer, ClickFlag, "
     "DragFlag, TipText)",
     101, method<PlaceBuiltinBMPOnMap>},
    {"PlaceShapeOnMap(ObjectID, Latitude, Longitude, Description, DisplayLevel, Layer, InnerShape, InnerSize, "
     "InnerColor, OuterShape, OuterSize, OuterColor, ClickFlag, DragFlag, TipText)",
     140, method<&MarksAtPosition::plain>},
    {"PlaceShapeOnMapOL(ObjectID, Latitude, Longitude, Description, DisplayLevel, Layer, InnerShape, InnerSize, "
     "InnerColor, OuterShape, OuterSize, OuterColor, ClickFlag, DragFlag, TipText, OLColor, OLThickness)",
     246, method<&MarksAtPosition::outlined>},
    {"PlaceShapeOnMapLocation(ObjectID, LocationID, Description, DisplayLevel, Layer, InnerShape, InnerSize, "
     "InnerColor, OuterShape, OuterSize, OuterColor, ClickFlag, DragFlag, TipText)",
     141, method<&MarksAtLocation::plain>},
    {"PlaceShapeOnMapLocationOL(ObjectID, LocationID, Description, DisplayLevel, Layer, InnerShape, InnerSize, "
     "InnerColor, OuterShape, OuterSize, OuterColor, ClickFlag, DragFlag, TipText, OLColor, OLThickness)",
     245, method<&MarksAtLocation::outlined>},
    {"PlaceTextOnMap(ObjectID, Latitude, Longitude, FontFaceName, Description, DisplayLevel, Layer, InnerSize, "
     "InnerColor, OutLineThickness, OuterColor, ClickFlag, DragFlag)",
     320, method<PlaceTextOnMap>},
    {"PlaceCircleOnMap(ObjectID, Latitude, Longitude, radius, TextHeight, FontFaceName, Text, TextColor, FillColor, "
     "OutLineColor, DisplayLevel, Layer)",
     243, method<placeCircle<false>>},
    {"PlaceFixedRadiusCircleOnMap(ObjectID, Latitude, Longitude, radius, TextHeight, FontFaceName, Text, TextColor, "
     "FillColor, OutLineColor, DisplayLevel, Layer)",
     323, method<placeCircle<true>>},
    {"PlacePolylineOnMap(ID, lats, lons, PointCount, PenColor, PenStyle, PenThickness, MaxDisplayLevel, "
     "MinDisplayLevel, Layer)",
     176, method<PlacePolylineOnMap>},
    {"PlacePolygonOnMap(ID, lats, lons, PointCount, PenColor, PenStyle, PenThickness, bFilled, FillColor, "
     "MaxDisplayLevel, MinDisplayLevel, Layer)",
     177, method<placeFigure<CMapShapeObject::polygon>>},
    {"PlaceEllipseOnMap(ID, TopLat, LeftLon, BottomLat, RightLon, PenColor, PenStyle, PenThickness, bFilled, "
     "FillColor, MaxDisplayLevel, MinDisplayLevel, Layer)",
     178, method<PlaceEllipseOnMap>},
    {"PtInPolygon(lats, lons, PointCount, Latitude, Longitude)", 182, method<PtInPolygon>, Member::hidden},
};

} // namespace

MemberFamily placingMembers() {
    return {"Placing objects", rows};
}

} // namespace cartavel

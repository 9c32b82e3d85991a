/*
 * Binds the members for position, scale, panning, mouse buttons and custom menu items, almost all
 * of them directly to methods of the map window or fields of its display settings. Panning alone
 * needs a function here, to fix the direction.
 */
#include "cartavel/control/members/map_bindings.h"

namespace cartavel {
namespace {

// With the direction as a template argument, the eight pan members share one body and still take
// nothing but the fraction from the caller.
template <Compass direction>
void pan(CMapWnd& map, float fraction) {
    map.Pan(direction, fraction);
}

// Some properties read and write by different routes: the centre is read from the view state but
// set through the window, and the button actions are read as stored but set through a setter.
// Binding such a property as a plain field would bypass its setter.
constexpr Member rows[] = {
    {"MapLatitude", 13, property<viewCentre<&ViewState::centreLat>, &CMapWnd::SetMapLatitude>},
    {"MapLongitude", 14, property<viewCentre<&ViewState::centreLon>, &CMapWnd::SetMapLongitude>},
    {"ScaleFactor", 16, property<&CMapWnd::ScaleFactor, &CMapWnd::SetScaleFactor>},
    {"ScaleUnits", 79, property<&CMapWnd::ScaleUnits, &CMapWnd::SetScaleUnits>},
    {"DisplayLevel", 81, readOnly<&CMapWnd::DisplayLevel>},
    {"MinMetersPerPixel", 303, property<stored<&Display::MinMetersPerPixel>, &Display::setMinMetersPerPixel>},
    {"LimitAltitude", 267, field<&Display::LimitAltitude>, Member::unmarked},
    {"Reproject", 327, field<&Display::Reproject>},
    {"Zoom(factor)", 168, method<&CMapWnd::Zoom>},
    {"PanNorth(Percent)", 143, method<pan<Compass::north>>},
    {"PanEast(Percent)", 144, method<pan<Compass::east>>},
    {"PanSouth(Percent)", 145, method<pan<Compass::south>>},
    {"PanWest(Percent)", 146, method<pan<Compass::west>>},
    {"PanNorthEast(Percent)", 147, method<pan<Compass::northEast>>},
    {"PanNorthWest(Percent)", 148, method<pan<Compass::northWest>>},
    {"PanSouthEast(Percent)", 149, method<pan<Compass::southEast>>},
    {"PanSouthWest(Percent)", 150, method<pan<Compass::southWest>>},

    {"LeftButtonAction", 63, property<stored<&Display::LeftButtonAction>, &Display::setLeftButtonAction>},
    {"RightButtonAction", 64, property<stored<&Display::RightButtonAction>, &Display::setRightButtonAction>},
    {"LastClickFlags", 266, readOnly<&CMapWnd::LastClickFlags>},
    {"AddCustomMenuItem(str, UserID)", 159, method<&CMapWnd::AddCustomMenuItem>},
    {"DeleteCustomMenuItem(str, UserID)", 160, method<&CMapWnd::DeleteCustomMenuItem>},
    {"EnableCustomMenuItem(str, UserID, bEnabled)", 169, method<&CMapWnd::EnableCustomMenuItem>},
};

} // namespace

MemberFamily navigationMembers() {
    return {"The view and the mouse", rows};
}

} // namespace cartavel

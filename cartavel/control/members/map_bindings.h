#pragma once

#include "cartavel/control/colours.h"
#include "cartavel/control/control_state.h"
#include "cartavel/mapwnd/map_window.h"

/// What the members that work on the map window share with the persisted properties.
namespace cartavel {

using Display = DisplaySettings;

template <QRgb Display::*colour>
void setColour(Display& settings, OleColour value) {
    settings.*colour = colourIn(value);
}

template <int ViewState::*coordinate>
int viewCentre(CMapWnd& map) {
    return map.view().*coordinate;
}

} // namespace cartavel

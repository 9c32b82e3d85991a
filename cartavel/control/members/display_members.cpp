/*
 * Binds the settings that decide how the map looks: colours, fonts, what is shown, the legend and
 * the gradient maps. Many rows name a data member of Display directly; others go through a setter
 * where storing the value isn't enough, as when windows must be laid out again or the status bar
 * has to follow. Colours are converted on their way in and out. The functions here take Display,
 * ControlState or CMapWnd as first parameter, according to what they change.
 */
#include "cartavel/control/members/map_bindings.h"
#include "cartavel/control/positions.h"
#include "cartavel/control/status_bar.h"
#include "cartavel/mapwnd/gradient/voronoi_sweep.h"

namespace cartavel {
namespace {

template <QRgb Display::*colour>
OleColour getColour(Display& settings) {
    return colourOut(settings.*colour);
}

template <QRgb Display::*colour>
constexpr Binding colourProperty = property<getColour<colour>, setColour<colour>>;

// The result tells whether the value changed: exchange returns the old one, so setting true over
// true gives false.
template <bool Display::*flag>
bool changeFlag(Display& settings, bool value) {
    return std::exchange(settings.*flag, value) != value;
}

// Compares the stored count before and after, not with the argument, so the result holds even if
// the setter stores something other than the count it was given.
bool SetNumOfFuelMapColors(Display& settings, short count) {
    const int before = settings.NumOfFuelMapColors;
    settings.setNumOfFuelMapColors(count);
    return settings.NumOfFuelMapColors != before;
}

// The flag is stored first, so that it already has its new value while the windows are arranged.
void SetShowStatusBar(ControlState& control, bool shown) {
    control.ShowStatusBar = shown;
    control.arrangeWindows();
}

// The number is kept as given, while the pane only asks whether it is zero: 2 shows the pane and
// still reads back as 2.
void SetShowFuelMapOnMenu(ControlState& control, short offered) {
    control.map->settings().ShowFuelMapOnMenu = offered;
    control.statusBar->showValuePane(offered != 0);
}

// Entry i of the three arrays describes one site, so arrays of unequal length are refused before
// anything changes. Three empty arrays pass the check and hand over an empty list of sites.
bool SetUserGradientPts(CMapWnd& map, const std::vector<int>& latitudes, const std::vector<int>& longitudes,
                        const std::vector<float>& values) {
    if (longitudes.size() != latitudes.size() || values.size() != latitudes.size())
        return false;
    std::vector<GradientSite> sites;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // A position with no place on the plane is dropped together with its value, and the call
        // still succeeds: three entries with one such position make two sites.
        if (const auto point = planePointOf(latitudes[i], longitudes[i]))
            sites.push_back({point->truncated(), values[i]});
    }
    map.userGradient().SetSites(std::move(sites));
    return true;
}

// Valid types run from 1 to one below the size of the array, so entry 0 can't be reached from
// here. Any other type gives null, which both callers below test for.
QRgb* permitColour(Display& settings, short permitType) {
    const bool known = permitType >= 1 && permitType < std::ssize(settings.hazMatColours);
    return known ? &settings.hazMatColours[std::size_t(permitType)] : nullptr;
}

// An unknown permit type reads as 0.
OleColour GetHazMatColor(Display& settings, short permitType) {
    const QRgb* colour = permitColour(settings, permitType);
    return colour ? colourOut(*colour) : 0;
}

void SetHazMatColor(Display& settings, short permitType, OleColour value) {
    // Or-ing can only add bits, so the top byte never ends below 0xAF: a plain colour with 0 there
    // gets 0xAF, 0x50 becomes 0xFF, and 0xFF stays.
    constexpr QRgb leastAlpha = 0xAF000000;
    if (QRgb* colour = permitColour(settings, permitType))
        *colour = colourIn(value | leastAlpha);
}

// `field` suits a setting that needs nothing beyond being stored. One whose change must be
// noticed, adjusted or passed on takes `property` with a setter; turning such a row into a `field`
// would lose that step.
constexpr Member rows[] = {
    {"LandColor", 8, colourProperty<&Display::LandColor>},
    {"WaterColor", 12, colourProperty<&Display::WaterColor>},
    {"BorderColor", 10, colourProperty<&Display::BorderColor>},
    {"TextColor", 11, colourProperty<&Display::TextColor>},
    {"LocationColor", 9, colourProperty<&Display::LocationColor>},
    {"StreetHighlightColor", 278, colourProperty<&Display::StreetHighlightColor>},
    {"GetHazMatColor(PermitType)", 331, method<GetHazMatColor>},
    {"SetHazMatColor(PermitType, HighlightColor)", 332, method<SetHazMatColor>},
    {"LocationFontSize", 251, property<stored<&Display::LocationFontSize>, &Display::setLocationFontSize>},
    {"CityFontSize", 319, property<stored<&Display::CityFontSize>, &Display::setCityFontSize>},
    {"UseTexturedBrush", 253, property<stored<&Display::UseTexturedBrush>, changeFlag<&Display::UseTexturedBrush>>},
    {"UseShadowText", 254, property<stored<&Display::UseShadowText>, changeFlag<&Display::UseShadowText>>},
    {"ShieldScale", 262, property<stored<&Display::ShieldScale>, &Display::setShieldScale>, Member::unmarked},
    {"DoubleBufferRedraw", 263, field<&Display::DoubleBufferRedraw>, Member::unmarked},

    {"LevelOfDetail", 15, field<&Display::LevelOfDetail>},
    {"SmallCities", 5, field<&Display::SmallCities>},
    {"ShowCities", 322, field<&Display::ShowCities>},
    {"ShowLakes", 6, field<&Display::ShowLakes>},
    {"ShowShields", 265, field<&Display::ShowShields>, Member::unmarked},
    {"ShowStreets", 83, field<&Display::ShowStreets>},
    {"DynamicStreets", 326, field<&Display::DynamicStreets>},
    {"DisplayItinerary", 276, field<&Display::DisplayItinerary>},

    {"ShowTripLocLocNo", 22, field<&Display::ShowTripLocLocNo>},
    {"ShowTripLocCity", 23, field<&Display::ShowTripLocCity>},
    {"ShowTripLocState", 24, field<&Display::ShowTripLocState>},
    {"ShowTripLocZipCode", 25, field<&Display::ShowTripLocZipCode>},
    {"ShowTripLocDot", 344, field<&Display::ShowTripLocDot>},
    {"ShowTripToolTip", 82, field<&Display::ShowTripToolTip>},

    {"ShowLegendBox", 58, field<&Display::ShowLegendBox>},
    {"ShowScaleInLegend", 59, field<&Display::ShowScaleInLegend>},
    {"ShowRoadsInLegend", 60, field<&Display::ShowRoadsInLegend>},
    {"ShowDisplayLevelInLegend", 61, field<&Display::ShowDisplayLevelInLegend>},
    {"ShowMilesInLegend", 85, field<&Display::ShowMilesInLegend>},
    {"ShowScrollBars", 36, property<stored<&Display::ShowScrollBars>, &CMapWnd::ShowScrollBars>},
    {"ShowStatusBar", 65, property<stored<&ControlState::ShowStatusBar>, SetShowStatusBar>},

    {"ShowFuelMapOnMenu", 84, property<stored<&Display::ShowFuelMapOnMenu>, SetShowFuelMapOnMenu>},
    {"NumOfFuelMapColors", 57, property<stored<&Display::NumOfFuelMapColors, short>, SetNumOfFuelMapColors>},
    {"ShowUserGradientMap", 66, field<&Display::ShowUserGradientMap>},
    {"SetUserGradientPts(lats, lons, Vals)", 161, method<SetUserGradientPts>},
    {"SmoothGradient", 284, field<&Display::SmoothGradient>, Member::hidden | Member::unmarked},
    {"ShowGradientEdges", 285, field<&Display::ShowGradientEdges>, Member::hidden | Member::unmarked},
};

} // namespace

MemberFamily displayMembers() {
    return {"How the map looks", rows};
}

} // namespace cartavel

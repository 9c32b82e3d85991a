/*
 * Sets and reads how roads look on the map: a line style for each road type, one for the route of
 * the current trip, and highlights for single roads. Everything is kept in the map's Display
 * settings. The two style functions find their entry through one shared lookup, while the
 * highlight functions work on one container keyed by road id. A highlight keeps its colour both
 * converted and as given, so that containers read back exactly what they set.
 */
#include "cartavel/control/members/map_bindings.h"

namespace cartavel {
namespace {

/// The road type after the eight classes stands for the route of the current trip.
constexpr short routeType = 9;

// Answers a pointer into the settings, so writing through it changes the style in place. Types 1
// to 8 have a style each; a type outside 1 to 9 gives null, which both callers turn into 0.
LineStyle* styleOf(ControlState& control, short roadType) {
    Display& settings = control.map->settings();
    if (roadType != routeType)
        return roadType >= 1 && roadType < routeType ? &settings.roadStyles[roadType] : nullptr;
    const int trip = control.engine.GetCurrentTrip();
    // Styles are indexed from 0: trip 2 uses entry 1, and a trip above tripStyleCount shares entry
    // 0.
    return &settings.tripRouteStyles[trip <= Display::tripStyleCount ? trip - 1 : 0];
}

short ChangeRoadProperties(ControlState& control, short roadType, OleColour colour, short thickness, short dashStyle) {
    // An alpha of 160 out of 255 lets the map show through the route; the other road types are
    // drawn opaque.
    constexpr QRgb translucent = 0xA0000000;
    LineStyle* style = styleOf(control, roadType);
    if (style)
        *style = {colourIn(colour, roadType == routeType ? translucent : opaque), dashStyle, float(thickness)};
    return style != nullptr;
}

short GetRoadProperties(ControlState& control, short roadType, Out<OleColour> colour, Out<short> thickness,
                        Out<short> dashStyle) {
    const LineStyle* style = styleOf(control, roadType);
    if (!style)
        return 0;
    // The route's alpha is not part of the colour that the container gave, so it is masked off
    // before the colour goes out.
    colour = colourOut(roadType == routeType ? style->colour & ~opaque : style->colour);
    thickness = short(style->width);
    dashStyle = short(style->dashStyle);
    return 1;
}

void SetRoadHighlight(Display& settings, int road, int highlighted, OleColour colour) {
    // Replaces an earlier highlight of the same road. A flag of 0 is stored as well, so the road
    // still appears in the lists that GetRoadHighlights fills.
    settings.roadHighlights[road] = {quint8(highlighted), colourIn(colour), colour};
}

void GetRoadHighlight(Display& settings, int road, Out<int> highlighted, Out<OleColour> colour) {
    // Looks the road up with find, because indexing would add an entry for each road asked about.
    // A road without an entry answers with the values of a blank highlight.
    const auto found = settings.roadHighlights.find(road);
    const RoadHighlight highlight = found != settings.roadHighlights.end() ? found->second : RoadHighlight{};
    highlighted = highlight.flag;
    colour = highlight.colourAsGiven;
}

void ClearRoadHighlights(Display& settings) {
    settings.roadHighlights.clear();
}

/// Takes variants, because the old highlights go even when the new ones are not arrays of numbers.
void SetRoadHighlights(Display& settings, const QVariant& roadArray, const QVariant& flagArray,
                       const QVariant& colourArray) {
    ClearRoadHighlights(settings);
    std::vector<int> roads;
    std::vector<short> flags;
    std::vector<OleColour> colours;
    if (!readValue(roadArray, roads) || !readValue(flagArray, flags) || !readValue(colourArray, colours))
        return;
    // The shortest array sets the number of highlights: 3 roads, 3 flags and 2 colours give two.
    // If a road is repeated, its last entry wins.
    for (std::size_t i = 0; i < std::min({roads.size(), flags.size(), colours.size()}); ++i)
        SetRoadHighlight(settings, roads[i], flags[i], colours[i]);
}

void GetRoadHighlights(Display& settings, OutArray<int> roadArray, OutArray<short> flagArray,
                       OutArray<OleColour> colourArray) {
    std::vector<int> roads;
    std::vector<short> flags;
    std::vector<OleColour> colours;
    for (const auto& [road, highlight] : settings.roadHighlights) {
        roads.push_back(road);
        flags.push_back(highlight.flag);
        colours.push_back(highlight.colourAsGiven);
    }
    roadArray = roads;
    flagArray = flags;
    colourArray = colours;
}

constexpr Member rows[] = {
    {"ChangeRoadProperties(RoadType, RoadColor, RoadThickness, RoadStyle)", 172, method<ChangeRoadProperties>},
    {"GetRoadProperties(RoadType, RoadColor, RoadThickness, RoadStyle)", 213, method<GetRoadProperties>},
    {"SetRoadHighlight(RoadID, bHighlight, HighlightColor)", 306, method<SetRoadHighlight>},
    {"GetRoadHighlight(RoadID, bHighlight, HighlightColor)", 305, method<GetRoadHighlight>},
    {"SetRoadHighlights(RoadID, bHighlight, HighlightColor)", 295, method<SetRoadHighlights>},
    {"GetRoadHighlights(RoadID, bHighlight, HighlightColor)", 298, method<GetRoadHighlights>},
    {"ClearRoadHighlights", 296, method<ClearRoadHighlights>},
    {"TrackRoads", 297, field<&Display::TrackRoads>},
    {"ShowHazMatClass", 330, field<&Display::ShowHazMatClass>},
};

} // namespace

MemberFamily roadStyleMembers() {
    return {"How roads are drawn", rows};
}

} // namespace cartavel

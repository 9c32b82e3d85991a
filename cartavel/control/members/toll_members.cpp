/*
 * Sets toll options, lists toll data and draws toll chains on the map. The listing members fill
 * arrays for the container and return their length. GenerateTollChains finds the chains once,
 * writes them as text, then marks each on the map and, on request, saves a picture of it. It
 * drives the control through its published members as well as the map window directly, so the
 * order of drawing, saving and clearing matters.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/members/map_bindings.h"
#include "cartavel/control/positions.h"
#include "cartavel/routing/queries/toll_chains.h"

#include <QFile>

#include <algorithm>
#include <numeric>

namespace cartavel {
namespace {

void SetTollOptions(CTrip& trip, short axleClass, short weightClass, short configClass, const QString& credentials,
                    short tandem) {
    // Assigning the whole struct also starts autoPayFlags afresh, so flags from an earlier call
    // don't pile up before the loop appends new ones.
    trip.tollOptions = {axleClass, weightClass, configClass, tandem != 0};
    // The position of a character is the position of its flag, and anything but '0' means true:
    // "101" gives true, false, true.
    for (const QChar credential : credentials)
        trip.tollOptions.autoPayFlags.push_back(credential != '0');
}

short GetTollAutoPayTypes(DataSet& data, OutArray<QString> nameArray) {
    const QStringList& names = data.tolls.groupNames;
    nameArray.clear();
    if (!names.isEmpty())
        nameArray = {names.begin(), names.end()};
    return short(names.size());
}

// The four arrays run in parallel: the same index in each describes one toll segment, in the order
// of the legs and of the segments within a leg. Without a trip all four are cleared and the result
// is 0.
int GetTollSegs(CMapEngine& engine, OutArray<int> entryArray, OutArray<int> exitArray, OutArray<QString> nameArray,
                OutArray<QString> stateArray) {
    std::vector<int> entries, exits;
    std::vector<QString> names, states;
    if (const CTrip* trip = engine.findTrip()) {
        for (const CLeg& leg : trip->legs()) {
            for (const TollSegment& toll : leg.BuildTollSegments(engine.data())) {
                entries.push_back(toll.entryNode);
                exits.push_back(toll.exitNode);
                names.push_back(toll.name);
                states.push_back(GetStateAbbreviation(toll.stateNo));
            }
        }
    }
    // An empty list clears the container's array instead of being assigned to it, so old contents
    // don't survive a call that finds nothing.
    const auto handOut = [](auto array, const auto& values) { values.empty() ? array.clear() : array = values; };
    handOut(entryArray, entries);
    handOut(exitArray, exits);
    handOut(nameArray, names);
    handOut(stateArray, states);
    return int(entries.size());
}

/// Latitude and longitude.
std::pair<int, int> positionOf(MapPoint point) {
    std::pair<int, int> position;
    writePosition(CAlbersProjection().Inverse(point), position.first, position.second);
    return position;
}

/// A circle on each node: a red "B" where the chain begins and a green "E" where it ends.
void markChain(CCartavel2& control, Polyline nodes, int& circleId) {
    constexpr int radius = 10, textHeight = 10, black = 0, everyLevel = 9, layer = 3;
    constexpr int red = 0x7FFF0000, green = 0x7F00FF00, grey = 0x7F000000;
    for (const MapPoint& node : nodes) {
        // Addresses are compared, not coordinates, so a chain that returns to its starting point
        // still gets one "B" and one "E". This needs the loop to take nodes by reference. The
        // first test wins, so a chain of a single node is marked "B".
        const auto [text, fill] = &node == &nodes.front()  ? std::pair("B", red)
                                  : &node == &nodes.back() ? std::pair("E", green)
                                                           : std::pair("", grey);
        const auto [latitude, longitude] = positionOf(node);
        control.get("PlaceCircleOnMap", {circleId++, latitude, longitude, radius, textHeight, "Tahoma", text, black,
                                         fill, black, everyLevel, layer});
    }
}

// Centres the map on the chain's bounding box and scales it to the longer side plus half as much
// again: a box of 4000 by 2000 gives 6000. The nodes must not be empty, as minmax needs at least
// one. Widening to double before subtracting keeps the extents from overflowing.
void savePicture(CMapWnd& map, Polyline nodes, const QString& path) {
    constexpr double roomAround = 1.5;
    constexpr int ownSize = -1, quality = 75;
    const auto [west, east] = std::ranges::minmax(nodes, {}, &MapPoint::x);
    const auto [south, north] = std::ranges::minmax(nodes, {}, &MapPoint::y);
    const auto [latitude, longitude] = positionOf({std::midpoint(west.x, east.x), std::midpoint(south.y, north.y)});
    map.SetMapLatitude(latitude);
    map.SetMapLongitude(longitude);
    map.SetScaleFactor(int(roomAround * std::max(double(east.x) - west.x, double(north.y) - south.y)));
    map.SaveJPG(path, ownSize, ownSize, false, quality);
}

void GenerateTollChains(ControlState& state, const QString& textPath, const QString& imageFolder, int makeImages) {
    const DataSet& data = state.engine.data();
    const TollChainSet chains = findTollChains(data);
    // If the file can't be opened, the text is skipped and drawing still goes ahead. The file
    // closes at the end of this statement, before any drawing starts.
    if (QFile file(textPath); file.open(QIODevice::WriteOnly))
        file.write(tollChainText(chains, data));

    // Must precede the pictures, because savePicture works out its scale factor from map
    // coordinates.
    state.control.put("ScaleUnits", int(scaleMetres));
    for (const auto& [road, chainsOfRoad] : chains) {
        // Circle numbers run on through all chains of one road and start again at 1 for the next
        // road.
        int circleId = 1;
        for (int number = 1; const TollChain& chain : chainsOfRoad) {
            std::vector<MapPoint> nodes;
            for (const int node : chain)
                nodes.push_back(data.map.GetNodeXY(node));
            markChain(state.control, nodes, circleId);
            if (makeImages != 0) {
                // The image number starts at 1 for each road and advances here, so it counts saved
                // pictures.
                savePicture(*state.map, nodes,
                            dataFilePath(imageFolder, tollChainImageName(road.first, road.second, number++)));
                // Clears the circles once the picture is saved, so the next picture doesn't show
                // this chain's marks. Without images they stay on the map.
                state.control.get("DeleteAllObjectsOnMap");
            }
        }
    }
}

constexpr Member rows[] = {
    {"SetTollOptions(AxleClass, WeightClass, ConfigClass, Credentials, bTandem)", 337, method<SetTollOptions>},
    {"GetTollAutoPayTypes(AutoPayNames)", 338, method<GetTollAutoPayTypes>},
    {"GetTollSegs(EntryNodes, ExitNodes, RoadNames, States)", 342, method<GetTollSegs>, Member::hidden},
    {"GenerateTollChains(OutPath, ImageFolder, MakeImages)", 341, method<GenerateTollChains>, Member::hidden},
};

} // namespace

MemberFamily tollMembers() {
    return {"Tolls", rows};
}

} // namespace cartavel

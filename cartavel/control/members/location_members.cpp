/*
 * Looks up places, junctions and the nearest road, and converts between map pixels and geographic
 * positions. Place texts come from one helper, whether they are handed out by a call or read
 * through properties that refer to a location id remembered in the control's cursors. Most lookups
 * answer whether something was found, and several leave their outputs unwritten when nothing was,
 * so a caller has to look at the answer first.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/members/place_texts.h"
#include "cartavel/control/positions.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/places/postal_code.h"
#include "cartavel/mapwnd/map_window.h"

namespace cartavel {
namespace {

// The single way to a place's texts here: it fetches the record and derives the texts from it,
// with nothing for an unknown id. Callers test the optional to form their own answer.
std::optional<PlaceTexts> textsOf(const DataSet& data, int locationId) {
    const auto place = data.locations.GetLocation(locationId, Attach::No);
    return place ? std::optional(PlaceTexts::of(data, *place)) : std::nullopt;
}

short FetchLocationText(DataSet& data, int locationId, Out<QString> text) {
    const auto texts = textsOf(data, locationId);
    if (texts)
        text = texts->line() + ", " + TrimTrailingSpaces(texts->county);
    return texts.has_value();
}

short FetchLocationDataAR(CCartavel2& control, const std::vector<int>& locationIds, OutArray<QString> cities,
                          OutArray<QString> states, OutArray<QString> zips, OutArray<QString> counties) {
    // Sized to the ids beforehand, so an unknown location leaves empty texts at its index and
    // entry n of the four arrays still belongs to locationIds[n]. The answer is 1 however many
    // were found.
    std::vector<QString> city(locationIds.size());
    std::vector<QString> state = city, zip = city, county = city;
    for (std::size_t index = 0; index < locationIds.size(); ++index)
        control.FetchLocationData(locationIds[index], city[index], state[index], zip[index], county[index]);
    cities = city;
    states = state;
    zips = zip;
    counties = county;
    return 1;
}

short PropFetchLocationData(ControlState& control, int locationId) {
    // The cursor moves only to a known location. After a failed call the LocData properties go on
    // answering for the one remembered before.
    if (!textsOf(control.engine.data(), locationId))
        return 0;
    control.cursors.locationId = locationId;
    return automationTrue;
}

template <QString PlaceTexts::*text>
QString rememberedPlace(ControlState& control) {
    const int locationId = control.cursors.locationId;
    // An id of 0 or less gives an empty text without a lookup. The texts come as textsOf makes
    // them, not in the mixed case that FetchLocationData hands out.
    return locationId > 0 ? textsOf(control.engine.data(), locationId).value_or(PlaceTexts()).*text : QString();
}

void GetLocationXY(DataSet& data, int locationId, Out<int> x, Out<int> y) {
    // An unknown location still writes both outputs, with the position of a default record.
    const MapPoint position = data.locations.GetLocation(locationId, Attach::No).value_or(LocationRecord()).position;
    x = position.x;
    y = position.y;
}

bool GetJunctionName(ControlState& control, int junctionId, Out<QString> name) {
    // One reserved id stands for the junction the control holds as picked, whose text comes from
    // the control. Other ids are taken as national nodes and named by the router. An empty name
    // counts as not found and leaves the output alone.
    const QString found =
        junctionId == CMapEngine::pickedJunctionId
            ? control.pickedJunction().text
            : control.engine.data().router.GetJunctionName(NodeKey::national(junctionId)).value_or("");
    if (!found.isEmpty())
        name = found;
    return !found.isEmpty();
}

short GetJunctionLatLon(DataSet& data, int nodeId, Out<int> latitude, Out<int> longitude) {
    const MapPoint position = data.map.GetNodeXY(nodeId);
    // A zero in either coordinate counts as no position, and the outputs are then not written. The
    // node lies in the projected plane, so the inverse projection has to come first.
    return position.x && position.y && writePosition(CAlbersProjection().Inverse(position), latitude, longitude);
}

short GetPostalCodesForFSAID(DataSet& data, int placeId, OutArray<int> postalCodeIds) {
    const std::vector<int> found = data.locations.postalCodes().GetPostalCodesOfFSA(placeId, codesPerSortationArea);
    if (found.empty())
        postalCodeIds.clear();
    else
        postalCodeIds = found;
    return short(found.size());
}

short GetMapXYFromLL(CMapWnd& map, Out<int> x, Out<int> y, int latitude, int longitude) {
    // The integers are millionths of a degree: 40500000 becomes 40.5 before the map's transform
    // turns it into a pixel. x and y stay unwritten when the transform gives no point.
    const auto point = map.transform().forward(MicroDegrees{latitude, longitude}.degrees());
    if (point) {
        x = point->truncated().x;
        y = point->truncated().y;
    }
    return point.has_value();
}

short GetLLFromMapXY(CMapWnd& map, int x, int y, Out<int> latitude, Out<int> longitude) {
    return writePosition(map.transform().inverse(PlanePoint::of({x, y})), latitude, longitude);
}

short FetchRoutingData(DataSet& data, int latitude, int longitude, Out<int> firstNode, Out<int> secondNode,
                       Out<int> toFirstNode, Out<int> toSecondNode, Out<short> offset, Out<int> road,
                       Out<short> stateNo) {
    // A zero latitude or longitude counts as no position given. The search then doesn't run, and
    // the default NearestRoad takes the place of its result.
    const auto point = latitude && longitude ? planePointOf(latitude, longitude) : std::nullopt;
    const NearestRoad nearest = point ? data.map.FindNearestRoad(point->truncated()) : NearestRoad();
    // Out of reach, a default attachment supplies the five node and distance outputs, while road
    // and stateNo are left unwritten.
    const RoadAttachment attachment = nearest.withinReach ? nearest.location.attachment : RoadAttachment();
    firstNode = attachment.firstNode.id;
    secondNode = attachment.secondNode.id;
    toFirstNode = attachment.distanceToFirstNode;
    toSecondNode = attachment.distanceToSecondNode;
    offset = short(attachment.distanceToRoad);
    if (nearest.withinReach) {
        road = attachment.road.id;
        stateNo = short(nearest.location.jurisdiction);
    }
    return nearest.withinReach;
}

constexpr Member rows[] = {
    {"FetchLocationData(LocationID, CityName, State, zip, County)", 111, method<&CCartavel2::FetchLocationData>},
    {"FetchLocationText(LocationID, LocationText)", 110, method<FetchLocationText>},
    {"FetchLocationDataAR(LocationIDs, Cities, States, Zips, Counties)", 281, method<FetchLocationDataAR>,
     Member::hidden},
    {"PropFetchLocationData(LocationID)", 137, method<PropFetchLocationData>},
    {"LocDataCity", 38, readOnly<rememberedPlace<&PlaceTexts::city>>},
    {"LocDataState", 37, readOnly<rememberedPlace<&PlaceTexts::state>>},
    {"LocDataCounty", 52, readOnly<rememberedPlace<&PlaceTexts::county>>},
    {"LocDataZipcode", 53, readOnly<rememberedPlace<&PlaceTexts::zip>>},
    {"GetPostalCodesForFSAID(LocationID, PostalCodeIDs)", 279, method<GetPostalCodesForFSAID>, Member::hidden},
    {"GetLocationXY(LocationID, x, y)", 162, method<GetLocationXY>, Member::hidden},
    {"GetJunctionName(JunctionID, JunctionName)", 152, method<GetJunctionName>},
    {"GetJunctionLatLon(JunctionID, Latitude, Longitude)", 219, method<GetJunctionLatLon>, Member::hidden},
    {"GetMapXYFromLL(x, y, Latitude, Longitude)", 233, method<GetMapXYFromLL>, Member::hidden},
    {"GetLLFromMapXY(x, y, Latitude, Longitude)", 232, method<GetLLFromMapXY>, Member::hidden},
    {"FetchRoutingData(Latitude, Longitude, FirstNode, SecondNode, ToFirstNode, ToSecondNode, Offset, RoadID, StateNo)",
     231, method<FetchRoutingData>, Member::hidden},
};

} // namespace

short CCartavel2::FetchLocationData(int locationId, Out<QString> city, Out<QString> state, Out<QString> zip,
                                    Out<QString> county) {
    const auto texts = textsOf(state_->engine.data(), locationId);
    // Unknown locations leave the four outputs untouched; FetchLocationDataAR relies on this for
    // its empty entries.
    if (texts)
        texts->inMixedCase().writeTo(city, state, zip, county);
    return texts.has_value();
}

MemberFamily locationMembers() {
    return {"Places, junctions and coordinates", rows};
}

} // namespace cartavel

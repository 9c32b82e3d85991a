// The engine's searches, and the ways in which it places a stop.

#include "cartavel/routing/map_engine.h"

#include "cartavel/mapdata/geometry/projection.h"
#include "cartavel/mapdata/places/postal_code.h"

#include <algorithm>
#include <cstdlib>

namespace cartavel {
namespace {

std::optional<MapPoint> planePoint(const LatLonStop& place) {
    constexpr double degreesPerUnit = 0.000001;
    if (place.latitude == 0 || place.longitude == 0)
        return std::nullopt;
    const auto point = CAlbersProjection().Forward({place.latitude * degreesPerUnit, place.longitude * degreesPerUnit});
    // The added half makes a positive coordinate round to the nearest whole number: 1234.6 becomes
    // 1235.1 and is cut to 1235.
    return point ? std::optional(PlanePoint{point->x + 0.5, point->y + 0.5}.truncated()) : std::nullopt;
}

/// Reads the text as a code of the stop's own country.
void setZip(Stop& stop, const QString& text) {
    // The stop's jurisdiction must be set before this call, since it picks the reading. strtol
    // stops at the first character that does not fit a number, so "75201-1234" gives 75201.
    if (stop.jurisdiction == alaska || JurisdictionRegion(stop.jurisdiction) == contiguousStatesRegion) {
        stop.zip = text.startsWith('#') ? severalZips : int(std::strtol(text.toLatin1().constData(), nullptr, 10));
    } else if (text == "###-###") {
        stop.zip = severalZips;
    } else {
        stop.postalForm = text.contains('#') ? districtPostalForm : fullPostalForm;
        stop.zip = PackPostalCode(text);
    }
}

/// Keeps the road that the nearest-road search found: of two that join the same nodes, the graph names only the first.
void completeRoad(RoadAttachment& attachment, const CRouter& router) {
    if (attachment.road == RoadKey{})
        attachment.road = router.FindLinkRoad(attachment.firstNode, attachment.secondNode);
}

} // namespace

// The road is filled in before the stop is moved into the trip, and the listener hears of it only
// once the trip holds it.
void CMapEngine::placeStop(CTrip& trip, int slot, Stop stop) {
    completeRoad(stop.attachment, data_->router);
    trip.SetStop(slot, std::move(stop));
    listener_.stopPlaced();
}

// Slots count from 0 here, while a LocationNo counts from 1. DeleteStop runs before the lookup, so
// an unknown id returns false with the slot's former stop already given up.
bool CMapEngine::SetTripLocID(int slot, int locationId) {
    if (slot < 0)
        return false;
    CTrip& trip = tripForStops();
    trip.DeleteStop(slot);
    const auto location = data_->locations.GetLocation(locationId, Attach::Yes);
    if (!location)
        return false;
    Stop stop{*location};
    stop.locationId = locationId;
    placeStop(trip, slot, std::move(stop));
    return true;
}

bool CMapEngine::SetTripLocLatLon(int LocationNo, const LatLonStop& place, int regionFilter, CTrip* trip) {
    const auto point = planePoint(place);
    if (LocationNo < 1 || !point)
        return false;
    if (!trip)
        trip = &tripForStops();
    // The checks above return with the trip untouched; a failure from here on comes after the
    // deletion.
    trip->DeleteStop(LocationNo - 1);

    const int jurisdiction = GetStateNo(place.state);
    // A known state narrows an open search to its own region, so that the stop does not land on a
    // road in another one. A filter that the caller chose stays.
    if (regionFilter == anyRegion && jurisdiction != 0)
        regionFilter = JurisdictionRegion(jurisdiction);
    const NearestRoad nearest = data_->map.FindNearestRoad(*point, regionFilter);
    if (!nearest.withinReach)
        return false;
    // The stop starts from the nearest road's location, and the caller's values then replace its
    // name and, for a known state, its jurisdiction. setZip has to follow, as it reads that
    // jurisdiction.
    Stop stop{nearest.location};
    stop.latitude = place.latitude;
    stop.longitude = place.longitude;
    stop.name = place.city;
    stop.secondText = place.name;
    if (jurisdiction != 0)
        stop.jurisdiction = jurisdiction;
    setZip(stop, place.zip);
    placeStop(*trip, LocationNo - 1, std::move(stop));
    return true;
}

bool CMapEngine::SetTripLocJct(int LocationNo, int junctionId) {
    if (LocationNo < 1)
        return false;
    Stop stop;
    // This id stands for a junction that the listener holds, not for a node of the road data. Its
    // name is the second of the text's tab-separated fields.
    if (junctionId == pickedJunctionId) {
        const PickedJunction picked = listener_.pickedJunction();
        stop = {data_->map.FindNearestRoad(picked.point).location};
        stop.name = picked.text.section('\t', 1, 1);
    } else if (const auto node = data_->roads.GetNodeName(NodeKey::national(junctionId))) {
        stop.name = node->name;
        stop.position = node->position;
        stop.nodeStop = true;
        // Both ends name the same node, because the stop lies on it and not along a road between
        // two.
        stop.attachment.firstNode = stop.attachment.secondNode = NodeKey::national(junctionId);
    }
    if (stop.position.x == 0 || stop.position.y == 0)
        return false;
    // Set after the branches, since the first of them assigns the whole stop anew.
    stop.kind = junctionStopKind;
    tripForStops().SetStop(LocationNo - 1, std::move(stop));
    listener_.stopPlaced();
    return true;
}

// Turns the 1-based LocationNo into the slot that SetTripLocID expects. The callers' searches have
// run before this check, so even a refused number changes the hits that NextSearch reads.
bool CMapEngine::placeFirstHit(int LocationNo, SearchOutcome hits) {
    return LocationNo >= 1 && hits.count > 0 && SetTripLocID(LocationNo - 1, hits.firstId);
}

bool CMapEngine::SetTripLocZipCode(int LocationNo, const QString& zip) {
    return placeFirstHit(LocationNo, SearchLocationZipCode(zip, 1));
}

bool CMapEngine::SetTripLocCity(int LocationNo, const QString& city) {
    return placeFirstHit(LocationNo, SearchLocationCity(city, 1));
}

bool CMapEngine::SetTripLocCityState(int LocationNo, const QString& city, const QString& state) {
    return placeFirstHit(LocationNo, SearchLocationCityState(city, state, 1));
}

bool CMapEngine::SetTripLocCityStateZip(int LocationNo, const QString& city, const QString& state, const QString& zip) {
    return placeFirstHit(LocationNo, SearchLocationCityStateZip(city, state, zip, 1));
}

bool CMapEngine::SetTripLocText(int LocationNo, const QString& text) {
    return placeFirstHit(LocationNo, SearchLocationText(text, 1));
}

std::optional<TripLoc> CMapEngine::FetchTripLoc(int LocationNo) {
    const CTrip* trip = GetTrip();
    const Stop* stop = trip && LocationNo >= 1 ? trip->GetStop(LocationNo - 1) : nullptr;
    if (!stop)
        return std::nullopt;
    // Leg n leads from stop n to stop n + 1, so LocationNo 3 is stop 2 and is reached by leg 1.
    // The first stop asks for leg -1 and relies on GetLeg to answer null.
    const CLeg* arriving = trip->GetLeg(LocationNo - 2);
    return arriving ? TripLoc{stop, arriving->distance, arriving->time} : TripLoc{stop};
}

// The search runs while the argument is evaluated, so the hits read here are its own. When
// `searched` is false the outcome is empty, even if older hits are still stored.
SearchOutcome CMapEngine::outcome(bool searched) const {
    const std::vector<int>& hits = data_->search.hits();
    return searched && !hits.empty() ? SearchOutcome{int(hits.size()), hits.front()} : SearchOutcome{};
}

SearchOutcome CMapEngine::SearchLocationZipCode(const QString& zip, int capacity) {
    return outcome(data_->search.SearchCityStateZip({}, 0, zip, capacity));
}

SearchOutcome CMapEngine::SearchLocationCityStateZip(const QString& city, const QString& state, const QString& zip,
                                                     int capacity) {
    return outcome(data_->search.SearchCityStateZip(city, GetStateNo(state), zip, capacity));
}

SearchOutcome CMapEngine::SearchLocationCity(const QString& city, int capacity) {
    return outcome(data_->search.SearchCity(city, capacity));
}

SearchOutcome CMapEngine::SearchLocationCityState(const QString& city, const QString& state, int capacity) {
    const int jurisdiction = GetStateNo(state);
    // An unknown state ends this before any search, whereas SearchLocationCityStateZip passes the
    // 0 on.
    return outcome(jurisdiction != 0 && data_->search.SearchCityState(city, jurisdiction, {}, capacity));
}

SearchOutcome CMapEngine::SearchLocationText(const QString& text, int capacity) {
    return outcome(data_->search.SearchText(text, capacity));
}

std::optional<LocationRecord> CMapEngine::NextSearch() {
    return data_->search.NextSearchResult();
}

// Sorts by a tuple: names that begin with the text first, then name, jurisdiction, zip and id.
// `false` sorts before `true`, hence the negation. For "spring", SPRINGFIELD comes before COLD
// SPRING.
std::vector<int> CMapEngine::SortSearchResults(const QString& text) {
    // A hit without a zip takes this key and so follows its namesakes that have an ordinary one.
    constexpr unsigned afterEveryZip = 10'000'000;
    const QString beginning = text.toUpper();
    std::vector<std::tuple<bool, QString, int, unsigned, int>> keys;
    for (const int id : data_->search.hits()) {
        const LocationRecord hit = data_->locations.GetLocation(id, Attach::No).value_or(LocationRecord{});
        keys.emplace_back(!hit.name.startsWith(beginning), hit.name, hit.jurisdiction,
                          hit.zip != 0 ? unsigned(hit.zip) : afterEveryZip, id);
    }
    std::ranges::sort(keys);
    const auto sorted = keys | std::views::elements<4>;
    std::vector<int> ids(sorted.begin(), sorted.end());
    // NextSearch then walks the hits in the order the container was given.
    data_->search.replaceHits(ids);
    return ids;
}

} // namespace cartavel

/*
 * Answers queries about roads and about what lies along the current trip's route. Positions come
 * in as latitudes and longitudes, are projected to the map plane for the search, and pass through
 * the inverse projection when points are handed out. List queries fill the caller's arrays and
 * answer the number of entries; arrays filled by the same call match index by index. When a
 * precondition fails, the functions return early and leave the caller's arrays alone.
 */
#include "cartavel/control/columns.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/objects/road_data.h"
#include "cartavel/control/positions.h"
#include "cartavel/mapdata/tiles/nearby_roads.h"
#include "cartavel/routing/queries/along_route.h"
#include "cartavel/routing/queries/road_search.h"

#include <cmath>

namespace cartavel {
namespace {

/// Hands out the ids and answers their number.
int listed(const std::vector<int>& ids, OutArray<int> array) {
    array = ids;
    return int(ids.size());
}

int NumRoads(DataSet& data) {
    return data.roads.roadIdBound();
}

// Serves as the setter of NumRoads: the value is dropped and false is the answer.
bool ignoreNumRoads(DataSet&, int) {
    return false;
}

std::shared_ptr<CRoadDataObj> GetRoad(CMapEngine& engine, int id) {
    if (!engine.GetTrip())
        return nullptr;
    // An unknown id still yields an object, one around a blank record. Null comes back only when
    // there is no trip.
    return std::make_shared<CRoadDataObj>(engine.data().roads.GetRoad(RoadKey::national(id)).value_or(RoadRecord{}));
}

// Answers -1 when the road is found. On 0 the three outputs keep what they held. The class is the
// stored one, as asked for by RoadClassSource::Stored, and id 0 is refused without a lookup.
short GetRoadData(DataSet& data, int id, Out<QString> name, Out<QString> state, Out<short> roadClass) {
    const auto road = id != 0 ? data.roads.GetRoad(RoadKey::national(id), RoadClassSource::Stored) : std::nullopt;
    if (!road)
        return 0;
    name = road->Name[0];
    state = GetStateAbbreviation(road->StateNo);
    roadClass = short(road->Type);
    return -1;
}

// A search without hits answers 1, with 0 as the only id, so the count alone does not tell whether
// a road was found.
int listRoads(DataSet& data, const QString& description, OutArray<int> ids) {
    std::vector<int> found = GetListOfRoads(data, description);
    // A search that finds nothing answers the one id 0, which no road has.
    if (found.empty())
        found.push_back(0);
    return listed(found, ids);
}

int listRoadsInPolygon(CMapEngine& engine, const std::vector<int>& latitudes, const std::vector<int>& longitudes,
                       int count, OutArray<int> ids) {
    // The count is checked against both arrays before they are indexed. It may be smaller than
    // they are, and then only the first corners are used; a count of 4 with 5 latitudes and 3
    // longitudes answers 0.
    if (count < 1 || count > std::ssize(latitudes) || count > std::ssize(longitudes))
        return 0;
    std::vector<MapPoint> polygon;
    for (int i = 0; i < count; ++i) {
        const auto corner = planePointOf(latitudes[i], longitudes[i]);
        // One corner that cannot be projected gives up the whole query, since leaving it out would
        // search a different shape.
        if (!corner)
            return 0;
        polygon.push_back(corner->truncated());
    }
    return listed(RoadsInPolygon(engine.data(), std::move(polygon), engine.progressSink()), ids);
}

// The query is a template argument, so one body serves both roads and nodes. A trip without legs
// answers 0 before the query runs.
template <auto idsAlongRoute>
int listAlongRoute(CTrip& trip, OutArray<int> ids) {
    return trip.legCount() > 0 ? listed(idsAlongRoute(trip), ids) : 0;
}

int listPositions(const std::vector<MapPoint>& points, OutArray<int> latitudeArray, OutArray<int> longitudeArray) {
    const CAlbersProjection projection;
    std::vector<int> latitudes, longitudes;
    // Each point adds one element to both lists, and writePosition fills the new pair in place.
    // The lists are separate vectors, so growing one does not invalidate the reference into the
    // other.
    for (const MapPoint point : points)
        writePosition(projection.Inverse(point), latitudes.emplace_back(), longitudes.emplace_back());
    longitudeArray = longitudes;
    return listed(latitudes, latitudeArray);
}

int GetLatLonAlongRoute(CMapEngine& engine, OutArray<int> latitudes, OutArray<int> longitudes) {
    const CTrip* trip = engine.GetTrip();
    if (!trip || trip->legCount() == 0)
        return 0;
    std::vector<MapPoint> points;
    // The query yields node ids, which the map turns into plane points before they are converted
    // to latitudes and longitudes.
    for (const int node : nodesAlongRoute(*trip))
        points.push_back(engine.data().map.GetNodeXY(node));
    return listPositions(points, latitudes, longitudes);
}

int GetPtsAlongRoute(CTrip& trip, int interval, short byTime, OutArray<int> latitudes, OutArray<int> longitudes) {
    // Any value of byTime but 0 spaces the points by time. Without points the arrays stay
    // untouched.
    const auto points = trip.GetPointsAlongRoute(interval, byTime ? Spacing::Time : Spacing::Distance);
    return points.empty() ? 0 : listPositions(points, latitudes, longitudes);
}

/// Tenths of a mile from a road's nearest point to the start or the end of the straight piece that it lies on.
template <int step>
int toEndOfPiece(const NearbyRoad& road) {
    // Step 0 picks the start of the piece that was hit and step 1 its end. The index is held to
    // the last point: with 4 points, segment 3 and step 1 give index 3, not 4.
    const MapPoint end = road.shape[std::min<size_t>(road.hit.segment + step, road.shape.size() - 1)];
    // The distance is cut to whole metres before scaling, so 250.9 counts as 250; the tenths are
    // then rounded to the nearest, halves upwards.
    return int(std::floor(std::trunc(distanceBetween(road.hit.nearest, end)) * tenthsOfMilePerMetre + 0.5));
}

int GetRoadsInRadius(DataSet& data, int latitude, int longitude, int metres, OutArray<int> ids, OutArray<int> distances,
                     OutArray<int> toStarts, OutArray<int> toEnds) {
    const auto point = planePointOf(latitude, longitude);
    if (!point || !data.fuel.IsInitialized())
        return 0;
    const std::vector<NearbyRoad> roads = roadsNear(data.map, point->truncated(), metres, metres / 2);
    // All four arrays are built from the same list in the same order, so that one index means one
    // road throughout.
    distances = column(roads, [](const NearbyRoad& road) { return road.hit.distance; });
    toStarts = column(roads, toEndOfPiece<0>);
    toEnds = column(roads, toEndOfPiece<1>);
    return listed(column(roads, &NearbyRoad::roadId), ids);
}

int GetDistanceToRoute(CMapEngine& engine, int latitude, int longitude) {
    const CTrip* trip = engine.GetTrip();
    const auto point = planePointOf(latitude, longitude);
    const auto distance = trip && point ? distanceToRoute(engine.data(), *trip, point->truncated()) : std::nullopt;
    // The distance is in miles until it is converted here, and is rounded to a whole number: 10.4
    // miles answer 10, or 17 in kilometres. No trip, no usable position and no distance found all
    // answer -1.
    return distance ? int(std::lround(*distance * (engine.Kilometers ? kilometresPerMile : 1))) : -1;
}

int GetLocsAlongRoute(CMapEngine& engine, int offset, OutArray<int> idArray, OutArray<int> distanceArray,
                      OutArray<int> offsetArray) {
    const CTrip* trip = engine.GetTrip();
    if (!trip)
        return 0;
    const bool metric = engine.Kilometers;
    std::vector<int> ids, distances, offsets;
    // The search works in metric units, so an offset in miles is converted on the way in and the
    // distance along the route on the way out. That second conversion cuts instead of rounding:
    // 161 becomes 100. The offsets handed out are in metres under either setting.
    for (const PlaceAlongRoute& place :
         placesAlongRoute(engine.data(), *trip, metric ? offset : tenthsOfKilometre(offset), engine.progressSink())) {
        ids.push_back(place.locationId);
        distances.push_back(metric ? place.along : int(place.along / kilometresPerMile));
        offsets.push_back(place.offsetMetres);
    }
    if (ids.empty())
        return 0;
    distanceArray = distances;
    offsetArray = offsets;
    return listed(ids, idArray);
}

constexpr Member rows[] = {
    {"NumRoads", 307, property<NumRoads, ignoreNumRoads>, Member::hidden | Member::unmarked},
    {"GetRoad(RoadID)", 304, method<GetRoad>, Member::hidden},
    {"GetRoadData(RoadID, Name, State, Class)", 273, method<GetRoadData>, Member::hidden},
    {"GetListOfRoads(Description, RoadIDs)", 299, method<listRoads>},
    {"RoadsInPolygon(Latitudes, Longitudes, Count, RoadIDs)", 183, method<listRoadsInPolygon>, Member::hidden},
    {"GetRoadsInRadius(Lat, Lon, Radius, RoadIDs, Distances, ToStarts, ToEnds)", 214, method<GetRoadsInRadius>,
     Member::hidden},
    {"GetRoadIDsAlongRoute(RoadIDs)", 186, method<listAlongRoute<roadsAlongRoute>>, Member::hidden},
    {"GetNodesAlongRoute(NodeIDs)", 185, method<listAlongRoute<nodesAlongRoute>>, Member::hidden},
    {"GetLatLonAlongRoute(Latitudes, Longitudes)", 184, method<GetLatLonAlongRoute>, Member::hidden},
    {"GetPtsAlongRoute(Interval, bByTime, Latitudes, Longitudes)", 287, method<GetPtsAlongRoute>, Member::hidden},
    {"GetDistanceToRoute(Lat, Lon)", 336, method<GetDistanceToRoute>},
    {"GetLocsAlongRoute(Offset, Locs, Dists, Offs)", 335, method<GetLocsAlongRoute>},
};

} // namespace

MemberFamily roadMembers() {
    return {"Roads, and what lies along the route", rows};
}

} // namespace cartavel

/*
 * Measures distances from a point, from the first stop of the trip, and along the route. Straight
 * lines are taken on the map plane in metres; road distances come from one search that starts at
 * the first stop. Trip and road distances are held in tenths of a mile, and the results are
 * converted at the end where the engine is set to kilometres. The members that measure against the
 * route go through pointToMeasure, which makes sure that there is a trip with legs.
 */
#include "cartavel/control/control_state.h"
#include "cartavel/control/positions.h"
#include "cartavel/routing/graph/stop_road.h"
#include "cartavel/routing/queries/along_route.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

// Stands in a list of distances for a place that can't be reached or found, so it must pass
// through any conversion unchanged.
constexpr int noDistance = -1;
constexpr int nowhereNearRoute = 100'000'000;
constexpr double tenthsOfKilometrePerMetre = 0.01;

// Rounds to the nearest whole number, with halves going away from zero; a plain cast would cut
// towards zero.
int rounded(double value) {
    return int(std::lround(value));
}

/// A straight line's metres in the tenths that the control hands out.
double outTenths(const CMapEngine& engine, double metres) {
    return metres * (engine.Kilometers ? tenthsOfKilometrePerMetre : tenthsOfMilePerMetre);
}

// In kilometres, 12345 metres come out as 123 tenths. If either position has no place on the
// plane, the result is -1.
int GetAirDist(CMapEngine& engine, int latitude1, int longitude1, int latitude2, int longitude2) {
    const auto from = planePointOf(latitude1, longitude1);
    const auto to = planePointOf(latitude2, longitude2);
    return from && to ? rounded(outTenths(engine, std::hypot(to->x - from->x, to->y - from->y))) : noDistance;
}

const Stop* firstStop(CMapEngine& engine) {
    const CTrip* trip = engine.GetTrip();
    return trip ? trip->GetFirstStop() : nullptr;
}

/// Tenths of a mile by road from the hub; nothing when no search can start there.
std::optional<std::vector<int>> roadDistances(CMapEngine& engine, const Stop& hub,
                                              const std::vector<int>& locationIds) {
    DataSet& data = engine.data();
    // A single search from the hub serves all the locations, so its cost isn't repeated for each
    // of them.
    const auto search = data.router.SearchFromStop(hub, engine.GetRouteOptions());
    if (!search)
        return std::nullopt;
    std::vector<int> distances;
    for (const int locationId : locationIds) {
        const auto place = data.locations.GetLocation(locationId, Attach::Yes);
        // An unknown location still gets an entry, which keeps the distances parallel to the IDs.
        distances.push_back(place ? search->GetDistanceToStop(*place) : noDistance);
    }
    return distances;
}

// False without a trip, a first stop or any IDs, or when no search can start at the hub;
// `distances` is then not assigned.
bool GetHubDistances(CMapEngine& engine, const std::vector<int>& locationIds, OutArray<int> distances) {
    const Stop* hub = firstStop(engine);
    const auto found = hub && !locationIds.empty() ? roadDistances(engine, *hub, locationIds) : std::nullopt;
    if (found)
        distances = *found;
    return found.has_value();
}

int GetLocsInRadius(CMapEngine& engine, int radius, OutArray<int> locationIds, OutArray<int> airDistances,
                    OutArray<int> actualDistances) {
    if (!firstStop(engine))
        return 0;
    // A copy, because a progress handler may clear the trip.
    const Stop centre = *firstStop(engine);
    // The search takes its radius in tenths of a kilometre, so a radius in miles is converted
    // first.
    auto places = engine.data().locations.FindLocationsInRadius(
        centre.position, engine.Kilometers ? radius : tenthsOfKilometre(radius), engine.progressSink());
    if (places.empty())
        return 0;

    // Nearest first, and places equally far away keep the order in which they were found. The sort
    // comes before the lists are built, so all three share its order.
    std::ranges::stable_sort(places, {}, &LocationDistance::metres);
    std::vector<int> ids, byAir;
    for (const LocationDistance& place : places) {
        ids.push_back(place.locationId);
        // The cast drops the fraction, unlike the rounding in GetAirDist: 1999 metres give 19
        // tenths of a kilometre here, not 20.
        byAir.push_back(int(place.metres * (engine.Kilometers ? tenthsOfKilometrePerMetre : tenthsOfMilePerAirMetre)));
    }
    // If no road search can start, each place gets -1 and the IDs and air distances are still
    // handed out.
    std::vector<int> byRoad = roadDistances(engine, centre, ids).value_or(std::vector(ids.size(), noDistance));
    // Negative entries are markers, not lengths, and skip the conversion.
    for (int& distance : byRoad)
        distance = distance < 0 ? distance : engine.outDistance(distance);
    locationIds = ids;
    airDistances = byAir;
    actualDistances = byRoad;
    return int(ids.size());
}

/// The position in the map plane, provided that the current trip has legs to measure it against.
std::optional<MapPoint> pointToMeasure(CMapEngine& engine, int latitude, int longitude) {
    const CTrip* trip = engine.GetTrip();
    // The trip is tested before the position, so a caller that receives a point may dereference
    // GetTrip() at once.
    const auto point = trip && trip->legCount() > 0 ? planePointOf(latitude, longitude) : std::nullopt;
    return point ? std::optional(point->truncated()) : std::nullopt;
}

// Returns how far the position lies off the route in metres, and writes how far along the trip it
// is. Without a point to measure the result is 0 and `distance` is unchanged.
int GetLocationDistanceAlongTrip(CMapEngine& engine, int latitude, int longitude, Out<int> distance) {
    const auto point = pointToMeasure(engine, latitude, longitude);
    if (!point)
        return 0;
    const RoutePosition found =
        nearestOnRoute(*engine.GetTrip(), engine.data().map, *point).value_or(RoutePosition{nowhereNearRoute});
    // The earlier legs are in tenths of a mile and are brought to metres before adding. Dividing
    // the tenths by 10 leaves whole units: a total of 12345 metres gives 12 kilometres.
    distance = rounded(outTenths(engine, found.metresAlongLeg + found.earlierLegs * metresPerTenthOfMile) / 10);
    return found.offsetMetres;
}

short GetDDFromLatLon(CMapEngine& engine, int latitude, int longitude, Out<int> fromOrigin, Out<int> toTurn,
                      Out<int> offRoute, Out<short> legNumber, Out<short> stepNumber) {
    const auto point = pointToMeasure(engine, latitude, longitude);
    const auto found = point ? nearestOnRoute(*engine.GetTrip(), engine.data().map, *point) : std::nullopt;
    if (!found)
        return 0;
    const std::vector<DirectionStep>& steps = engine.GetTrip()->GetLeg(found->leg)->steps;
    // Needs the steps in ascending order of LastSegment, and finds the first that ends at or after
    // the segment. With last segments 4, 9 and 15, segment 9 belongs to step 2 and segment 10 to
    // step 3.
    const auto step = std::ranges::lower_bound(steps, found->segment, {}, &DirectionStep::LastSegment);
    if (step == steps.end())
        return 0;

    // Rounded to tenths of a mile first, the unit of earlierLegs and CumDistance, and converted
    // only after adding or subtracting. With 100 before the leg, 50 along it and a step ending at
    // 80, the results are 150 and 30, or 241 and 48 in kilometres.
    const int alongLeg = rounded(found->metresAlongLeg * tenthsOfMilePerMetre);
    const double unit = engine.Kilometers ? kilometresPerMile : 1;
    fromOrigin = rounded((found->earlierLegs + alongLeg) * unit);
    toTurn = rounded((step->CumDistance - alongLeg) * unit);
    // Stays in metres whichever unit is set.
    offRoute = found->offsetMetres;
    // Leg and step go out counted from 1, as findStep in the driving directions expects them.
    legNumber = short(found->leg + 1);
    stepNumber = short(step - steps.begin() + 1);
    return 1;
}

constexpr Member rows[] = {
    {"GetAirDist(Lat1, Lon1, Lat2, Lon2)", 252, method<GetAirDist>},
    {"GetHubDistances(LocIDs, Dists)", 173, method<GetHubDistances>},
    {"GetLocsInRadius(radius, LocationIDs, AirDistances, ActualDistances)", 135, method<GetLocsInRadius>},
    {"GetLocationDistanceAlongTrip(Latitude, Longitude, Distance)", 190, method<GetLocationDistanceAlongTrip>,
     Member::hidden},
    {"GetDDFromLatLon(Lat, Lon, DistFromOrg, DistFromTurn, DistOOR, DDLegNum, DDNum)", 250, method<GetDDFromLatLon>},
};

} // namespace

MemberFamily distanceMembers() {
    return {"Distances from a point, a hub or the route", rows};
}

} // namespace cartavel

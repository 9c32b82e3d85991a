/*
 * Finds the stations along a routed trip by asking a callback for those of each road driven. Each
 * station is projected onto the driven stretch of its road, which yields a distance in tenths of a
 * mile and a detour in metres. A map per leg keeps the nearest sighting of each id; the legs are
 * then laid end to end and sorted by distance.
 */
#include "cartavel/routing/fuel/route_stations.h"

#include "cartavel/mapdata/roads/road_table.h"
#include "cartavel/routing/graph/stop_road.h"
#include "cartavel/routing/trip/driven_roads.h"
#include "cartavel/routing/trip/trip.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

/// With its distance from the start of the leg.
RouteStationEntry stationOnSegment(const CLeg& leg, int index, const RoadRecord& road, const StationSlot& station) {
    const RouteSegment& segment = leg.segments[index];
    const auto [begin, end] = drivenStretch(leg, index, road.Length);
    const double onRoad = segment.node == road.LoNode ? station.toLoNode : station.toHiNode;
    // A station outside the driven stretch is moved to its nearer end. On a stretch from 20 to 80,
    // one at 95 counts as at 80 with a detour of 15 tenths, turned into metres.
    const double passed = std::clamp(onRoad, begin, end);
    // Both positions are rounded, so less than a tenth between them is no detour.
    const int detour = int(std::floor(std::abs(onRoad - passed)) / tenthsOfMilePerMetre);

    // The segment's own length includes the mile multiplier.
    const int start = leg.segments[index - 1].cumDistance;
    // A stretch without length would divide by zero, so its stations fall at the segment's start.
    const double fraction = end > begin ? (passed - begin) / (end - begin) : 0;
    return {station.stationId, start + roundedTenths(fraction * (segment.cumDistance - start)),
            station.offRoad + detour};
}

std::map<int, RouteStationEntry> stationsOnLeg(const CLeg& leg, const CRoadTable& roads, int reachMetres,
                                               const StationsOfRoad& stationsOf) {
    std::map<int, RouteStationEntry> nearest;
    // Starts at 1 because stationOnSegment() reads the segment before; the last segment is not
    // searched.
    for (int index = 1; index + 1 < leg.segmentCount(); ++index) {
        const RoadKey key = leg.segments[index].road;
        // Streets are never looked up, and a road record is read only when the road has stations.
        const RoadStations stations = key.isStreet() ? RoadStations() : stationsOf(key.id);
        const auto road = stations.empty() ? std::nullopt : roads.ReadRoad(key);
        if (!road)
            continue;
        for (const StationSlot& station : stations) {
            const RouteStationEntry entry = stationOnSegment(leg, index, *road, station);
            const auto known = nearest.find(entry.stationId);
            if (entry.offRouteMetres <= reachMetres &&
                (known == nearest.end() || entry.offRouteMetres < known->second.offRouteMetres))
                nearest[entry.stationId] = entry;
        }
    }
    return nearest;
}

} // namespace

std::vector<RouteStationEntry> CollectRouteStations(const CTrip& trip, const CRoadTable& roads, int reachMetres,
                                                    const StationsOfRoad& stationsOf) {
    std::vector<RouteStationEntry> stations;
    int earlierLegs = 0;
    for (const CLeg& leg : trip.legs()) {
        for (const auto& [id, entry] : stationsOnLeg(leg, roads, reachMetres, stationsOf))
            stations.push_back({id, earlierLegs + entry.distance, entry.offRouteMetres});
        // Added after the leg's own stations, whose distances count from that leg's start.
        earlierLegs += leg.distance;
    }
    // Stations at equal distances stay in leg order, and by id within a leg.
    std::ranges::stable_sort(stations, {}, &RouteStationEntry::distance);
    return stations;
}

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/places/location_record.h"
#include "cartavel/mapdata/roads/road_record.h"
#include "cartavel/routing/graph/graph_search.h"

#include <cmath>

// How a stop, which lies beside a road and somewhere along it, meets the graph, which knows only the roads' ends.

namespace cartavel {

struct MapDataSet;

/// Stops nearer to each other than this many metres have no way between them.
inline constexpr int samePlaceMetres = 100;

/// 1 / 160.9 in single precision, for straight lines from a stop. It is a hair too large, so 1609 metres are a whole
/// mile.
inline constexpr double tenthsOfMilePerAirMetre = 0.0062150406F;

/// The ends of its road that a truck can drive to from the stop, and those from which it can drive to the stop. None
/// when the stop has no road in this graph.
std::vector<Gateway> departures(const MapDataSet& data, const RoadGraph& graph, const RoadAttachment& stop,
                                const RouteOptions& options);
std::vector<Gateway> arrivals(const MapDataSet& data, const RoadGraph& graph, const RoadAttachment& stop,
                              const RouteOptions& options);

/// Plane metres, rounded.
int StraightDistance(const LocationRecord& a, const LocationRecord& b);
/// Tenths of a mile between the stop and its road.
double offRoadDistance(const RoadAttachment& stop);
/// Tenths of a mile from one stop to another along the road they share: above 0 toward the first stop's second node.
/// Nothing when they share none, or it is one-way in the other direction.
std::optional<double> alongSameRoad(const MapDataSet& data, const RoadAttachment& from, const RoadAttachment& to);

/// To the nearest whole number, halves up.
inline int roundedTenths(double tenths) {
    return int(std::floor(tenths + 0.5));
}

} // namespace cartavel

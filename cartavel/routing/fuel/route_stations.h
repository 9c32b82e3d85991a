#pragma once

#include "cartavel/mapdata/stations/station_link_file.h"
#include "cartavel/routing/fuel/fuel_plan.h"

#include <functional>

namespace cartavel {

class CRoadTable;
class CTrip;

using StationsOfRoad = std::function<RoadStations(int roadId)>;

/// The stations at most `reachMetres` off the trip's route, in the order of travel. Each is listed once for a leg, on
/// the road to which it is nearest. One that lies behind a leg's start or beyond its end counts as lying at that stop,
/// and the way along the road to it as out of route.
std::vector<RouteStationEntry> CollectRouteStations(const CTrip& trip, const CRoadTable& roads, int reachMetres,
                                                    const StationsOfRoad& stationsOf);

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/long_search.h"

#include <optional>
#include <vector>

// What lies on and beside the routes of a trip's legs, in the order of travel.

namespace cartavel {

class CMapData;
class CTrip;
struct CLeg;
struct DataSet;

/// Ids; one that several segments in a row share is listed once.
std::vector<int> nodesAlongRoute(const CTrip& trip);
std::vector<int> roadsAlongRoute(const CTrip& trip);

/// Tenths of a mile by road from the point to the nearest of the route's nodes; nothing when it reaches none.
std::optional<int> distanceToRoute(DataSet& data, const CTrip& trip, MapPoint point);

struct PlaceAlongRoute {
    /// Tenths of a kilometre from the start of the trip.
    int along = 0;
    int offsetMetres = 0;
    int locationId = 0;

    auto operator<=>(const PlaceAlongRoute&) const = default;
};

/// The places within `offset` tenths of a kilometre of the line through the route's nodes.
std::vector<PlaceAlongRoute> placesAlongRoute(const DataSet& data, const CTrip& trip, int offset,
                                              const ProgressSink& progress);

/// The point of a trip's route that is nearest to some position.
struct RoutePosition {
    /// How far the position lies off the route.
    int offsetMetres = 0;
    /// Both count from 0.
    int leg = 0;
    int segment = 0;
    double metresAlongLeg = 0;
    /// The length of the legs before this one, in tenths of a mile.
    int earlierLegs = 0;
};

/// The single-precision value on which published distances rest.
inline constexpr double metresPerTenthOfMile = 160.9F;

/// Nothing when no road of the route has a shape.
std::optional<RoutePosition> nearestOnRoute(const CTrip& trip, const CMapData& map, MapPoint position);

/// The point of the leg's roads that lies that many tenths of a mile from its start; nothing beyond their end.
std::optional<MapPoint> pointOnLeg(const CLeg& leg, const CMapData& map, double tenths);

} // namespace cartavel

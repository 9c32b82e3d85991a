#pragma once

#include "cartavel/mapdata/places/location_record.h"
#include "cartavel/routing/graph/graph_search.h"

#include <memory>

namespace cartavel {

class CStreetSearch;
struct CLeg;
struct MapDataSet;

/// The cheapest ways from one stop, the hub, to everywhere. `CRouter::SearchFromStop` makes one.
class HubSearch {
public:
    static constexpr int unreached = -1;

    /// `streets` is null unless stops lie on streets.
    HubSearch(const MapDataSet& data, const RoadGraph& graph, LocationRecord hub, const RouteOptions& options,
              SearchTree tree, std::shared_ptr<const CStreetSearch> streets);

    /// Tenths of a mile, or `unreached`.
    int GetDistanceToStop(const LocationRecord& to) const;
    /// Tenths of a minute, or `unreached`.
    int GetTimeToStop(const LocationRecord& to) const;
    /// Routes a leg that starts at the hub; false when its end is unreached. A leg whose stops are at one place is
    /// left unrouted, which is no failure.
    bool ReadLegFromHub(CLeg& leg) const;
    const SearchTree& tree() const { return tree_; }

private:
    struct Measures {
        int distance = unreached;
        int time = unreached;
    };

    bool readStreetLeg(CLeg& leg) const;
    Measures measureOnStreets(const LocationRecord& to) const;
    std::optional<int> SameRoadDistance(const RoadAttachment& to) const;
    std::optional<Gateway> arrivalAt(const RoadAttachment& to) const;
    int timeOnRoad(RoadKey road, int distance) const;
    /// From a stop to an end of its road that is `length` away, or back.
    int timeAtStop(const RoadAttachment& stop, int length) const;
    int timeToNode(int node) const;

    const MapDataSet& data_;
    const RoadGraph& graph_;
    LocationRecord hub_;
    RouteOptions options_;
    SearchTree tree_;
    std::shared_ptr<const CStreetSearch> streets_;
    /// By node, for those that a caller has needed so far; the ways to many stops share most of their roads.
    mutable std::vector<int> nodeTimes_;
};

} // namespace cartavel

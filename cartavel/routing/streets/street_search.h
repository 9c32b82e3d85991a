#pragma once

#include "cartavel/mapdata/places/location_record.h"
#include "cartavel/routing/graph/graph_search.h"
#include "cartavel/routing/streets/street_graph.h"

namespace cartavel {

struct MapDataSet;

/// Whether stops lie on streets, which takes the street data of mode 2.
bool routesOnStreets(const MapDataSet& data);

/// All or part of one link, as a truck drives it.
struct StreetStretch {
    RoadKey road;
    /// The end of the link behind the truck.
    NodeKey behind;
    double metres = 0;
};

/// A way between two stops that passes no node of the national network.
struct StreetWay {
    /// Comparable with the costs of the national search.
    Cost cost = 0;
    std::vector<StreetStretch> stretches;
};

/// The cheapest ways between a stop and the national network, through the streets of the stop's cell. The way from the
/// stop to its street counts as part of that street.
class CStreetSearch {
public:
    enum Direction { leaving, arriving };

    /// Null when the cell has no streets. The national graph must outlive the search.
    static std::shared_ptr<const CStreetSearch> Search(const MapDataSet& data, const RoadGraph& national, MapPoint stop,
                                                       Direction direction, const RouteOptions& options);

    /// The first national node of each way, for the ten cheapest such ways at most.
    const std::vector<Gateway>& gateways() const { return gateways_; }
    /// Between the stop and the node of one of the gateways, in the order in which it is driven.
    std::vector<StreetStretch> wayThrough(int nationalNode) const;
    /// From the stop that this search leaves to the one at which the other arrives.
    std::optional<StreetWay> streetWayTo(const CStreetSearch& destination) const;

    /// Where the stop meets its street.
    RoadAttachment attachment() const;
    /// Metres in the unit of the national graph's links.
    int lengthOf(double metres) const;

private:
    using StreetEdge = CStreetGraph::StreetEdge;

    struct Label {
        /// As if the national graph were measured in metres.
        Cost cost = NodeLabel::unreached;
        double metres = 0;
        /// By which the search came here.
        StreetEdge edge;
        /// -1 at an end of the stop's own link.
        int previous = -1;
        /// A national node lies between here and the stop.
        bool isBeyondGateway = false;
    };

    CStreetSearch(CStreetGraph graph, const StreetHit& snap, const RoadGraph& national, Direction direction,
                  const RouteOptions& options);

    void run();
    bool isGateway(int node) const { return national_.hasNode(graph_.nationalId(node)); }
    /// The search walks against the traffic when it is for an arrival.
    StreetEdge asDriven(StreetEdge edge) const { return direction_ == leaving ? edge : edge.reversed(); }
    double metresToEnd(bool last) const;
    Cost costOf(double metres, const RoadLinkRecord& link) const;
    Cost nationalCost(Cost cost) const;
    StreetStretch stretchOf(StreetEdge driven, double metres) const;
    std::vector<StreetStretch> wayTo(int node) const;

    CStreetGraph graph_;
    const RoadGraph& national_;
    Direction direction_;
    RouteOptions options_;
    /// The stop's link, and the metres to it and along it from its first point.
    const RoadLinkRecord& link_;
    int offStreet_;
    double along_;
    /// By node.
    std::vector<Label> labels_;
    std::vector<Gateway> gateways_;
    /// The street node of each gateway.
    std::vector<int> gatewayNodes_;
};

} // namespace cartavel

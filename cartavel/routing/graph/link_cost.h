#pragma once

#include "cartavel/routing/graph/road_graph.h"
#include "cartavel/routing/graph/road_settings.h"
#include "cartavel/routing/route_options.h"

namespace cartavel {

class CRoadTable;

/// What the search minimises: a length times factors, which together can pass 32 bits.
using Cost = int64_t;
/// Costs stop growing here, far above that of any real route.
inline constexpr Cost highestCost = (Cost(1) << 40) - 1;

/// The class rule: what a stretch of road of that routing class costs under the options.
Cost LinkCost(int length, int roadClass, bool staa, const RouteOptions& options);

/// The full cost of every link under one set of options. It is worked out anew only when the options or the road
/// settings have changed, so a search reads one small record for each link it looks at.
class LinkPrices {
public:
    /// A link that may not be driven leads back to its own node.
    struct Arc {
        Cost cost = 0;
        int32_t target = 0;
        int32_t length = 0;
    };

    LinkPrices(const RoadGraph& graph, const RoadSettings& settings, const CRoadTable& roads)
        : graph_(graph), settings_(settings), roads_(roads) {}

    void update(RouteOptions options, bool bordersOpen);
    /// By link.
    const std::vector<Arc>& arcs() const { return arcs_; }
    /// When it does, the arcs' costs hold only for the start of a route.
    bool dependsOnCostSoFar() const;
    Cost LinkSearchCost(int link, Cost costSoFar) const;

private:
    int GetRoadClass(int road, int link) const;
    int nameFactor(int road) const;
    int hazMatFactor(int road) const;
    int targetOf(int link, bool open) const;

    const RoadGraph& graph_;
    const RoadSettings& settings_;
    const CRoadTable& roads_;
    RouteOptions options_;
    unsigned settingsRevision_ = 0;
    std::vector<Arc> arcs_;
    /// By link: what its road's name and hazardous-material codes multiply its cost by.
    std::vector<uint8_t> factors_;
};

} // namespace cartavel

#pragma once

#include "cartavel/routing/graph/hub_search.h"
#include "cartavel/routing/graph/road_settings.h"

namespace cartavel {

/// Finds the cheapest ways through the national road graph. Until it is initialised it finds none.
class CRouter {
public:
    explicit CRouter(MapDataSet& data);
    Q_DISABLE_COPY_MOVE(CRouter)

    /// Loads the graph, once; the road table must be open.
    bool Initialize(const QString& folder);
    bool isLoaded() const { return loaded_; }
    const RoadGraph& graph() const { return graph_; }
    /// They hold for every later route of every control.
    RoadSettings& settings() { return settings_; }
    const RoadSettings& settings() const { return settings_; }

    /// Searches cross borders only while they are open, whatever their options say; the last switch stays in force.
    bool bordersOpen() const { return bordersOpen_; }
    void setBordersOpen(bool open) { bordersOpen_ = open; }

    /// The first road that joins two national nodes, in either direction.
    RoadKey FindLinkRoad(NodeKey from, NodeKey to) const;
    /// "Jct I-80 & US-395, Exit 12 by RENO"; nothing for a node where no two roads meet.
    std::optional<QString> GetJunctionName(NodeKey node) const;

    /// Gives the leg its segments and distance, unless it has them; false when there is no way.
    bool RouteLeg(CLeg& leg, const RouteOptions& options);
    /// Nothing when the stop has no road or the graph is broken.
    std::optional<HubSearch> SearchFromStop(const LocationRecord& stop, const RouteOptions& options);

private:
    std::optional<SearchTree> search(std::span<const Gateway> seeds, std::span<const Gateway> targets,
                                     const RouteOptions& options);
    bool findPath(CLeg& leg, const RouteOptions& options);
    bool findStreetPath(CLeg& leg, const RouteOptions& options);

    MapDataSet& data_;
    bool loaded_ = false;
    bool bordersOpen_ = true;
    RoadGraph graph_;
    RoadSettings settings_;
    LinkPrices prices_;
};

} // namespace cartavel

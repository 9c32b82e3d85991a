/*
 * Routes legs by turning both stops into gateways, which are graph nodes with the cost of reaching
 * them, and searching the graph between the two sets. The gateways come from the ends of the
 * stop's road or, when the data routes on streets, from a street search around the stop. Every
 * graph search goes through `search`, which brings the shared prices up to date first.
 * `Initialize` has to succeed before any of this finds a way through the graph.
 */
#include "cartavel/routing/graph/router.h"

#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/routing/graph/junction_text.h"
#include "cartavel/routing/graph/leg_path.h"
#include "cartavel/routing/graph/stop_road.h"
#include "cartavel/routing/streets/street_leg.h"
#include "cartavel/routing/trip/leg.h"

namespace cartavel {
namespace {

/// The data of types 3 and 4 is fine enough to route between stops that are nearer to each other.
int shortestLegMetres(int dataType) {
    constexpr int firstFineDataType = 3;
    constexpr int fineMetres = 25;
    return dataType >= firstFineDataType ? fineMetres : samePlaceMetres;
}

} // namespace

// `prices_` is declared after the graph and the settings, so both exist when it receives them. The
// graph is still empty then; `Initialize` later moves the loaded one into the same object.
CRouter::CRouter(MapDataSet& data) : data_(data), prices_(graph_, settings_, data.roads) {}

// Once loaded, a further call succeeds whatever its folder. A failed one has changed neither graph
// nor settings, so it can be repeated.
bool CRouter::Initialize(const QString& folder) {
    if (loaded_)
        return true;
    auto graph = folder.isEmpty() ? std::nullopt : LoadRoadGraph(folder, data_.MapDataType);
    // The graph's nodes are those of the node file, which gives their positions, and its roads those of the road file.
    const int positions = data_.map.nodeCount();
    const int roadIdBound = data_.roads.roadIdBound();
    const auto isRoad = [&](int id) { return id >= 0 && id < roadIdBound; };
    // Positions count an unused index 0, so 1001 of them fit 1000 nodes. A count of 0 skips its
    // test, and legacy data skips both.
    if (!graph ||
        (data_.MapDataType != legacyDataType && ((positions > 0 && graph->nodeCount != positions - 1) ||
                                                 (roadIdBound > 0 && !std::ranges::all_of(graph->linkRoad, isRoad)))))
        return false;
    graph_ = std::move(*graph);
    // The bound must precede the custom classes, whose table is cut to it and would otherwise end
    // up empty.
    settings_.setRoadIdBound(data_.roads.roadIdBound());
    if (const auto customClasses = readDataFile(folder, "datawcrt.bin"))
        settings_.readCustomClasses(*customClasses);
    // The lookup holds `this`, so the road table must not use it after the router is gone. Classes
    // read from the file are not reported until they are put in force.
    data_.roads.setCustomClassLookup(
        [this](int road) { return settings_.HasCustomRoadType(road) ? settings_.customClass(road) : 0; });
    loaded_ = true;
    return true;
}

RoadKey CRouter::FindLinkRoad(NodeKey from, NodeKey to) const {
    if (from.cell != to.cell || from.cell >= 0 || !graph_.hasNode(from.id) || !graph_.hasNode(to.id))
        return {};
    // Links are stored under their source node, so a one-way link from `to` to `from` turns up in
    // the second round.
    for (const auto& [source, target] : {std::pair(from.id, to.id), std::pair(to.id, from.id)}) {
        for (const int link : graph_.linksOf(source)) {
            if (graph_.linkTarget[link] == target)
                return RoadKey::national(graph_.linkRoad[link]);
        }
    }
    return {};
}

std::optional<QString> CRouter::GetJunctionName(NodeKey node) const {
    if (node.isStreet() || !graph_.hasNode(node.id) || graph_.linksOf(node.id).size() < 2)
        return std::nullopt;
    std::vector<RoadRecord> roads;
    // Stops at the first road whose name differs from the first one's, leaving the two names to
    // print at the front and back. For I-80, I-80, US-395 it reads three roads. A link without a
    // readable road before that point leaves the junction unnamed.
    for (const int link : graph_.linksOf(node.id)) {
        const int id = graph_.linkRoad[link];
        const auto road = id != 0 ? data_.roads.GetRoad(RoadKey::national(id)) : std::nullopt;
        if (!road)
            return std::nullopt;
        roads.push_back(*road);
        if (road->Name[0] != roads[0].Name[0])
            break;
    }
    const NodeKey national = NodeKey::national(node.id);
    const auto place = data_.roads.GetNodeName(national);
    if (!place)
        return std::nullopt;
    return FormatJunctionName(national, *place, roads.front(), roads.front().Name[0], roads.back().Name[0]);
}

bool CRouter::RouteLeg(CLeg& leg, const RouteOptions& options) {
    if (leg.routed)
        return true;
    // Stops 60 metres apart are direct in data below type 3, and get no path, but are routed in
    // types 3 and 4. A leg already routed is kept even if the options differ, while a failed one
    // is tried again on the next call.
    leg.direct = StraightDistance(*leg.from, *leg.to) < shortestLegMetres(data_.MapDataType);
    leg.routed = leg.direct || (routesOnStreets(data_) ? findStreetPath(leg, options) : findPath(leg, options));
    return leg.routed;
}

std::optional<HubSearch> CRouter::SearchFromStop(const LocationRecord& stop, const RouteOptions& options) {
    const auto streets = routesOnStreets(data_)
                             ? CStreetSearch::Search(data_, graph_, stop.position, CStreetSearch::leaving, options)
                             : nullptr;
    if (routesOnStreets(data_) && !streets)
        return std::nullopt;
    const std::vector<Gateway> seeds =
        streets ? streets->gateways() : departures(data_, graph_, stop.attachment, options);
    // The target list is empty because no destination is known yet. A street search without
    // gateways still goes on to a `HubSearch`, whereas a stop without usable road ends gives
    // nothing.
    auto tree = streets || !seeds.empty() ? search(seeds, {}, options) : std::nullopt;
    if (!tree)
        return std::nullopt;
    return HubSearch(data_, graph_, stop, options, std::move(*tree), streets);
}

bool CRouter::findPath(CLeg& leg, const RouteOptions& options) {
    // The graph knows roads by their ends, so two stops on one road are joined here without it. If
    // the road is one-way against the trip, the search below looks for a way round.
    if (const auto along = alongSameRoad(data_, leg.from->attachment, leg.to->attachment)) {
        buildDirectLeg(leg, *along);
        return true;
    }
    const std::vector<Gateway> targets = arrivals(data_, graph_, leg.to->attachment, options);
    if (targets.empty())
        return false;
    const auto tree = search(departures(data_, graph_, leg.from->attachment, options), targets, options);
    return tree && BuildLegPath(leg, graph_, *tree, targets);
}

bool CRouter::findStreetPath(CLeg& leg, const RouteOptions& options) {
    const auto origin = CStreetSearch::Search(data_, graph_, leg.from->position, CStreetSearch::leaving, options);
    const auto destination = CStreetSearch::Search(data_, graph_, leg.to->position, CStreetSearch::arriving, options);
    if (!origin || !destination)
        return false;
    const auto tree = search(origin->gateways(), destination->gateways(), options);
    return tree && buildStreetLeg(leg, graph_, *origin, *tree, *destination);
}

std::optional<SearchTree> CRouter::search(std::span<const Gateway> seeds, std::span<const Gateway> targets,
                                          const RouteOptions& options) {
    prices_.update(options, bordersOpen_);
    return SearchGraph(graph_, prices_, seeds, targets);
}

} // namespace cartavel

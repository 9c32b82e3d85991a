/*
 * Runs a cheapest-first search through the streets around one stop, outward from both ends of the
 * stop's own link. Costs and lengths are kept in metres and converted to the national graph's unit
 * only when they are handed out. An arriving search walks outward as well, but tests one-way rules
 * and reports stretches in the direction of driving. The constructor runs the search, and the
 * public methods then read its labels and gateways. Two such searches, one leaving and one
 * arriving, are combined by streetWayTo.
 */
#include "cartavel/routing/streets/street_search.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/routing/graph/stop_road.h"

#include <cmath>
#include <queue>

namespace cartavel {
namespace {

// Rounds halves up, so 12.5 gives 13, and caps the value while it is still a double, before the
// conversion to int.
int wholeMetres(double metres) {
    return int(std::min<double>(metres + 0.5, RoadGraph::longestLength));
}

} // namespace

bool routesOnStreets(const MapDataSet& data) {
    return data.map.streets.streetMode() == routableStreets;
}

std::shared_ptr<const CStreetSearch> CStreetSearch::Search(const MapDataSet& data, const RoadGraph& national,
                                                           MapPoint stop, Direction direction,
                                                           const RouteOptions& options) {
    const auto cell = data.map.streets.LoadStreetCell(StreetCellOf(stop));
    // The stop snaps to the nearest drivable link at practically any distance, so a cell without
    // such a link also gives null.
    const auto snap = cell ? cell->nearestLink(stop, INT32_MAX, CStreetGraph::isDrivable) : std::nullopt;
    if (!snap)
        return nullptr;
    return std::shared_ptr<CStreetSearch>(new CStreetSearch(CStreetGraph(cell), *snap, national, direction, options));
}

// The order of the members matters: link_ refers into the cell that graph_ holds, and along_ is
// measured on link_.
CStreetSearch::CStreetSearch(CStreetGraph graph, const StreetHit& snap, const RoadGraph& national, Direction direction,
                             const RouteOptions& options)
    : graph_(std::move(graph)), national_(national), direction_(direction), options_(options),
      link_(*graph_.cell().link(snap.link.linkNumber)), offStreet_(snap.distance),
      along_(metresAlong(link_.points, DistanceToPolyline(snap.nearest, link_.points))), labels_(graph_.nodeCount()) {
    run();
}

void CStreetSearch::run() {
    constexpr std::size_t enoughGateways = 10;
    // Some routing methods price every street at nothing, and then the shorter way wins.
    using Entry = std::tuple<Cost, double, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<>> queue;
    // Offers a way to the edge's far node, and keeps it if it is cheaper, or as cheap and shorter.
    // A negative `from` stands for the stop itself.
    const auto drive = [&](int from, StreetEdge edge, double metres) {
        if (!asDriven(edge).isAllowed())
            return;
        const Label before = from < 0 ? Label{.cost = 0} : labels_[from];
        const Label reached{std::min(before.cost + costOf(metres, *edge.link), highestCost), before.metres + metres,
                            edge, from, before.isBeyondGateway || (from >= 0 && isGateway(from))};
        const int node = graph_.targetOf(edge);
        if (std::tie(reached.cost, reached.metres) < std::tie(labels_[node].cost, labels_[node].metres)) {
            labels_[node] = reached;
            queue.emplace(reached.cost, reached.metres, node);
        }
    };
    // On a link that is one-way forward, a leaving search starts only at the last point. An
    // arriving one starts only at the first, since a truck must enter there to reach the stop.
    for (const bool forward : {false, true})
        drive(-1, {&link_, forward}, metresToEnd(forward));

    while (!queue.empty() && gateways_.size() < enoughGateways) {
        const auto [cost, metres, node] = queue.top();
        queue.pop();
        if (cost != labels_[node].cost || metres != labels_[node].metres)
            continue; // A cheaper way was found after this one was queued.
        const int id = graph_.nationalId(node);
        // A gateway behind another one is left out, because the way to it already passes a
        // national node. If street nodes share a national id, the first one taken from the queue
        // is the cheapest and stays.
        if (isGateway(node) && !labels_[node].isBeyondGateway &&
            std::ranges::count(gateways_, id, &Gateway::node) == 0) {
            gateways_.push_back({id, lengthOf(metres), nationalCost(cost)});
            gatewayNodes_.push_back(node);
        }
        for (const StreetEdge edge : graph_.edgesFrom(node))
            drive(node, edge, polylineLength(edge.link->points));
    }
}

// With the stop 20 metres off a link of 300 and 100 along it, the first point is 120 metres away
// and the last 220. The max keeps the remaining length from going below 0.
double CStreetSearch::metresToEnd(bool last) const {
    return offStreet_ + (last ? std::max(polylineLength(link_.points) - along_, 0.0) : along_);
}

Cost CStreetSearch::costOf(double metres, const RoadLinkRecord& link) const {
    return LinkCost(wholeMetres(metres), link.roadClass, false, options_);
}

Cost CStreetSearch::nationalCost(Cost cost) const {
    return national_.metric ? cost : Cost(std::floor(double(cost) * tenthsOfMilePerMetre + 0.5));
}

int CStreetSearch::lengthOf(double metres) const {
    return national_.metric ? wholeMetres(metres) : roundedTenths(wholeMetres(metres) * tenthsOfMilePerMetre);
}

// The start of the driven edge is the target of its reverse. A start that is no gateway is named
// by the road and which end of it this is.
StreetStretch CStreetSearch::stretchOf(StreetEdge driven, double metres) const {
    const int start = graph_.targetOf(driven.reversed());
    const RoadKey road = driven.link->key();
    return {road,
            isGateway(start) ? NodeKey::national(graph_.nationalId(start))
                             : CMapData::streetNode(road, !driven.forward),
            metres};
}

// Labels lead from the node back to the stop, which is already the driving order for an arrival; a
// departure needs it reversed. Each label's metres are a running total, so a stretch is the
// difference from the label before, and the one at the stop includes the way off the street.
std::vector<StreetStretch> CStreetSearch::wayTo(int node) const {
    std::vector<StreetStretch> way;
    for (; node >= 0; node = labels_[node].previous) {
        const Label& label = labels_[node];
        const double before = label.previous < 0 ? 0 : labels_[label.previous].metres;
        way.push_back(stretchOf(asDriven(label.edge), label.metres - before));
    }
    if (direction_ == leaving)
        std::ranges::reverse(way);
    return way;
}

std::vector<StreetStretch> CStreetSearch::wayThrough(int nationalNode) const {
    // A node that is not among the gateways gives an index past the end, and at() then throws.
    return wayTo(gatewayNodes_.at(std::ranges::find(gateways_, nationalNode, &Gateway::node) - gateways_.begin()));
}

std::optional<StreetWay> CStreetSearch::streetWayTo(const CStreetSearch& destination) const {
    // The same cell gives the same graph, but perhaps of another copy of the links.
    const RoadKey road = destination.link_.key();
    const RoadLinkRecord* last = road.cell == link_.cell ? graph_.cell().link(road.id) : nullptr;
    if (!last || !CStreetGraph::isDrivable(*last))
        return std::nullopt;
    // Both stops on one link: the way runs straight between them if traffic allows, without a look
    // at ways round. Off by 20 and 10 metres, at 100 and 250 along, it is 180 metres. Against a
    // one-way link, the loop below looks for a way round.
    if (const StreetEdge straight{last, destination.along_ >= along_}; last == &link_ && straight.isAllowed()) {
        const double metres = offStreet_ + std::abs(destination.along_ - along_) + destination.offStreet_;
        return StreetWay{nationalCost(costOf(metres, link_)), {stretchOf(straight, metres)}};
    }

    std::optional<StreetWay> best;
    for (const StreetEdge edge : {StreetEdge{last, true}, StreetEdge{last, false}}) {
        // The node at which the truck enters the destination's link. Ways that touch a national
        // node, even this one, are skipped, as StreetWay promises.
        const int entry = graph_.targetOf(edge.reversed());
        const Label& label = labels_[entry];
        if (!edge.isAllowed() || label.cost == NodeLabel::unreached || label.isBeyondGateway || isGateway(entry))
            continue;
        const double metres = destination.metresToEnd(!edge.forward);
        // The two costs are added in metres and converted once, so rounding happens only once.
        const Cost cost = nationalCost(label.cost + costOf(metres, *last));
        if (!best || cost < best->cost) {
            best = {cost, wayTo(entry)};
            best->stretches.push_back(stretchOf(edge, metres));
        }
    }
    return best;
}

RoadAttachment CStreetSearch::attachment() const {
    // Both distances include the way from the stop to its street, which readers subtract again to
    // get positions along the road.
    const auto tenthsToEnd = [this](bool last) { return national_.tenthsOf(lengthOf(metresToEnd(last))); };
    return {.road = link_.key(),
            .firstNode = stretchOf({&link_, true}, 0).behind,
            .secondNode = stretchOf({&link_, false}, 0).behind,
            .distanceToFirstNode = tenthsToEnd(false),
            .distanceToSecondNode = tenthsToEnd(true)};
}

} // namespace cartavel

/*
 * Answers questions about distance, time and route from one hub out of a single finished search.
 * The methods for them try the same cases in the same order: both stops at one place, streets if a
 * street search was given, both stops on one road, and last the tree's cheapest arrival. The tree
 * stays as it was built, so times kept in nodeTimes_ remain valid; const methods fill that cache,
 * so calls on one object must not overlap.
 */
#include "cartavel/routing/graph/hub_search.h"

#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/routing/graph/drive_time.h"
#include "cartavel/routing/graph/leg_path.h"
#include "cartavel/routing/graph/stop_road.h"
#include "cartavel/routing/streets/street_leg.h"
#include "cartavel/routing/trip/leg.h"

#include <cmath>

namespace cartavel {

HubSearch::HubSearch(const MapDataSet& data, const RoadGraph& graph, LocationRecord hub, const RouteOptions& options,
                     SearchTree tree, std::shared_ptr<const CStreetSearch> streets)
    : data_(data), graph_(graph), hub_(std::move(hub)), options_(options), tree_(std::move(tree)),
      streets_(std::move(streets)) {}

int HubSearch::GetDistanceToStop(const LocationRecord& to) const {
    if (StraightDistance(hub_, to) < samePlaceMetres)
        return 0;
    if (streets_)
        return measureOnStreets(to).distance;
    if (const auto distance = SameRoadDistance(to.attachment))
        return *distance;
    const auto arrival = arrivalAt(to.attachment);
    return arrival ? graph_.tenthsOf(tree_.labels[arrival->node].distance + arrival->length) : unreached;
}

int HubSearch::GetTimeToStop(const LocationRecord& to) const {
    if (StraightDistance(hub_, to) < samePlaceMetres)
        return 0;
    if (streets_)
        return measureOnStreets(to).time;
    if (const auto distance = SameRoadDistance(to.attachment))
        return timeOnRoad(to.attachment.road, *distance);
    const auto arrival = arrivalAt(to.attachment);
    return arrival ? timeToNode(arrival->node) + timeAtStop(to.attachment, arrival->length) : unreached;
}

bool HubSearch::ReadLegFromHub(CLeg& leg) const {
    if (StraightDistance(hub_, *leg.to) < samePlaceMetres) {
        leg.direct = true;
        return true;
    }
    if (streets_)
        return leg.routed = readStreetLeg(leg);
    if (const auto along = alongSameRoad(data_, hub_.attachment, leg.to->attachment))
        buildDirectLeg(leg, *along);
    else if (!BuildLegPath(leg, graph_, tree_, arrivals(data_, graph_, leg.to->attachment, options_)))
        return false;
    leg.routed = true;
    return true;
}

bool HubSearch::readStreetLeg(CLeg& leg) const {
    const auto destination = CStreetSearch::Search(data_, graph_, leg.to->position, CStreetSearch::arriving, options_);
    return destination && buildStreetLeg(leg, graph_, *streets_, tree_, *destination);
}

// Builds a throwaway leg on copies of both stops, which must live as long as the leg that points
// to them. If no route is found, both values are unreached.
HubSearch::Measures HubSearch::measureOnStreets(const LocationRecord& to) const {
    Stop start{hub_};
    Stop end{to};
    CLeg leg{&start, &end};
    if (!readStreetLeg(leg))
        return {};
    Measures sums{0, 0};
    // cumDistance counts from the hub, so segment ends at 5, 12 and 30 are timed as stretches of
    // 5, 7 and 18. The right-hand side is worked out before sums changes, so sums.distance is
    // still the end of the segment before.
    for (const RouteSegment& segment : leg.segments)
        sums = {segment.cumDistance, sums.time + timeOnRoad(segment.road, segment.cumDistance - sums.distance)};
    return sums;
}

std::optional<int> HubSearch::SameRoadDistance(const RoadAttachment& to) const {
    const auto along = alongSameRoad(data_, hub_.attachment, to);
    if (!along)
        return std::nullopt;
    // Whole tenths must not come out one short for a last bit lost in the subtraction.
    constexpr double slack = 1e-9;
    // The cast cuts off rather than rounds: 12.7 gives 12, while 11.9999999999 is lifted to 12 by
    // the slack.
    return int(std::abs(*along) + offRoadDistance(hub_.attachment) + offRoadDistance(to) + slack);
}

std::optional<Gateway> HubSearch::arrivalAt(const RoadAttachment& to) const {
    const std::vector<Gateway> targets = arrivals(data_, graph_, to, options_);
    const Gateway* arrival = tree_.cheapestArrival(targets);
    // Returned by value, because cheapestArrival points into targets, which ends with this call.
    return arrival ? std::optional(*arrival) : std::nullopt;
}

int HubSearch::timeOnRoad(RoadKey road, int distance) const {
    const RoadRecord record = data_.roads.GetRoad(road).value_or(RoadRecord{});
    return DriveTime(data_.jurisdictions, distance, record.Type, record.StateNo);
}

int HubSearch::timeAtStop(const RoadAttachment& stop, int length) const {
    const RoadRecord road = data_.roads.GetRoad(stop.road).value_or(RoadRecord{});
    const double offRoad = offRoadDistance(stop);
    // Of 50 tenths with 8 off the road, 42 are timed by the road's class and 8 as local, both in
    // the road's jurisdiction. DriveTime takes a negative first part as 0.
    return DriveTime(data_.jurisdictions, roundedTenths(graph_.tenthsOf(length) - offRoad), road.Type, road.StateNo) +
           DriveTime(data_.jurisdictions, roundedTenths(offRoad), LocalClass, road.StateNo);
}

int HubSearch::timeToNode(int node) const {
    nodeTimes_.resize(tree_.labels.size(), unreached);
    std::vector<int> links;
    // Walks back until it meets a node whose time is known, or a start, so that only the rest is
    // timed. If the way runs 5, 8, 9 and the time at 8 is known, just the link from 8 to 9 is
    // collected.
    for (; nodeTimes_[node] == unreached && tree_.labels[node].link != 0; node = graph_.linkSource[links.back()])
        links.push_back(tree_.labels[node].link);
    // This holds only at a start, where the label's distance is the way from the hub to that node.
    if (nodeTimes_[node] == unreached)
        nodeTimes_[node] = timeAtStop(hub_.attachment, tree_.labels[node].distance);

    // Link lengths are differences of converted totals, so rounding does not pile up in them along
    // the way.
    const auto tenthsTo = [&](int reached) { return graph_.tenthsOf(tree_.labels[reached].distance); };
    for (const int link : links | std::views::reverse) {
        const int next = graph_.linkTarget[link];
        nodeTimes_[next] =
            nodeTimes_[node] + timeOnRoad(RoadKey::national(graph_.linkRoad[link]), tenthsTo(next) - tenthsTo(node));
        node = next;
    }
    return nodeTimes_[node];
}

} // namespace cartavel

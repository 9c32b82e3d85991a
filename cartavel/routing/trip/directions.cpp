/*
 * Groups a leg's segments into the steps of its directions. The builder first reads each segment's
 * road and settles on one name for it, since both the grouping and the junction texts depend on
 * these. Runs of segments with the same name, jurisdiction and kind of road then become one step.
 * Every finished step passes through AccumulateStep, which keeps the leg's running totals, so
 * steps must be added in driving order.
 */
#include "cartavel/routing/trip/directions.h"

#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/routing/graph/drive_time.h"
#include "cartavel/routing/graph/junction_text.h"
#include "cartavel/routing/graph/stop_road.h"
#include "cartavel/routing/trip/leg.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr int longestJunctionText = 69;
/// What the directions call the way between a stop and its road.
constexpr auto local = "Local";

// Only names with the hyphen rank: "I-80" gives 2 and "US-64" gives 1, but "I 80" gives 0.
int RouteNameRank(const QString& name) {
    return name.startsWith(u"I-") ? 2 : name.startsWith(u"US-") ? 1 : 0;
}

/// "I 80" and "I-80" are one road.
bool isSameName(const QString& a, const QString& b) {
    return a == b || a.toUpper().replace(' ', '-') == b.toUpper().replace(' ', '-');
}

// Directions count from 1 to 4 and opposites are two apart: 1 becomes 3, and 4 becomes 2. A 0
// stands for none and stays.
int reversed(int direction) {
    constexpr int compassPoints = 4;
    if (direction == 0)
        return 0;
    return direction + 2 > compassPoints ? direction - 2 : direction + 2;
}

class CDirectionsBuilder {
public:
    CDirectionsBuilder(CLeg& leg, const MapDataSet& data) : leg_(leg), data_(data) {}

    void build() {
        readRoads();
        chooseNames();
        // A first time for each segment at its own road's speed; the steps built next overwrite
        // some of them.
        for (int i = 0; i < leg_.segmentCount(); ++i)
            leg_.segments[i].time = StepMinutes(lengthOf(i), i);
        if (leg_.direct)
            buildDirectSteps();
        else
            buildRoutedSteps();
    }

private:
    void readRoads() {
        roads_.reserve(leg_.segments.size());
        for (const RouteSegment& segment : leg_.segments) {
            // A road that is not found counts as an empty record, so roads_ keeps one entry per
            // segment and the indexes stay aligned.
            roads_.push_back(data_.roads.GetRoad(segment.road).value_or(RoadRecord{}));
            if (roads_.back().Name[0].isEmpty())
                roads_.back().Name[0] = "(no name)";
        }
    }

    /// A road with several names goes by the one the truck is following, until a more important one joins.
    void chooseNames() {
        QString current = roads_[0].Name[0];
        for (const RoadRecord& road : roads_) {
            // While following "US-64", a road named both "US-64" and "I-40" changes the name to
            // "I-40". While following "I-40", one that also bears "I-44" does not, as the ranks
            // are equal. A road without the current name brings its own best one.
            const QString& best = *std::ranges::max_element(road.Name, {}, RouteNameRank);
            if (data_.MapDataType == legacyDataType)
                current = road.Name[0];
            else if (RouteNameRank(best) > RouteNameRank(current) || std::ranges::count(road.Name, current) == 0)
                current = best;
            names_.push_back(current);
        }
    }

    /// Onto the road and off it at the local speed, along it at the road's own, as on a routed leg.
    void buildDirectSteps() {
        // A direct leg has three segments, with the road in the middle. localStep fills in the
        // local name and speed, and the next lines replace them with the road's own.
        DirectionStep alongRoad = localStep(1, local);
        alongRoad.RoadName = names_[1];
        alongRoad.TollFlag = roads_[1].Type == TollClass;
        alongRoad.Time = leg_.segments[1].time = StepMinutes(alongRoad.Distance, 1);
        for (const DirectionStep& step : {localStep(0, names_[0]), alongRoad, localStep(2, {})}) {
            if (step.Distance != 0)
                AccumulateStep(step);
        }
    }

    void buildRoutedSteps() {
        const int lastRoad = leg_.segmentCount() - 2;
        int first = 0;
        // Below a tenth of a mile, the way to the road gets no step of its own: the first step
        // starts at segment 0 and absorbs it.
        if (offRoadDistance(leg_.from->attachment) >= 1) {
            AccumulateStep(localStep(0, names_[0]));
            first = 1;
        } else {
            // The cumulative distance covers segments 0 and 1, so this time includes the short way
            // to the road.
            leg_.segments[1].time = StepMinutes(leg_.segments[1].cumDistance, 1);
        }

        DirectionStep step = NextStep(first);
        // The step that reaches the last road is left for after the loop, since its junction is
        // with the local way and not with another road.
        while (step.LastSegment < lastRoad) {
            step.ToJunctionName = JunctionText(step.LastSegment + 1);
            AccumulateStep(step);
            step = NextStep(step.LastSegment + 1);
        }
        step.ToJunctionName = "Jct " + names_[lastRoad] + " & Local";
        if (step.Distance != 0)
            AccumulateStep(step);

        // The way off the last road counts as that road does, toll or not.
        DirectionStep toStop = localStep(lastRoad + 1, {});
        toStop.TollFlag = step.TollFlag;
        toStop.TruckRestricted = step.TruckRestricted;
        if (toStop.Distance != 0)
            AccumulateStep(toStop);
    }

    /// The run of segments that starts with `first`. Segment 0 has no road of its own and goes with segment 1.
    DirectionStep NextStep(int first) const {
        const int lastRoad = leg_.segmentCount() - 2;
        const int lead = std::max(first, 1);
        int last = lead;
        // Each segment is compared with the one that began the step, not with its neighbour. The
        // last road must match by exact name, so "I 80" after "I-80" starts a new step there.
        while (last < lastRoad && continues(lead, last + 1, last + 1 == lastRoad))
            ++last;

        const RoadRecord& road = roads_[lead];
        DirectionStep step;
        // The record's direction holds for travel from LoNode; coming from the other end, the
        // truck goes the opposite way.
        step.Direction = leg_.segments[lead].node == road.LoNode ? road.Direction : reversed(road.Direction);
        step.TollFlag = road.Type == TollClass;
        step.TruckRestricted = road.Type == TruckRestrictedClass;
        step.StateNo = road.StateNo;
        // With cumulative distances 2, 12 and 30, a step over segments 0 to 2 gets 30, and one
        // over segments 1 to 2 gets 28.
        step.Distance = leg_.segments[last].cumDistance - startOf(first);
        // The whole step is timed at the speed of its last segment's road.
        step.Time = StepMinutes(step.Distance, last);
        step.RoadName = step.TruckRestricted ? names_[lead] + "***Truck Restricted" : names_[lead];
        step.FirstSegment = first;
        step.LastSegment = last;
        return step;
    }

    /// Whether a segment belongs to the step that `lead` began.
    bool continues(int lead, int segment, bool exactName) const {
        const RoadRecord& a = roads_[lead];
        const RoadRecord& b = roads_[segment];
        return a.StateNo == b.StateNo && (a.Type == TollClass) == (b.Type == TollClass) &&
               (a.Type == TruckRestrictedClass) == (b.Type == TruckRestrictedClass) &&
               (exactName ? names_[lead] == names_[segment] : isSameName(names_[lead], names_[segment]));
    }

    /// Also gives the segment the step's time.
    DirectionStep localStep(int segment, const QString& junction) {
        DirectionStep step;
        step.StateNo = roads_[segment].StateNo;
        step.Distance = lengthOf(segment);
        step.Time = DriveTime(data_.jurisdictions, step.Distance, LocalClass, step.StateNo);
        step.RoadName = local;
        step.ToJunctionName = junction;
        step.FirstSegment = step.LastSegment = segment;
        leg_.segments[segment].time = step.Time;
        return step;
    }

    /// Of the node at which the segment starts.
    QString JunctionText(int segment) const {
        // Callers pass the segment after a finished step, which is at least 2, so the one before
        // it exists.
        const NodeKey node = leg_.segments[segment].node;
        const auto place = node == NodeKey{} ? NodeName{} : data_.roads.GetNodeName(node);
        // The text stays empty for a node without a name record. It also does when the segment
        // before has no road, unless the node is of the kind that names itself.
        if (!place || (place->kind != selfNamedNodeKind && leg_.segments[segment - 1].road == RoadKey{}))
            return {};
        return FormatJunctionName(node, *place, roads_[segment - 1], names_[segment - 1], names_[segment])
            .left(longestJunctionText);
    }

    void AccumulateStep(DirectionStep step) {
        // Jurisdictions count from 1 and the mile tables from 0. The check keeps other numbers out
        // of the index; such a step still adds to the time and the list.
        if (isJurisdiction(step.StateNo))
            (step.TollFlag ? leg_.tollMiles : leg_.nonTollMiles)[step.StateNo - 1] += step.Distance;
        leg_.time += step.Time;
        step.CumTime = leg_.time;
        // Taken from the segment and not summed, so it stays right when a step of length 0 was
        // dropped.
        step.CumDistance = leg_.segments[step.LastSegment].cumDistance;
        leg_.steps.push_back(std::move(step));
    }

    int startOf(int segment) const { return segment > 0 ? leg_.segments[segment - 1].cumDistance : 0; }
    int lengthOf(int segment) const { return leg_.segments[segment].cumDistance - startOf(segment); }
    /// At the speed of that segment's road.
    int StepMinutes(int distance, int segment) const {
        return DriveTime(data_.jurisdictions, distance, roads_[segment].Type, roads_[segment].StateNo);
    }

    CLeg& leg_;
    const MapDataSet& data_;
    /// By segment.
    std::vector<RoadRecord> roads_;
    std::vector<QString> names_;
};

} // namespace

void BuildDirections(CLeg& leg, const MapDataSet& data) {
    // The builder only adds to these, so a leg built twice would count double without the reset. A
    // leg without segments ends here with everything empty.
    leg.steps.clear();
    leg.tollMiles = {};
    leg.nonTollMiles = {};
    leg.time = 0;
    if (!leg.segments.empty())
        CDirectionsBuilder(leg, data).build();
}

} // namespace cartavel

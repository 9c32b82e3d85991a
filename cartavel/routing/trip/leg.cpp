/*
 * Completes a leg that already has its segments: their cumulative distances are scaled first, the
 * direction steps are built on them, and each toll step is then priced from its entry and exit
 * nodes. That order matters, because the toll pass reads the steps and the segment ranges they
 * name. A separate check decides from the leg's options and the regions of its two stops whether
 * borders must be open.
 */
#include "cartavel/routing/trip/leg.h"

#include "cartavel/routing/data_set.h"
#include "cartavel/routing/trip/directions.h"
#include "cartavel/routing/trip/trip.h"

#include <algorithm>

namespace cartavel {
namespace {

void scaleSegments(std::vector<RouteSegment>& segments, float factor) {
    std::vector<int> scaled;
    double carry = 0;
    for (const RouteSegment& segment : segments) {
        // The clamp keeps the cast to int defined when a large factor would overflow it.
        const double exact = std::clamp<double>(segment.cumDistance * double(factor) + 0.5 + carry, 0, INT32_MAX);
        scaled.push_back(int(exact));
        carry = exact - scaled.back();
    }
    // The carry must not give a length to a segment that had none, nor a negative one to any.
    for (size_t i = segments.size() - 1; i > 0; --i) {
        // Going from the end backwards lets a value that was lowered limit those before it too.
        const bool empty = segments[i - 1].cumDistance == segments[i].cumDistance;
        scaled[i - 1] = empty ? scaled[i] : std::min(scaled[i - 1], scaled[i]);
    }
    // Zeros at the start stay zero: two of them would otherwise round to 0 and, with the carry of
    // 0.5, to 1.
    for (size_t i = 0; i < segments.size(); ++i)
        segments[i].cumDistance = segments[i].cumDistance != 0 ? scaled[i] : 0;
}

/// A stop of the first jurisdiction, Alberta, goes by the jurisdiction of its road.
int jurisdictionOf(const Stop& stop, const CRoadTable& roads) {
    constexpr int alberta = 1;
    if (stop.jurisdiction != alberta)
        return stop.jurisdiction;
    const auto road = roads.GetRoad(stop.attachment.road);
    return road && isJurisdiction(road->StateNo) ? road->StateNo : alberta;
}

} // namespace

bool CLeg::Finish(const CTrip& trip, const DataSet& data) {
    // A second call must not scale the distances again.
    if (finished)
        return true;
    if (segments.empty() || distance < 0)
        return false;
    // The multiplier is the share added: 0.1 makes 200 tenths 220, and 0 leaves the segments
    // untouched.
    if (const float factor = from->legMileMultiplier.value_or(trip.MileMultiplier) + 1; factor != 1) {
        scaleSegments(segments, factor);
        distance = segments.back().cumDistance;
    }
    BuildDirections(*this, data);
    for (const TollSegment& toll : BuildTollSegments(data))
        steps[toll.stepIndex].TollCost = tollCost(data.tolls, toll.entryNode, toll.exitNode, trip.tollOptions);
    finished = true;
    return true;
}

std::vector<TollSegment> CLeg::BuildTollSegments(const DataSet& data) const {
    std::vector<TollSegment> tolls;
    for (int index = 0; index < stepCount(); ++index) {
        const DirectionStep& step = steps[index];
        // The exit is read from the segment after the step, so a step that runs to the leg's end
        // gets no toll.
        if (!step.TollFlag || step.LastSegment + 1 >= segmentCount())
            continue;
        const RouteSegment& next = segments[step.LastSegment + 1];
        const auto road = data.roads.GetRoad(next.road);
        const NodeKey entry = segments[step.FirstSegment].node;
        NodeKey exit = next.node;
        // The leg ends on the road by which it entered: the truck pays as far as that road's other end.
        if (entry == exit && road)
            exit = exit == road->LoNode ? road->HiNode : road->LoNode;
        if (entry.cell < 0 && exit.cell < 0)
            tolls.push_back({entry.id, exit.id, index, road ? road->Name[0] : QString(), road ? road->StateNo : 0});
    }
    return tolls;
}

bool CLeg::NeedsOpenBorders(const DataSet& data) const {
    // Options on the leg replace the router's setting, but even a refusal there leaves the region
    // test below to decide.
    if (from->legOptions ? from->legOptions->OpenBorder : data.router.bordersOpen())
        return true;
    const int fromRegion = JurisdictionRegion(jurisdictionOf(*from, data.roads));
    const int toRegion = JurisdictionRegion(jurisdictionOf(*to, data.roads));
    // True when exactly one stop lies in the contiguous states; an unknown region never counts.
    return fromRegion != noRegion && toRegion != noRegion &&
           (fromRegion == contiguousStatesRegion) != (toRegion == contiguousStatesRegion);
}

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/routing/trip/stop.h"

#include <QString>

#include <array>
#include <vector>

namespace cartavel {

/// One stretch of a leg along one road.
///
/// The first segment leads from the stop onto its road and the last from the road to the next stop. Between them come
/// the rest of the first stop's road, one segment for each whole road, and the beginning of the second stop's road.
struct RouteSegment {
    RoadKey road;
    /// The end of the road that lies behind the truck.
    NodeKey node;
    /// Tenths of a minute.
    int time = 0;
    /// Tenths of a mile from the start of the leg to the end of this segment.
    int cumDistance = 0;
};

/// One line of the driving directions: a run of segments on one named road in one jurisdiction. Distances are tenths
/// of a mile and times tenths of a minute.
struct DirectionStep {
    /// 0 none, 1 north, 2 east, 3 south, 4 west.
    int Direction = 0;
    bool TollFlag = false;
    bool TruckRestricted = false;
    int StateNo = 0;
    int Distance = 0;
    int Time = 0;
    /// From the start of the leg to the end of this step.
    int CumTime = 0;
    int CumDistance = 0;
    QString RoadName;
    QString ToJunctionName;
    int FirstSegment = 0;
    int LastSegment = 0;
    bool Highlight = false;
    /// Cents.
    int TollCost = 0;
};

/// A toll step between the nodes at which the truck takes a ticket and pays.
struct TollSegment {
    int entryNode = 0;
    int exitNode = 0;
    int stepIndex = 0;
    QString name;
    int stateNo = 0;
};

class CTrip;
struct DataSet;

/// The way from one stop of a trip to another. The router fills in the segments; Finish derives the rest.
struct CLeg {
    /// Owned by the trip, which drops its legs whenever a stop changes.
    Stop* from = nullptr;
    Stop* to = nullptr;
    /// The nodes by which the route leaves the first stop's road and enters the second's.
    NodeKey firstNode;
    NodeKey lastNode;
    /// Tenths of a minute, once finished.
    int time = 0;
    /// Tenths of a mile.
    int distance = 0;
    bool routed = false;
    bool finished = false;
    /// Both stops lie on one road, or too close together to route.
    bool direct = false;
    std::vector<RouteSegment> segments;
    std::vector<DirectionStep> steps;
    /// Tenths of a mile, by jurisdiction number less one. Together they add up to `distance`.
    std::array<int, jurisdictionCount> tollMiles{};
    std::array<int, jurisdictionCount> nonTollMiles{};

    int segmentCount() const { return int(segments.size()); }
    int stepCount() const { return int(steps.size()); }

    /// Applies the mile multiplier, then builds the directions, the miles by jurisdiction and the toll costs. False
    /// for a leg without segments.
    bool Finish(const CTrip& trip, const DataSet& data);
    std::vector<TollSegment> BuildTollSegments(const DataSet& data) const;
    /// Whether the leg asks for open borders, inherits them, or cannot be driven without crossing one.
    bool NeedsOpenBorders(const DataSet& data) const;
};

} // namespace cartavel

/*
 * Fills in the road, position and location text of a stop, either from a place record or for a
 * point part of the way along a driven segment. For such a point the driving direction decides
 * which end of the road lies ahead, and the fraction of the segment becomes a fraction of the
 * whole road. Streets take their position from the driven shape instead.
 */
#include "cartavel/routing/itinerary/stop_places.h"

#include "cartavel/routing/data_set.h"
#include "cartavel/routing/itinerary/itinerary.h"
#include "cartavel/routing/trip/driven_roads.h"
#include "cartavel/routing/trip/leg.h"

namespace cartavel {
namespace {

QString roadText(const QString& road, const QString& ahead, const QString& behind) {
    if (ahead.isEmpty() && behind.isEmpty())
        return road;
    if (ahead.isEmpty() || behind.isEmpty())
        return QString("%1 by %2").arg(road, ahead + behind);
    if (ahead == behind)
        return QString("%1 in %2").arg(road, ahead);
    return QString("%1 between %2 and %3").arg(road, ahead, behind);
}

/// A street's record names no nodes. The segments to and from the stops have no shape.
MapPoint positionOnStreet(const CMapData& map, const CLeg& leg, int segment, double fraction) {
    const std::vector<MapPoint> shape = drivenShapes(leg, map)[segment];
    if (shape.empty())
        return (segment == 0 ? leg.from : leg.to)->position;
    return partWay(shape.front(), shape.back(), fraction);
}

} // namespace

void describeTripStop(ItineraryStopRecord& stop, const DataSet& data, const LocationRecord& place) {
    stop.road = place.attachment.road;
    stop.position = place.position;
    // All three texts go in at one pass, so a percent sign with a digit in a name is not taken for
    // a marker.
    stop.location = QString("%1, %2 %3")
                        .arg(place.name, GetStateAbbreviation(place.jurisdiction),
                             data.locations.FormatPostalCode(place.jurisdiction, place.zip, place.postalForm));
}

void DescribeRoadPosition(ItineraryStopRecord& stop, const DataSet& data, const CLeg& leg, int segment,
                          double fraction) {
    const RouteSegment& driven = leg.segments[segment];
    stop.road = driven.road;
    const auto road = data.roads.GetRoad(driven.road);
    // The stop then has its new road, but keeps the location and position it had.
    if (!road)
        return;
    const bool upward = driven.node == road->LoNode;
    const NodeKey behind = upward ? road->LoNode : road->HiNode;
    const NodeKey ahead = upward ? road->HiNode : road->LoNode;
    // A node without a name gives an empty text, for which `roadText` has shorter forms.
    const auto nameOf = [&](NodeKey node) { return data.roads.GetNodeName(node).value_or(NodeName()).name; };
    stop.location = roadText(road->Name[0], nameOf(ahead), nameOf(behind));

    const auto [begin, end] = drivenStretch(leg, segment, road->Length);
    // On a road of 200 driven from 50 to 150, a fraction of 0.25 gives (50 + 25) / 200 = 0.375 of
    // the way from the end behind.
    const double ofRoad = road->Length > 0 ? (begin + fraction * (end - begin)) / road->Length : 0;
    stop.position = driven.road.isStreet()
                        ? positionOnStreet(data.map, leg, segment, fraction)
                        : partWay(data.map.GetNodeXY(behind.id), data.map.GetNodeXY(ahead.id), ofRoad);
}

} // namespace cartavel

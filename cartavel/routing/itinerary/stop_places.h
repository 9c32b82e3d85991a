#pragma once

namespace cartavel {

struct CLeg;
struct DataSet;
struct ItineraryStopRecord;
struct LocationRecord;

/// Gives the stop the road, position and "DENVER, CO 80202" of one of the trip's own stops.
void describeTripStop(ItineraryStopRecord& stop, const DataSet& data, const LocationRecord& place);

/// The same, with "I-70 between LIMON and DENVER", for the point at that fraction of a segment. The position lies on
/// the straight line between the road's ends.
void DescribeRoadPosition(ItineraryStopRecord& stop, const DataSet& data, const CLeg& leg, int segment,
                          double fraction);

} // namespace cartavel

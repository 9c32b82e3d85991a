#pragma once

#include "cartavel/mapdata/tiles/map_data.h"

#include <vector>

namespace cartavel {

class CMapEngine;
class CTrip;
struct CLeg;

/// A leg as a line on the map: from its stop to the road, along the roads' shapes, and on to the next stop.
class RouteLine {
public:
    RouteLine(const CLeg& leg, const RoadShapeSet& shapes, const CMapData& map);

    /// The part that those route segments of the leg cover, both included.
    Polyline between(int firstSegment, int lastSegment) const;

private:
    std::vector<MapPoint> points_;
    std::vector<int> segmentStarts_; ///< Indexes into the points, and one more for the end.
};

/// What the map needs to know of the trips' routes. It remembers the shapes of their roads, which are slow to find.
class TripRoutes {
public:
    explicit TripRoutes(const CMapEngine& engine) : engine_(engine) {}

    /// Null unless the trip exists and is to be drawn.
    const CTrip* shownTrip(int index) const;
    RouteLine lineOf(const CLeg& leg);

    /// Notes for each road the trip that it is drawn with: the front trip if that uses it, else the first that does.
    void MarkRouteRoads(int frontTrip);
    /// The trip's number, from 1; 0 for none.
    int GetRouteRoadMark(int roadId) const { return std::size_t(roadId) < marks_.size() ? marks_[roadId] : 0; }
    bool hasMarks() const { return !marks_.empty(); }

private:
    const CMapEngine& engine_;
    RoadShapeSet shapes_;
    std::vector<std::uint8_t> marks_;
};

} // namespace cartavel

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/graph/drive_time.h"
#include "cartavel/routing/trip/driven_roads.h"
#include "cartavel/routing/trip/trip.h"

namespace cartavel {
namespace {

struct RoutePoint {
    MapPoint position;
    /// From the point before: tenths of a minute and of a mile.
    double time = 0;
    double distance = 0;
    /// The end of a leg, or the arrival at or departure from a stop of the itinerary.
    bool isStop = false;
};

/// The roads that a trip drives, as one line of timed points.
class CRoutePointList {
public:
    CRoutePointList(const DataSet& data, const CTrip& trip) : data_(data) {
        for (const CLeg& leg : trip.legs())
            AppendLegGeometry(leg);
    }

    const std::vector<RoutePoint>& points() const { return points_; }

    /// Puts an arrival and a departure for each stop where the driving time up to it has passed.
    void MergeByTime(const std::vector<ItineraryStopRecord>& stops) {
        std::vector<RoutePoint> merged{points_.front(), points_.front()};
        merged.back().time = stops.front().Duration;
        auto stop = stops.begin() + 1;
        double sinceStop = 0;
        // A stop that a container added has no position until it is placed.
        const auto visitStop = [&](MapPoint nearby) {
            const MapPoint position = stop->position.x != 0 ? stop->position : nearby;
            merged.push_back({.position = position, .time = std::max(stop->LegTime - sinceStop, 0.0), .isStop = true});
            merged.push_back({.position = position, .time = double(stop->Duration), .isStop = true});
            ++stop;
            sinceStop = 0;
        };
        for (RoutePoint point : std::span(points_).subspan(1)) {
            while (stop != stops.end() && point.time >= stop->LegTime - sinceStop) {
                point.time -= stop->LegTime - sinceStop;
                visitStop(point.position);
            }
            merged.push_back(point);
            sinceStop += point.time;
        }
        while (stop != stops.end())
            visitStop(points_.back().position);
        points_ = std::move(merged);
    }

private:
    /// Answers the time that the piece takes.
    double append(MapPoint position, int roadClass, int jurisdiction) {
        const double distance = distanceBetween(points_.back().position, position) * tenthsOfMilePerMetre;
        points_.push_back({position, pace(data_.jurisdictions, roadClass, jurisdiction) * distance, distance});
        return points_.back().time;
    }

    void AppendLegGeometry(const CLeg& leg) {
        const size_t first = points_.size();
        points_.push_back({.position = leg.from->position, .isStop = true});
        const auto shapes = drivenShapes(leg, data_.map);
        int jurisdiction = leg.from->jurisdiction;
        // The whole roads count with the time of their segments, whatever the length of their drawn shapes.
        double drawnTime = 0;
        double routedTime = 0;
        for (int index = 1; index + 1 < leg.segmentCount(); ++index) {
            const RoadRecord road = data_.roads.GetRoad(leg.segments[index].road).value_or(RoadRecord());
            jurisdiction = road.StateNo;
            double time = 0;
            for (const MapPoint point : shapes[index])
                time += append(point, points_.back().isStop ? LocalClass : road.Type, jurisdiction);
            drawnTime += time;
            routedTime += index == 1 || index == leg.segmentCount() - 2 ? time : leg.segments[index].time;
        }
        const double lastTime = append(leg.to->position, LocalClass, jurisdiction);
        points_.back().isStop = true;

        if (drawnTime + lastTime > 0) {
            for (RoutePoint& point : std::span(points_).subspan(first))
                point.time *= (routedTime + lastTime) / (drawnTime + lastTime);
        }
    }

    const DataSet& data_;
    std::vector<RoutePoint> points_;
};

/// Where the route has come to after `left` of the points' `length`; nothing beyond its end.
std::optional<TruckPosition> positionAfter(const std::vector<RoutePoint>& points, double left,
                                           double RoutePoint::*length) {
    MapPoint before = points.front().position;
    for (const RoutePoint& point : std::span(points).subspan(1)) {
        if (left <= point.*length)
            return TruckPosition{partWay(before, point.position, left > 0 ? left / point.*length : 0), point.isStop};
        left -= point.*length;
        before = point.position;
    }
    return std::nullopt;
}

} // namespace

std::vector<MapPoint> CTrip::GetPointsAlongRoute(int interval, Spacing spacing) const {
    if (interval < 1)
        return {};
    const CRoutePointList route(data_, *this);
    std::vector<MapPoint> found;
    MapPoint before;
    double untilNext = interval;
    for (const RoutePoint& point : route.points()) {
        const double length = spacing == Spacing::Time ? point.time : point.distance;
        for (; untilNext <= length; untilNext += interval)
            found.push_back(partWay(before, point.position, untilNext / length));
        untilNext -= length;
        if (point.isStop)
            found.push_back(point.position);
        before = point.position;
    }
    return found;
}

std::optional<TruckPosition> CTrip::GetPointAtTime(double time) const {
    if (legs_.empty() || itinerary.stops.empty())
        return std::nullopt;
    CRoutePointList route(data_, *this);
    route.MergeByTime(itinerary.stops);
    return positionAfter(route.points(), std::max(time, 0.0), &RoutePoint::time)
        .value_or(TruckPosition{route.points().back().position});
}

std::optional<TruckPosition> CTrip::GetPointAtDistance(double distance) const {
    if (legs_.empty() || distance < 0)
        return std::nullopt;
    return positionAfter(CRoutePointList(data_, *this).points(), distance, &RoutePoint::distance);
}

} // namespace cartavel

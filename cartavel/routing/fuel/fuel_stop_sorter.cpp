/*
 * Routes the non-fuel stops as a trip, then hangs each fuel stop on the leg that lies closest in
 * kilometres and days together. Stops must be added before sorting, and the result stays readable
 * until the next sort or clear. The order of the non-fuel stops never changes; leg i belongs to
 * stop i, and that shared index ties legs, stops and fuel lists together.
 */
#include "cartavel/routing/fuel/fuel_stop_sorter.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/itinerary/wall_clock.h"
#include "cartavel/routing/trip/trip.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr size_t mostStops = 500;
/// A day's drive: being a day early or late for a leg weighs as much as lying this far from it.
constexpr double kilometresPerDay = 645;
constexpr double openEndedDays = 100'000;

/// Where a leg runs, and between which dates.
struct DatedLeg {
    std::vector<MapPoint> points;
    double begins = 0;
    double ends = 0;

    double remoteness(const SortStopEntry& stop) const {
        const auto metresTo = [&](MapPoint point) { return distanceBetween(stop.position, point); };
        // An undated stop is judged by place alone. For a leg from day 10 to 12, a stop 100 km
        // away dated 8 scores 100 + 2 * 645 = 1390.
        const double days = stop.date == 0       ? 0
                            : stop.date < begins ? begins - stop.date
                                                 : std::max(stop.date - ends, 0.0);
        return metresTo(std::ranges::min(points, {}, metresTo)) / 1000 + kilometresPerDay * days;
    }
};

/// `stops` begins with the leg's own start.
DatedLeg datedLeg(const CLeg& leg, std::span<const SortStopEntry> stops, const CMapData& map) {
    // The leg's end may be undated, so the window runs on to the next stop with a date: with dates
    // 10, 0, 13 the first leg spans 10 to 13.
    const auto nextDated = std::ranges::find_if(stops.subspan(1), [](const auto& stop) { return stop.date != 0; });
    const double begins = stops.front().date;
    DatedLeg dated{{leg.from->position}, begins, nextDated != stops.end() ? nextDated->date : begins + openEndedDays};
    for (const RouteSegment& segment : leg.segments) {
        // The start position is already in the list, so the minimum in remoteness() has at least
        // one point even if no segment passes this test.
        if (segment.node.id > 0)
            dated.points.push_back(map.nodePosition(segment.node));
    }
    return dated;
}

} // namespace

bool CFuelStopSorter::SetSortStop(int id, bool isFuel, MapPoint position, const QString& dateText) {
    constexpr double secondsPerDay = 24 * 60 * 60;
    std::vector<SortStopEntry>& stops = isFuel ? fuelStops_ : otherStops_;
    if (id < 0 || stops.size() >= mostStops)
        return false;
    const QDateTime date = parseDateTime(dateText);
    // Fractions of a day count: 36 hours after day zero gives 1.5.
    stops.push_back({id, position, date.isValid() ? double(dayZero().secsTo(date)) / secondsPerDay : 0});
    return true;
}

void CFuelStopSorter::ClearSortStops() {
    otherStops_.clear();
    fuelStops_.clear();
    sortedIds_.clear();
}

bool CFuelStopSorter::SortStops() {
    if (fuelStops_.empty() || otherStops_.empty())
        return false;
    // Emptied before routing, so a failed route leaves no ids, whereas the return above keeps
    // those of the last sort.
    sortedIds_.clear();
    CTrip trip(data_);
    for (int slot = 0; const SortStopEntry& stop : otherStops_)
        trip.SetStop(slot++, {data_.map.FindNearestRoad(stop.position).location});
    if (!trip.Calculate())
        return false;

    std::vector<DatedLeg> legs;
    for (const CLeg& leg : trip.legs())
        legs.push_back(datedLeg(leg, std::span(otherStops_).subspan(legs.size()), data_.map));

    std::vector<std::vector<int>> fuelAfter(otherStops_.size());
    const double lastDate = otherStops_.back().date;
    for (const SortStopEntry& stop : fuelStops_) {
        std::vector<double> remoteness;
        for (const DatedLeg& leg : legs)
            remoteness.push_back(leg.remoteness(stop));
        // Dated past a dated last stop, the fuel stop belongs to no leg; the end position then
        // selects the slot after the last leg's.
        const bool afterJourney = lastDate != 0 && stop.date > lastDate;
        const auto nearest = afterJourney ? remoteness.end() : std::ranges::min_element(remoteness);
        // Fuel stops on one leg keep the order in which they were added, and a tie goes to the
        // earlier leg.
        fuelAfter[nearest - remoteness.begin()].push_back(stop.id);
    }
    for (size_t index = 0; index < otherStops_.size(); ++index) {
        sortedIds_.push_back(otherStops_[index].id);
        sortedIds_.insert(sortedIds_.end(), fuelAfter[index].begin(), fuelAfter[index].end());
    }
    return true;
}

} // namespace cartavel

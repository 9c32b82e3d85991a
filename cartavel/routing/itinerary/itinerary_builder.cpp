/*
 * Lays a trip's driven segments end to end and cuts them into itinerary stops. A build clears the
 * list, puts in the origin and drives leg by leg, inserting fuel and rest stops where they fall
 * due and closing each leg with its own stop. Recalculation keeps the existing stops and walks the
 * same segments to find where each now lies. Both carry the drive since the last stop, and
 * `arrive` takes each stop's part out of it, so that the remainder goes to the next one. Stops
 * must be handled in order, because each arrival is derived from the stop before.
 */
#include "cartavel/routing/itinerary/itinerary_builder.h"

#include "cartavel/routing/itinerary/itinerary_edits.h"
#include "cartavel/routing/itinerary/stop_places.h"
#include "cartavel/routing/trip/trip.h"

#include <algorithm>

namespace cartavel {
namespace {

/// An amount of driving.
struct Drive {
    qint64 distance = 0;
    qint64 time = 0;

    void add(Drive more) {
        distance += more.distance;
        time += more.time;
    }
    /// Its first so many tenths of a mile, or of a minute, with their share of the other.
    Drive firstDistance(qint64 part) const { return {part, distance > 0 ? time * part / distance : 0}; }
    // Rounds down: of a distance of 500 in a time of 601, the first 150 of time get 500 * 150 /
    // 601 = 124. The lost fraction is not dropped, as `arrive` leaves it in the drive for the next
    // stop.
    Drive firstTime(qint64 part) const { return {time > 0 ? distance * part / time : 0, part}; }
};

Drive driveOf(const CLeg& leg, int segment) {
    // `cumDistance` runs on from the start of the leg, while `time` is the segment's own: a 300
    // that follows a 120 means a segment of 180.
    const int before = segment > 0 ? leg.segments[segment - 1].cumDistance : 0;
    return {leg.segments[segment].cumDistance - before, leg.segments[segment].time};
}

/// Of a segment of that length, the fraction that lies before the last `beyond` of it.
double fractionBefore(qint64 beyond, qint64 length) {
    // 30 beyond in a length of 120 gives 0.75. More beyond than the length means that the point
    // lies before this segment, and gives 0.
    return length > 0 ? std::clamp(double(length - beyond) / double(length), 0.0, 1.0) : 0;
}

/// Ends the drive `sinceStop` after `part` of it, at a stop that follows `before`.
void arrive(ItineraryStopRecord& stop, const ItineraryStopRecord& before, Drive part, Drive& sinceStop) {
    stop.LegDist = int(part.distance);
    stop.LegTime = int(part.time);
    stop.ArriveTime = saturated(qint64(before.ArriveTime) + before.Duration + part.time);
    sinceStop.add({-part.distance, -part.time});
}

/// Follows a trip segment by segment, and stops wherever fuel or rest falls due.
class Driver {
public:
    Driver(const DataSet& data, Itinerary& itinerary, std::span<const int> fuelDistances)
        : data_(data), options_(itinerary.options), stops_(itinerary.stops), fuelDistances_(fuelDistances) {}

    bool hasTooManyStops() const { return std::ssize(stops_) > CItineraryBuilder::mostStops; }

    void driveLeg(const CLeg& leg, int legIndex) {
        for (int segment = 0; segment < leg.segmentCount(); ++segment) {
            const Drive drive = driveOf(leg, segment);
            sinceStop_.add(drive);
            sinceFuel_ += drive.distance;
            sinceRest_ += drive.time;
            // A long segment may hold several stops. The limit also bounds the loop, whatever the
            // intervals are.
            while ((fuelIsDue() || restIsDue()) && !hasTooManyStops())
                stopWithin(leg, segment);
        }
        // The type tells the legs apart, and `place` knows the trip's own stops by a type from
        // `stLoad` up. The stop takes the whole drive, so `sinceStop_` is zero afterwards, but the
        // fuel and rest counts run on into the next leg.
        describeTripStop(addStop(stLoad + legIndex, options_.stopTime, sinceStop_), data_, *leg.to);
    }

private:
    bool fuelIsDue() const { return !fuelDistances_.empty() && sinceFuel_ >= fuelDistances_.front(); }
    bool restIsDue() const { return sinceRest_ >= options_.driveTime; }

    /// When both fall due in one segment, equally overdue, they are one stop; else the one reached first comes first.
    ItineraryStopType typeDue(Drive segment) const {
        if (!fuelIsDue() || !restIsDue())
            return fuelIsDue() ? stFuel : stRest;
        // Compares how far each interval is used up without dividing: 5500 of 5000 and 6600 of
        // 6000 both give 33,000,000.
        if (sinceFuel_ * options_.driveTime == sinceRest_ * fuelDistances_.front())
            return stFuelRest;
        // With 400 beyond in a distance of 1000 and 300 beyond in a time of 1200, fuel at 0.6
        // comes before rest at 0.75. The other one stays due and gets its stop in a later round of
        // the loop in `driveLeg`.
        return fractionBefore(sinceFuel_ - fuelDistances_.front(), segment.distance) <=
                       fractionBefore(sinceRest_ - options_.driveTime, segment.time)
                   ? stFuel
                   : stRest;
    }

    void stopWithin(const CLeg& leg, int segment) {
        const Drive drive = driveOf(leg, segment);
        const ItineraryStopType type = typeDue(drive);
        const bool fuels = type != stRest, rests = type != stFuel;
        if (fuels) {
            // Subtracting, rather than starting again from zero, lets the overrun count towards
            // the next fuel stop. The type must be chosen before this, since `typeDue` compares
            // the full count with the front distance.
            sinceFuel_ -= fuelDistances_.front();
            fuelDistances_ = fuelDistances_.subspan(1);
        }
        if (rests)
            sinceRest_ -= options_.driveTime;

        // What is left of each count now lies beyond the stop.
        const Drive upToStop{std::max<qint64>(sinceStop_.distance - sinceFuel_, 0),
                             std::max<qint64>(sinceStop_.time - sinceRest_, 0)};
        // A fuel stop is fixed by distance and a rest by time; the other measure is shared out at
        // the average pace since the last stop. With 1000 driven in 1200 and 400 of it beyond the
        // fuel stop, the stop takes 600 and 1200 * 600 / 1000 = 720.
        const Drive part = !rests   ? sinceStop_.firstDistance(upToStop.distance)
                           : !fuels ? sinceStop_.firstTime(upToStop.time)
                                    : upToStop;
        const int duration = (fuels ? options_.fuelTime : 0) + (rests ? options_.restTime : 0);
        DescribeRoadPosition(addStop(type, duration, part), data_, leg, segment,
                             fuels ? fractionBefore(sinceFuel_, drive.distance)
                                   : fractionBefore(sinceRest_, drive.time));
    }

    ItineraryStopRecord& addStop(int type, int duration, Drive part) {
        ItineraryStopRecord stop{.Type = type, .Duration = duration};
        // Reads the last stop, so the origin must already be in the list. The reference returned
        // below holds only until the next stop is added, since the vector may then move.
        arrive(stop, stops_.back(), part, sinceStop_);
        return stops_.emplace_back(stop);
    }

    const DataSet& data_;
    const ItineraryOptions& options_;
    std::vector<ItineraryStopRecord>& stops_;
    /// Those still to come.
    std::span<const int> fuelDistances_;
    Drive sinceStop_;
    qint64 sinceFuel_ = 0;
    qint64 sinceRest_ = 0;
};

} // namespace

bool CItineraryBuilder::BuildItinerary() {
    ItineraryOptions& options = trip_.itinerary.options;
    options.RepairOptions();
    options.UseFuelOpt = false;
    // One distance for each possible stop is enough, as a build with more stops fails anyway. The
    // temporary list lives until `build` returns, which the driver's view of it needs.
    return build(std::vector<int>(mostStops, options.fuelDistance));
}

bool CItineraryBuilder::BuildFromFuelResults(std::span<const int> distances) {
    trip_.itinerary.options.RepairOptions();
    trip_.itinerary.options.UseFuelOpt = true;
    return build(distances);
}

bool CItineraryBuilder::build(std::span<const int> fuelDistances) {
    Itinerary& itinerary = trip_.itinerary;
    itinerary.stops.clear();
    const Stop* origin = trip_.GetFirstStop();
    // The list is already empty here, so a refusal leaves no stops. A distance of 0 is let through
    // and makes a fuel stop due at once.
    if (!origin || std::ranges::any_of(fuelDistances, [](int distance) { return distance < 0; }))
        return false;
    itinerary.stops.push_back({.Duration = itinerary.options.stopTime});
    describeTripStop(itinerary.stops.front(), data_, *origin);

    Driver driver(data_, itinerary, fuelDistances);
    for (int index = 0; const CLeg& leg : trip_.legs())
        driver.driveLeg(leg, index++);
    // The origin counts too: 250 stops pass, 251 do not.
    if (driver.hasTooManyStops())
        itinerary.stops.clear();
    return !itinerary.stops.empty();
}

void CItineraryBuilder::UpdateItinerary(std::span<const int> legDistances, std::span<const int> legTimes,
                                        std::span<const int> arrivals, std::span<const int> durations) {
    std::vector<ItineraryStopRecord>& stops = trip_.itinerary.stops;
    // Stops beyond the end of the lists keep their old values, as `place` gets the same count.
    const int count = int(std::min(stops.size(), legDistances.size()));
    for (int index = 0; index < count; ++index) {
        stops[index].LegDist = std::max(legDistances[index], 0);
        stops[index].Duration = durations[index];
    }
    if (count > 0) {
        // Only the start takes its time and arrival from the lists; for the others `place` derives
        // them from the distances.
        stops.front().LegTime = legTimes.front();
        stops.front().ArriveTime = arrivals.front();
    }
    place(count, true);
}

void CItineraryBuilder::RecalculateItinerary(bool byDistance) {
    place(int(trip_.itinerary.stops.size()), byDistance);
}

void CItineraryBuilder::place(int stopCount, bool byDistance) {
    std::vector<ItineraryStopRecord>& stops = trip_.itinerary.stops;
    const auto measure = byDistance ? &Drive::distance : &Drive::time;
    const auto wanted = [&](int index) { return byDistance ? stops[index].LegDist : stops[index].LegTime; };
    Drive sinceStop;
    // The origin stays as it is, and the first arrival builds on it.
    int index = 1;
    for (const CLeg& leg : trip_.legs()) {
        // Counts down to zero towards the end of the leg, which shows below whether a stop lies
        // exactly there.
        Drive restOfLeg;
        for (int segment = 0; segment < leg.segmentCount(); ++segment)
            restOfLeg.add(driveOf(leg, segment));
        for (int segment = 0; segment < leg.segmentCount(); ++segment) {
            const Drive drive = driveOf(leg, segment);
            sinceStop.add(drive);
            restOfLeg.add({-drive.distance, -drive.time});
            for (; index < stopCount && sinceStop.*measure >= wanted(index); ++index) {
                ItineraryStopRecord& stop = stops[index];
                const Drive part =
                    byDistance ? sinceStop.firstDistance(stop.LegDist) : sinceStop.firstTime(stop.LegTime);
                arrive(stop, stops[index - 1], part, sinceStop);
                // A trip stop gets its place's name only at the very end of a leg. If it wants 900
                // of a leg of 1000, 100 is left over and the road describes it instead.
                if (stop.Type >= stLoad && sinceStop.*measure == 0 && restOfLeg.*measure == 0)
                    describeTripStop(stop, data_, *leg.to);
                else
                    DescribeRoadPosition(stop, data_, leg, segment, fractionBefore(sinceStop.*measure, drive.*measure));
            }
        }
    }
    // Stops beyond the end of the route stay where they are, but follow the others in time.
    for (; index < stopCount; ++index)
        arrive(stops[index], stops[index - 1], {stops[index].LegDist, stops[index].LegTime}, sinceStop);
}

} // namespace cartavel

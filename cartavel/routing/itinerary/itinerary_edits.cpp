/*
 * Applies one edit to a list of stops and carries its effect over to the stops after it.
 * `setDuration` and `deleteStop` also shift the later arrivals, while `setLeg` only divides a
 * drive anew.
 */
#include "cartavel/routing/itinerary/itinerary_edits.h"

namespace cartavel {
namespace {

void delayAfter(ItineraryStops& stops, int index, qint64 delay) {
    for (ItineraryStopRecord& stop : std::span(stops).subspan(index + 1))
        stop.ArriveTime = saturated(stop.ArriveTime + delay);
}

} // namespace

void setDuration(ItineraryStops& stops, int index, int duration) {
    duration = std::max(duration, 0);
    delayAfter(stops, index, qint64(duration) - stops[index].Duration);
    stops[index].Duration = duration;
}

void deleteStop(ItineraryStops& stops, int index) {
    if (index + 1 < std::ssize(stops)) {
        const ItineraryStopRecord& deleted = stops[index];
        ItineraryStopRecord& next = stops[index + 1];
        // Must come before the next leg grows. A stop reached at 600 that lasts 30, with 200 to
        // the next at 830, gives -30: without the stay, all later stops come earlier.
        delayAfter(stops, index, qint64(deleted.ArriveTime) + next.LegTime - next.ArriveTime);
        next.LegTime = saturated(qint64(next.LegTime) + deleted.LegTime);
        next.LegDist = saturated(qint64(next.LegDist) + deleted.LegDist);
    }
    stops.erase(stops.begin() + index);
}

bool setLeg(ItineraryStops& stops, int index, int ItineraryStopRecord::*field, int value) {
    if (index == 0 || index + 1 == std::ssize(stops))
        return false;
    const int both = saturated(std::max<qint64>(qint64(stops[index].*field) + stops[index + 1].*field, 0));
    // Legs of 300 and 200 make 500, so a value of 600 becomes 500 and leaves 0 for the next stop.
    stops[index].*field = std::clamp(value, 0, both);
    stops[index + 1].*field = both - stops[index].*field;
    return true;
}

} // namespace cartavel

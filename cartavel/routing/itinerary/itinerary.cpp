/*
 * Converts between an itinerary's running times and dates, all counted from `start`. When the
 * arrival is fixed, the start follows from the last stop's time, so changing that stop moves every
 * date.
 */
#include "cartavel/routing/itinerary/itinerary.h"

#include "cartavel/routing/itinerary/wall_clock.h"

namespace cartavel {
namespace {

constexpr int tenthsPerMinute = 10;
constexpr qint64 secondsPerMinute = 60;

QDateTime plusWholeMinutes(const QDateTime& moment, qint64 tenths) {
    // The division drops a begun minute, toward zero for negative times too. An arrival at 18:00
    // after 1239 tenths starts 123 minutes earlier, at 15:57, and counting forward meets 18:00
    // again.
    return moment.addSecs(tenths / tenthsPerMinute * secondsPerMinute);
}

} // namespace

ItineraryOptions::ItineraryOptions() : dateTime(dayZero()) {}

void ItineraryOptions::RepairOptions() {
    constexpr int shortestDriveTime = 600;
    constexpr int repairedDriveTime = 4800;
    constexpr int shortestFuelDistance = 60;
    if (driveTime < shortestDriveTime)
        driveTime = repairedDriveTime;
    if (fuelDistance < shortestFuelDistance)
        fuelDistance = ItineraryOptions().fuelDistance;
    if (!dateTime.isValid())
        dateTime = wallClock(QDateTime::currentDateTime());
}

QDateTime Itinerary::start() const {
    if (options.ArriveFlag || stops.empty())
        return options.dateTime;
    return plusWholeMinutes(options.dateTime, -qint64(stops.back().ArriveTime));
}

QDateTime Itinerary::arrivalAt(const ItineraryStopRecord& stop) const {
    return plusWholeMinutes(start(), stop.ArriveTime);
}

QDateTime Itinerary::departureFrom(const ItineraryStopRecord& stop) const {
    // Arrival and stay are cut separately: 15 and 15 tenths add two minutes, not three.
    return plusWholeMinutes(arrivalAt(stop), stop.Duration);
}

double Itinerary::timeAt(const QDateTime& moment) const {
    return double(start().secsTo(wallClock(moment))) * tenthsPerMinute / secondsPerMinute;
}

} // namespace cartavel

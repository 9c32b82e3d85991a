/*
 * Turns a distance into driving time by the speed for its road class and jurisdiction.
 */
#include "cartavel/routing/graph/drive_time.h"

#include "cartavel/mapdata/roads/road_record.h"

#include <algorithm>

namespace cartavel {

double pace(const CJurisdictionTable& speeds, int roadClass, int jurisdiction) {
    constexpr int fallbackJurisdiction = 42;
    // What a speed of 0 means in the speed file too.
    constexpr int fallbackSpeed = 55;
    constexpr double minutesPerHour = 60;
    if (roadClass < TollClass || roadClass > TruckRestrictedClass)
        roadClass = LocalClass;
    const int speed =
        speeds.GetRoadSpeed(isJurisdiction(jurisdiction) ? jurisdiction : fallbackJurisdiction, roadClass - 1);
    return minutesPerHour / (speed > 0 ? speed : fallbackSpeed);
}

int DriveTime(const CJurisdictionTable& speeds, int distance, int roadClass, int jurisdiction) {
    // At a speed of 50 the pace is 1.2, so a distance of 101 gives 121.2, and 121 after the half
    // is added and the fraction cut. The cap comes before the cast, because a double beyond the
    // range of int has no defined conversion.
    return int(std::min<double>(pace(speeds, roadClass, jurisdiction) * std::max(distance, 0) + 0.5, INT32_MAX));
}

} // namespace cartavel

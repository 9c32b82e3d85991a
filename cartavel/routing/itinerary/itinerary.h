#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QDateTime>

#include <vector>

// Distances are tenths of a mile and times tenths of a minute. Dates are what a clock on the wall shows: see
// wall_clock.h.

namespace cartavel {

/// The load stop at the end of leg k, counted from 0, has the type `stLoad` + k.
enum ItineraryStopType { stStart, stFuel, stRest, stFuelRest, stLoad };

struct ItineraryOptions {
    ItineraryOptions();

    int fuelDistance = 5000;
    /// The departure from the origin when `ArriveFlag` is set, else the arrival at the destination.
    QDateTime dateTime;
    /// At the start and at each load stop.
    int stopTime = 600;
    int restTime = 4800;
    /// Between two rests.
    int driveTime = 6000;
    int fuelTime = 450;
    short ArriveFlag = 0;
    /// The fuel stops are those that the container gave, not one every `fuelDistance`.
    bool UseFuelOpt = false;
    /// These two are only kept for the container.
    short DateOption = 0;
    int timeAtOrigin = 0;

    /// Replaces an invalid date, and a drive time or fuel distance too short to be meant.
    void RepairOptions();
};

struct ItineraryStopRecord {
    /// An `ItineraryStopType`.
    int Type = stStart;
    /// Since the itinerary's start.
    int ArriveTime = 0;
    int Duration = 0;
    /// From the stop before.
    int LegDist = 0;
    int LegTime = 0;
    RoadKey road;
    MapPoint position;
    QString location;
};

/// The timed stops that a driver makes on a trip. `itinerary_builder.h` fills it.
struct Itinerary {
    ItineraryOptions options;
    std::vector<ItineraryStopRecord> stops;

    QDateTime start() const;
    /// In whole minutes from the start.
    QDateTime arrivalAt(const ItineraryStopRecord& stop) const;
    QDateTime departureFrom(const ItineraryStopRecord& stop) const;
    /// Tenths of a minute from the start to that moment; negative before it.
    double timeAt(const QDateTime& moment) const;
};

} // namespace cartavel

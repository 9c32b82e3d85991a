#pragma once

#include <span>

namespace cartavel {

class CTrip;
struct DataSet;

/// Lays out the timed stops of a routed trip. Distances are tenths of a mile and times tenths of a minute.
class CItineraryBuilder {
public:
    /// A build that needs more fails, and leaves no stops.
    static constexpr int mostStops = 250;

    CItineraryBuilder(const DataSet& data, CTrip& trip) : data_(data), trip_(trip) {}

    /// With a fuel stop every `fuelDistance` of the trip's itinerary options.
    bool BuildItinerary();
    /// With a fuel stop after each of these distances, counted from the one before. None may be negative.
    bool BuildFromFuelResults(std::span<const int> distances);

    /// Gives the start its values from the first elements, and the stops after it their distances and durations; then
    /// places those. The lists are equally long. No stop is added or removed.
    void UpdateItinerary(std::span<const int> legDistances, std::span<const int> legTimes,
                         std::span<const int> arrivals, std::span<const int> durations);
    /// Places the stops along the route again by their `LegDist`, or else their `LegTime`, and derives the rest.
    void RecalculateItinerary(bool byDistance);

private:
    bool build(std::span<const int> fuelDistances);
    void place(int stopCount, bool byDistance);

    const DataSet& data_;
    CTrip& trip_;
};

} // namespace cartavel

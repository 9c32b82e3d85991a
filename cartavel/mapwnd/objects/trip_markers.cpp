/*
 * Keeps the trips' stations, itinerary stops and trucks among the placed objects in step with the
 * trips. A render calls `place`, which gathers the trips that exist, renews the station icons if
 * one of them is marked dirty, clears the symbols of the last render and then places stops and
 * trucks anew. The symbols share one counter, `lastId_`, which steps down by one before each is
 * placed, so it holds the id of the newest.
 */
#include "cartavel/mapwnd/objects/trip_markers.h"

#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/objects/symbols.h"
#include "cartavel/routing/map_engine.h"

namespace cartavel {
namespace {

constexpr short everyLevel = 9;

std::span<const FuelStationEntry> stationsShown(const CTrip& trip) {
    if (trip.ShowAllRouteStationsOnMap)
        return trip.fuelPlan.stations;
    return trip.ShowFuelOptStationsOnMap ? trip.fuelPlan.purchases : std::span<const FuelStationEntry>();
}

} // namespace

void TripMarkers::place(bool withItineraryStops) {
    std::vector<CTrip*> trips;
    for (int index = 0; index < DisplaySettings::tripStyleCount; ++index) {
        if (CTrip* trip = engine_.GetTrip(index, false))
            trips.push_back(trip);
    }
    RefreshTripStationIcons(trips);
    remove();
    if (withItineraryStops) {
        for (const CTrip* trip : trips)
            placeItineraryStops(*trip);
    }
    for (const CTrip* trip : trips)
        placeTruck(*trip);
}

void TripMarkers::remove() {
    // Climbs from the newest id back to 0: after three symbols it deletes -3, -2 and -1. It must
    // end at 0, so that the next render numbers from -1 again.
    for (; lastId_ < 0; ++lastId_)
        objects_.DeleteObject(lastId_);
}

void TripMarkers::RefreshTripStationIcons(const std::vector<CTrip*>& trips) {
    // One dirty trip is enough to redo the icons of all trips, since the deletion below names no
    // trip.
    if (std::ranges::none_of(trips, &CTrip::stationIconsDirty))
        return;
    objects_.DeleteTruckStopIcons(true);
    for (CTrip* trip : trips) {
        trip->stationIconsDirty = false;
        for (const FuelStationEntry& station : stationsShown(*trip))
            objects_.DisplayTruckStop(station.stationId, {everyLevel});
    }
}

void TripMarkers::placeItineraryStops(const CTrip& trip) {
    // Rest stops are placed whatever this says; it governs only the two kinds of fuel stop, both
    // of which get the fuel pump.
    const bool showsFuel = trip.DisplayItinTS || !trip.itinerary.options.UseFuelOpt;
    for (const ItineraryStopRecord& stop : trip.itinerary.stops) {
        if (stop.Type == stRest || (showsFuel && (stop.Type == stFuel || stop.Type == stFuelRest)))
            objects_.PlaceSymbol(--lastId_, stop.Type == stRest ? restSymbol : fuelSymbol, stop.position,
                                 {stopLayer, everyLevel}, {}, stop.location);
    }
}

void TripMarkers::placeTruck(const CTrip& trip) {
    if (!trip.DisplayTruck || trip.itinerary.stops.empty())
        return;
    // The truck is taken to drive at 60 miles an hour from the itinerary's start, so that a tenth of a minute gone
    // is a tenth of a mile driven.
    const double driven = trip.itinerary.timeAt(QDateTime::currentDateTime());
    if (const auto truck = trip.GetPointAtDistance(driven)) {
        objects_.PlaceSymbol(--lastId_, truckSymbol, truck->position, {truckLayer, everyLevel});
        // `lastId_` is still the id of the truck placed just above.
        objects_.HighlightObject(lastId_, truck->atStop);
    }
}

} // namespace cartavel

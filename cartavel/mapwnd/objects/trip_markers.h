#pragma once

#include <vector>

namespace cartavel {

class CMapEngine;
class CTrip;
class CUserObjectLayer;

/// What the trips put among the placed objects at each render: the icons of their stations and, under ids from -1
/// down, the stops of their itineraries and their trucks.
class TripMarkers {
public:
    static constexpr short stopLayer = 2;
    static constexpr short truckLayer = 3;

    TripMarkers(CUserObjectLayer& objects, CMapEngine& engine) : objects_(objects), engine_(engine) {}

    /// Replaces those of the last render.
    void place(bool withItineraryStops);
    /// The stops and the trucks; the stations' icons stay until their trip changes.
    void remove();

private:
    void RefreshTripStationIcons(const std::vector<CTrip*>& trips);
    void placeItineraryStops(const CTrip& trip);
    void placeTruck(const CTrip& trip);

    CUserObjectLayer& objects_;
    CMapEngine& engine_;
    int lastId_ = 0;
};

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/stations/price_file.h"
#include "cartavel/mapdata/stations/station_link_file.h"

#include <functional>

namespace cartavel {

class CTrip;
struct DataSet;
struct RouteStationEntry;
struct Terminals;

/// The fuel stations that routes can meet: where they lie on the roads, what they ask, and where a trip should buy.
///
/// It is optional, and keeps neither trips nor terminals: each call is given those of the engine that makes it.
class CFuelOptimizer {
public:
    explicit CFuelOptimizer(DataSet& data);

    /// Opens the link file and the price file, once; the road table must be open.
    bool Initialize(const QString& folder);
    bool IsInitialized() const { return prices_.IsOpen(); }
    /// Why it is not initialised, in the words of a refused fuel plan.
    QString whyNotInitialized() const;
    CStationLinkFile& links() { return links_; }
    /// Makes the link file anew from the truck stops, telling `progress` of each before it is linked. False when the
    /// file cannot be written, or `progress` has called back while this is under way.
    bool relinkTruckStops(const std::function<void(int done, int count)>& progress);

    /// The road's truck stops and, as far as its slots have room, its terminals.
    RoadStations ReadRoadStations(int roadId, const Terminals& terminals) const;
    /// Dollars a gallon; 0 when the station has no price. The custom prices of `trip`, if there is one, come first.
    float GetStationPrice(int id, bool exTax, const CTrip* trip, const Terminals& terminals) const;
    bool SetStationPrice(int tsid, float retail);

    /// The stations within the trip's `DistanceOOR` of its route, in the order of travel.
    std::vector<RouteStationEntry> ListStationsOnRoute(const CTrip& trip, const Terminals& terminals) const;
    /// Replaces the trip's fuel plan. On failure `message` says why.
    bool OptimizeTripFuel(CTrip& trip, const Terminals& terminals, QString& message) const;

private:
    DataSet& data_;
    CStationLinkFile links_;
    PriceFile prices_;
    bool relinking_ = false;
};

} // namespace cartavel

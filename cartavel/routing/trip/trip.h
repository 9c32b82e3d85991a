#pragma once

#include "cartavel/mapdata/long_search.h"
#include "cartavel/routing/fuel/fuel_plan.h"
#include "cartavel/routing/itinerary/itinerary.h"
#include "cartavel/routing/map_rect.h"
#include "cartavel/routing/route_options.h"
#include "cartavel/routing/trip/fuel_options.h"
#include "cartavel/routing/trip/leg.h"
#include "cartavel/routing/trip/stop_order.h"
#include "cartavel/routing/trip/toll_pricing.h"

#include <memory>
#include <optional>
#include <vector>

namespace cartavel {

struct DataSet;

/// Tenths of a mile driven in one jurisdiction.
struct FuelTaxMiles {
    int nonToll = 0;
    int toll = 0;
    int total = 0;

    bool operator==(const FuelTaxMiles&) const = default;
};

/// Between every two stops of a trip: tenths of a mile and, where they were asked for, tenths of a minute.
struct TripMatrices {
    StopMatrix distances;
    StopMatrix times;
};

/// Where a truck that follows the itinerary stands.
struct TruckPosition {
    MapPoint position;
    /// It is at a stop, or on the last straight piece of the way to one.
    bool atStop = false;
};

/// What the points along a route are spaced by: tenths of a mile, or tenths of a minute.
enum class Spacing { Distance, Time };

/// A list of stops and, once calculated, the legs between them.
///
/// Stops stand in numbered slots, from 0, which may have gaps. Any change of stops or options drops the legs. A
/// progress handler may make such a change in the middle of a calculation, which then ends as a failure.
class CTrip {
public:
    /// Starts with the data set's default route options.
    explicit CTrip(DataSet& data, ProgressSink progressSink = {});

    /// Whether the map draws the route, the truck at its place in the itinerary, and the itinerary's truck stops.
    bool DisplayTrip = true;
    bool DisplayTruck = true;
    bool DisplayItinTS = true;
    bool ShowFuelOptStationsOnMap = false;
    bool ShowAllRouteStationsOnMap = false;
    /// Tells the map to place the station icons anew.
    bool stationIconsDirty = false;
    /// The fraction by which every distance is stretched: 0.05 adds 5 %.
    float MileMultiplier = 0;
    /// Whoever changes them decides whether the legs stay.
    RouteOptions routeOptions;
    TollOptions tollOptions;
    FuelOptions fuelOptions;
    /// They go with the stops.
    CustomPrices customPrices;
    /// This and the itinerary's stops go with the legs.
    FuelPlan fuelPlan;
    Itinerary itinerary;

    void SetStop(int slot, Stop stop);
    /// Null for an empty slot or one that does not exist.
    Stop* GetStop(int slot) const;
    Stop* GetFirstStop() const;
    /// Empties the slot. This and the next two answer `slot`, or 0 when there is no such slot.
    int DeleteStop(int slot);
    /// Opens an empty slot, moving the later ones up.
    int InsertStop(int slot);
    /// Takes the slot out, moving the later ones down.
    int RemoveStop(int slot);
    void Clear();
    /// The highest slot that holds a stop, -1 when none does.
    int lastStopIndex() const;

    /// In hub mode every leg starts at the first stop.
    bool hubMode() const { return hubMode_; }
    void SetHubMode(bool on);

    int legCount() const { return int(legs_.size()); }
    const std::vector<CLeg>& legs() const { return legs_; }
    /// Null when there is no such leg.
    CLeg* GetLeg(int index);
    const CLeg* GetLeg(int index) const;
    void ClearLegs();
    /// Closes the gaps between the stops and joins them by legs that are not routed yet. Answers their number.
    int BuildLegs();
    /// Routes and finishes every leg. After a failure the legs finished so far keep their miles.
    bool Calculate();
    /// For a trip of two stops, finds the distance alone: no directions, jurisdictions or multiplier.
    bool CalculateSingleLeg();

    /// Tenths of a mile.
    int GetMiles() const;
    /// Tenths of a minute.
    int GetTime() const;
    /// Of the jurisdiction numbered `column` + 1; all 0 when there is no such jurisdiction.
    FuelTaxMiles GetFuelTaxMiles(int column) const;
    /// The plane rectangle that frames one leg, or all for a negative index, with a margin.
    std::optional<MapRect> GetExtents(int leg) const;

    /// The ends of every leg and, between them, a point every `interval`. None for an interval below 1.
    std::vector<MapPoint> GetPointsAlongRoute(int interval, Spacing spacing) const;
    /// So many tenths of a minute after the itinerary's start. Nothing without legs or without an itinerary.
    std::optional<TruckPosition> GetPointAtTime(double time) const;
    /// So many tenths of a mile along the drawn route from the start. Nothing off the route, or without legs.
    std::optional<TruckPosition> GetPointAtDistance(double distance) const;

    /// One search from each stop measures the way to the later ones, and stands for the way back too.
    std::optional<TripMatrices> ComputeSquareMatrix() { return computeMatrices(false); }
    std::optional<TripMatrices> ComputeSquareMatrixDistTime() { return computeMatrices(true); }
    /// Puts the stops after the first into a short order and leaves the trip without legs. False, and the order stays,
    /// for fewer than 2 or more than 512 stops, and when no way leads through them all.
    bool OptimizeStopOrder(bool destinationFixed);

private:
    /// What a progress event says is going on.
    enum Activity { Done, Routing, Matrix, Ordering };

    /// Fires a progress event; false when its handler has dropped the legs.
    bool report(Activity activity, int step, int total, const QString& text) const;
    /// Fires the last event of an operation, and answers its result.
    bool end(bool succeeded, const QString& text) const;
    bool reportLeg(int index) const;
    RouteOptions optionsOf(const CLeg& leg) const;
    bool routeLegsInTurn();
    bool routeLegsFromHub();
    std::optional<TripMatrices> computeMatrices(bool withTimes);

    DataSet& data_;
    ProgressSink progressSink_;
    bool hubMode_ = false;
    std::vector<std::unique_ptr<Stop>> stops_;
    std::vector<CLeg> legs_;
    /// Counts how often the legs were dropped.
    unsigned revision_ = 0;
};

} // namespace cartavel

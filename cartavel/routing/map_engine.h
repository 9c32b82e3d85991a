#pragma once

#include "cartavel/routing/data_set.h"
#include "cartavel/routing/engine_listener.h"
#include "cartavel/routing/fuel/terminals.h"
#include "cartavel/routing/trip/trip.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace cartavel {

/// Why the engine could not start, as the automation error that the container gets.
struct StartFailure {
    quint32 code = 0;
    QString text;
    /// What is wrong, where more is known than `text` says: the file, and what is wrong with it.
    QString reason;
};

/// A stop with the leg that ends there.
struct TripLoc {
    const Stop* stop = nullptr;
    /// Tenths of a mile and of a minute; 0 for the first stop and while there are no legs.
    int distance = 0;
    int time = 0;
};

/// How a search ended: `count` is 0 when it failed.
struct SearchOutcome {
    int count = 0;
    int firstId = 0;
};

/// What a container says about a stop that it places by its coordinates.
struct LatLonStop {
    /// Millionths of a degree.
    int latitude = 0;
    int longitude = 0;
    QString name;
    QString city;
    QString state;
    QString zip;
};

/// What lies nearest to a point.
struct NearestAddress {
    int metres = 0;
    /// Empty when it is a place, not a street.
    QString address;
    QString city;
    QString state;
    QString zip;
};

/// Tenths of a mile as tenths of a kilometre, truncated.
int tenthsOfKilometre(int tenthsOfMile);

/// One control's way to the map data and the router, and the owner of its trips.
///
/// A `LocationNo` counts the current trip's stops from 1, a slot from 0. A setter that fails after looking for its
/// place leaves the slot empty.
class CMapEngine {
public:
    static constexpr int currentTripIndex = -1;
    /// The junction id that stands for the point last picked on the map.
    static constexpr int pickedJunctionId = 1'000'000;
    static constexpr int searchCapacity = LocationSearch::maxHits;

    /// Works on the process's data set. The listener must outlive the engine.
    explicit CMapEngine(EngineListener& listener);
    CMapEngine(EngineListener& listener, std::shared_ptr<DataSet> data);
    Q_DISABLE_COPY_MOVE(CMapEngine)

    DataSet& data() const { return *data_; }
    /// For work that may outlast the engine.
    std::shared_ptr<DataSet> sharedData() const { return data_; }
    /// Passes the progress of long work to the listener.
    ProgressSink progressSink() const;
    /// From now on it is this listener that hears of missing street files.
    void takeStreetEvents() const { data_->map.streets.eventControl = streetEvents_; }

    /// Distances go out in tenths of a kilometre.
    bool Kilometers = false;
    /// Tenths of a mile in the unit that `Kilometers` asks for.
    int outDistance(int tenthsOfMile) const { return Kilometers ? tenthsOfKilometre(tenthsOfMile) : tenthsOfMile; }

    /// With a separator at its end; empty until it is set or Initialize has chosen one.
    const QString& DataPath() const { return dataPath_; }
    void SetDataPath(const QString& folder);
    /// Loads whatever the process has not loaded yet. Nothing on success; after a failure it may be tried again.
    std::optional<StartFailure> Initialize();
    bool IsInitialized() const { return initialized_; }

    /// Null beyond the list of trips, which has nine places and grows only when a stop is set.
    CTrip* GetTrip(int index = currentTripIndex, bool create = true);
    /// The trip in that place if it was ever made.
    const CTrip* findTrip(int index = currentTripIndex) const;
    /// Trip numbers count from 1.
    int GetCurrentTrip() const { return currentTrip_ + 1; }
    void SetCurrentTrip(int number);

    bool SetTripLocID(int slot, int locationId);
    /// Into `trip`, or the current one. The filter is that of the nearest-road search; "any road" narrows to the
    /// region of the stop's state when that is known.
    bool SetTripLocLatLon(int LocationNo, const LatLonStop& place, int regionFilter, CTrip* trip = nullptr);
    bool SetTripLocJct(int LocationNo, int junctionId);
    bool SetTripLocZipCode(int LocationNo, const QString& zip);
    bool SetTripLocCity(int LocationNo, const QString& city);
    bool SetTripLocCityState(int LocationNo, const QString& city, const QString& state);
    bool SetTripLocCityStateZip(int LocationNo, const QString& city, const QString& state, const QString& zip);
    bool SetTripLocText(int LocationNo, const QString& text);
    std::optional<TripLoc> FetchTripLoc(int LocationNo);
    void HighlightDrivingDirection(int legNumber, int stepNumber, bool on);

    /// The number of legs, 0 when any of them could not be routed.
    int GenerateTrip();
    bool GenerateTripMilesOnly();
    /// This and the next follow `Kilometers`.
    int GetTripMiles();
    /// Nothing without a current trip or for a number that is no jurisdiction's.
    std::optional<FuelTaxMiles> GetTotalFuelTaxMiles(int stateNo);
    /// Zooms to that leg, counted from 1, or to the whole trip for 0 or less.
    void FrameTrip(int legNumber);

    RouteOptions GetRouteOptions();
    /// For the current trip and for every trip made from now on, by any engine.
    void SetRouteOptions(const RouteOptions& options);
    bool GetOpenBorder() const;
    void SetOpenBorder(bool open);

    SearchOutcome SearchLocationZipCode(const QString& zip, int capacity = searchCapacity);
    SearchOutcome SearchLocationCityStateZip(const QString& city, const QString& state, const QString& zip,
                                             int capacity = searchCapacity);
    SearchOutcome SearchLocationCity(const QString& city, int capacity = searchCapacity);
    SearchOutcome SearchLocationCityState(const QString& city, const QString& state, int capacity = searchCapacity);
    SearchOutcome SearchLocationText(const QString& text, int capacity = searchCapacity);
    std::optional<LocationRecord> NextSearch();
    /// The ids of the last search's hits: names that begin with the text first, then by name, jurisdiction and zip.
    /// They replace the hits in that order.
    std::vector<int> SortSearchResults(const QString& text);
    /// The nearest street, else the nearest place; nothing on a map with neither.
    std::optional<NearestAddress> ReverseGeoCode(MapPoint point) const;

    const Terminals& terminals() const { return terminals_; }
    void SetTerminals(std::vector<TerminalRecord> records, const TerminalIcon& icon);
    /// From a terminal file. False, and the old terminals stay, when it cannot be opened.
    bool SetTerminalSrc(const QString& path, const TerminalIcon& icon);
    /// A station is a truck stop or, with an id above `MaxTSID`, a terminal, which has only a name and a position.
    std::optional<TruckStopRecord> GetStationRecord(int id) const;
    /// Dollars a gallon for the current trip; 0 when the station has no price.
    float GetStationPrice(int id, bool exTax) const;

private:
    /// Makes the current trip if need be, growing the list.
    CTrip& tripForStops();
    void placeStop(CTrip& trip, int slot, Stop stop);
    SearchOutcome outcome(bool searched) const;
    bool placeFirstHit(int LocationNo, SearchOutcome hits);
    bool generate(bool (CTrip::*calculate)());

    EngineListener& listener_;
    std::shared_ptr<DataSet> data_;
    std::shared_ptr<const StreetData::MissingFileSink> streetEvents_ =
        std::make_shared<StreetData::MissingFileSink>(std::bind_front(&EngineListener::streetFileMissing, &listener_));
    QString dataPath_;
    bool initialized_ = false;
    int currentTrip_ = 0;
    std::vector<std::unique_ptr<CTrip>> trips_;
    Terminals terminals_;
};

} // namespace cartavel

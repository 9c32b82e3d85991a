/*
 * Opens the shared map data, keeps a list of trips of which one is current, and passes route
 * options and results between them and the caller. `Initialize` goes through the data in stages
 * and ends at the first failure. Calculations run through `generate`, which keeps the listener
 * informed. New route options go to the current trip and also into the data set, where other
 * engines on the same data find them as defaults.
 */
#include "cartavel/routing/map_engine.h"

#include "cartavel/routing/module_paths.h"

#include <QFileInfo>
#include <QSettings>

namespace cartavel {
namespace {

constexpr int initialTripCount = 9;

/// The user's setting, else the folder that the control itself lies in.
QString defaultDataFolder() {
    const QVariant setting = QSettings("VB And VBA Program Settings", "Cartavel").value("Settings/DataPath");
    if (setting.isValid())
        return setting.toString();
    const QString module = moduleFile();
    return module.isEmpty() ? QString() : QFileInfo(module).absolutePath();
}

} // namespace

int tenthsOfKilometre(int tenthsOfMile) {
    constexpr float kilometresPerMile = 1.609F;
    // Truncates towards zero: 1000 gives 1608, not 1609, because the float nearest to 1.609 lies
    // just below it. The clamp comes before the cast, which is undefined for a value that does not
    // fit.
    return int(std::clamp<double>(tenthsOfMile * double(kilometresPerMile), INT32_MIN, INT32_MAX));
}

CMapEngine::CMapEngine(EngineListener& listener) : CMapEngine(listener, DataSet::shared()) {}

CMapEngine::CMapEngine(EngineListener& listener, std::shared_ptr<DataSet> data)
    : listener_(listener), data_(std::move(data)), trips_(initialTripCount) {}

ProgressSink CMapEngine::progressSink() const {
    // The sink holds a plain pointer to the listener, and the trips get such a sink too, so the
    // listener must outlive them.
    return std::bind_front(&EngineListener::reportProgress, &listener_);
}

void CMapEngine::SetDataPath(const QString& folder) {
    dataPath_ = withTrailingSeparator(folder);
    data_->DataPathSetting = dataPath_;
}

std::optional<StartFailure> CMapEngine::Initialize() {
    if (initialized_)
        return std::nullopt;
    if (dataPath_.isEmpty()) {
        // The data that an earlier control loaded is this one's too.
        const QString folder = data_->locations.IsOpen() ? data_->locations.folder() : defaultDataFolder();
        if (folder.isEmpty())
            return StartFailure{0x800A07D1, "Null DataPath"};
        SetDataPath(folder);
    }
    if (!data_->locations.Load(dataPath_, data_->CanadianPostalCodeSetting))
        return StartFailure{0x800A07D2, "Failed to Initialize Cartavel"};
    // Comes before the map is opened, so that this listener is already in place for the streets.
    takeStreetEvents();
    if (!data_->map.Initialize(dataPath_))
        return StartFailure{0x800A07D2, "Failed to Initialize Cartavel", data_->map.problem()};
    if (!data_->roads.Open(dataPath_))
        return StartFailure{0x800A07D3, "Failed to Initialize Roads"};
    if (!data_->router.Initialize(dataPath_))
        return StartFailure{0x800A07D4, "Failed to Initialize Router"};
    // Only the first engine to get this far on a data set chooses the folder; later ones open the
    // truck stops and fuel from that same folder.
    if (data_->routedFolder.isEmpty())
        data_->routedFolder = dataPath_;
    data_->truckStops.Open(data_->routedFolder);
    data_->fuel.Initialize(data_->routedFolder);
    data_->tolls.Load(dataPath_);
    // Set only after every stage, so a call after a failure goes through all of them again.
    initialized_ = true;
    return std::nullopt;
}

CTrip* CMapEngine::GetTrip(int index, bool create) {
    // Another negative index turns into a huge unsigned number and fails the range check below.
    const size_t place = index == currentTripIndex ? currentTrip_ : index;
    if (place >= trips_.size())
        return nullptr;
    if (!trips_[place] && create)
        trips_[place] = std::make_unique<CTrip>(*data_, progressSink());
    return trips_[place].get();
}

const CTrip* CMapEngine::findTrip(int index) const {
    const size_t place = index == currentTripIndex ? currentTrip_ : index;
    return place < trips_.size() ? trips_[place].get() : nullptr;
}

CTrip& CMapEngine::tripForStops() {
    // The list only ever grows here. Once the current place exists, `GetTrip` makes the trip if
    // needed and cannot return null.
    trips_.resize(std::max(trips_.size(), size_t(currentTrip_) + 1));
    return *GetTrip();
}

void CMapEngine::SetCurrentTrip(int number) {
    // Numbers below 1 mean the first trip. A place beyond the list is accepted, but has no trip
    // until a stop is set. The listener gets the index counted from 0.
    currentTrip_ = std::max(number, 1) - 1;
    listener_.currentTripChanged(currentTrip_);
}

bool CMapEngine::generate(bool (CTrip::*calculate)()) {
    CTrip* trip = GetTrip(currentTripIndex, false);
    if (!trip)
        return false;
    listener_.showStatus("Generating Trip...");
    listener_.tripGenerating();
    const bool calculated = (trip->*calculate)();
    // The status goes back to idle after a failure too, but only a success is announced as a
    // generated trip.
    listener_.showStatus("Idle");
    if (calculated)
        listener_.tripGenerated();
    return calculated;
}

int CMapEngine::GenerateTrip() {
    const CTrip* trip = findTrip();
    // `generate` fails when there is no current trip, so `trip` is not null where its legs are
    // counted.
    return generate(&CTrip::Calculate) ? trip->legCount() : 0;
}

bool CMapEngine::GenerateTripMilesOnly() {
    return generate(&CTrip::CalculateSingleLeg);
}

int CMapEngine::GetTripMiles() {
    const CTrip* trip = GetTrip();
    return trip ? outDistance(trip->GetMiles()) : 0;
}

std::optional<FuelTaxMiles> CMapEngine::GetTotalFuelTaxMiles(int stateNo) {
    const CTrip* trip = GetTrip();
    if (!trip || !isJurisdiction(stateNo))
        return std::nullopt;
    const FuelTaxMiles miles = trip->GetFuelTaxMiles(stateNo - 1);
    // Each figure is converted by itself, so in kilometres the parts need not add up: 1 and 1 stay
    // 1 and 1, but a total of 2 becomes 3.
    return FuelTaxMiles{outDistance(miles.nonToll), outDistance(miles.toll), outDistance(miles.total)};
}

void CMapEngine::FrameTrip(int legNumber) {
    // Any number of 0 or less becomes index -1, which asks for the extents of the whole trip.
    const CTrip* trip = findTrip();
    if (const auto extents = trip ? trip->GetExtents(std::max(legNumber, 0) - 1) : std::nullopt)
        listener_.zoomToRect(*extents);
}

void CMapEngine::HighlightDrivingDirection(int legNumber, int stepNumber, bool on) {
    // The numbers are checked first, so that a bad one does not make a trip.
    CTrip* trip = legNumber >= 1 && stepNumber >= 1 ? GetTrip() : nullptr;
    CLeg* leg = trip ? trip->GetLeg(legNumber - 1) : nullptr;
    if (leg && stepNumber <= leg->stepCount())
        leg->steps[stepNumber - 1].Highlight = on;
}

RouteOptions CMapEngine::GetRouteOptions() {
    const CTrip* trip = GetTrip();
    return trip ? trip->routeOptions : data_->DefaultRouteOptions;
}

void CMapEngine::SetRouteOptions(const RouteOptions& options) {
    CTrip* trip = GetTrip(currentTripIndex, false);
    // Stores the new options and compares the old ones with them. The legs were routed under the
    // old options, so they go only when something changed; setting the same options again keeps
    // the route.
    if (trip && std::exchange(trip->routeOptions, options) != options)
        trip->ClearLegs();
    data_->DefaultRouteOptions = options;
}

bool CMapEngine::GetOpenBorder() const {
    const CTrip* trip = findTrip();
    return (trip ? trip->routeOptions : data_->DefaultRouteOptions).OpenBorder;
}

void CMapEngine::SetOpenBorder(bool open) {
    CTrip* trip = GetTrip(currentTripIndex, false);
    // As in `SetRouteOptions`, only a real change costs the trip its legs.
    if (trip && std::exchange(trip->routeOptions.OpenBorder, open) != open)
        trip->ClearLegs();
    data_->DefaultRouteOptions.OpenBorder = open;
}

} // namespace cartavel

/*
 * Joins the station links, the price file and the truck-stop database to tell which stations lie
 * on a road and what they charge. Ids up to the highest truck-stop id are truck stops, and those
 * above it are terminals, which come with each call. Prices and road stations rest on Initialize
 * having opened both files.
 */
#include "cartavel/routing/fuel/fuel_optimizer.h"

#include "cartavel/routing/data_set.h"
#include "cartavel/routing/fuel/purchase_problem.h"
#include "cartavel/routing/fuel/terminals.h"
#include "cartavel/routing/trip/trip.h"

#include <QScopedValueRollback>

namespace cartavel {

CFuelOptimizer::CFuelOptimizer(DataSet& data) : data_(data), links_(data) {}

bool CFuelOptimizer::Initialize(const QString& folder) {
    if (IsInitialized())
        return true;
    // Prices open last, and only after the links, so IsInitialized can go by the price file alone.
    return links_.Open(dataFilePath(folder, CStationLinkFile::fileName)) && prices_.Open(folder);
}

QString CFuelOptimizer::whyNotInitialized() const {
    return prices_.IsDamaged() ? QString("Fuel price file %1 is damaged").arg(PriceFile::fileName)
                               : QString(fuelNotInitialized);
}

bool CFuelOptimizer::relinkTruckStops(const std::function<void(int done, int count)>& progress) {
    // Create comes last, so a refused call does not reach the link file.
    if (relinking_ || !data_.truckStops.IsOpen() || !links_.Create())
        return false;
    // The flag is cleared on every way out, including a station that fails to link.
    const QScopedValueRollback guard(relinking_, true);
    const std::vector<int> ids = data_.truckStops.GetOrder(TruckStopOrder::Location);
    for (int done = 0; const int tsid : ids) {
        progress(done++, int(ids.size()));
        if (!links_.AddStation(tsid, data_.truckStops.ReadTruckStopHead(tsid)->position))
            return false;
    }
    return true;
}

RoadStations CFuelOptimizer::ReadRoadStations(int roadId, const Terminals& terminals) const {
    // Until the files are open, a road has no stations, not even terminals.
    if (!IsInitialized())
        return {};
    RoadStations stations = links_.ReadSlots(roadId);
    // The link file may be damaged, or left over from other truck stops.
    std::erase_if(stations,
                  [&](const StationSlot& slot) { return !data_.truckStops.ReadTruckStopHead(slot.stationId); });
    if (const auto onRoad = terminals.byRoad.find(roadId); onRoad != terminals.byRoad.end()) {
        // A terminal with a lower id would pass for the truck stop of that id, which lies elsewhere.
        for (const StationSlot& terminal : onRoad->second) {
            if (terminal.stationId > data_.truckStops.GetMaxTSID())
                placeStation(stations, terminal, links_.slotCount());
        }
    }
    return stations;
}

float CFuelOptimizer::GetStationPrice(int id, bool exTax, const CTrip* trip, const Terminals& terminals) const {
    if (id < 1)
        return 0;
    if (id > data_.truckStops.GetMaxTSID()) {
        const TerminalRecord* terminal = terminals.find(id);
        return !terminal ? 0 : exTax ? terminal->ExTaxPrice : terminal->RetailPrice;
    }
    // Once the trip has custom prices, the price file is not consulted, even for a station they
    // leave out.
    if (!trip || trip->customPrices.empty())
        return prices_.price(id, exTax);
    const std::vector<float>& custom = exTax ? trip->customPrices.exTax : trip->customPrices.retail;
    // The list may be shorter than the ids, or empty: five entries cover ids 0 to 4, and id 5 gets
    // 0.
    return id < std::ssize(custom) ? custom[id] : 0;
}

bool CFuelOptimizer::SetStationPrice(int tsid, float retail) {
    // Terminals are refused here, as their prices come from their own records.
    return tsid <= data_.truckStops.GetMaxTSID() && prices_.setPrice(tsid, retail);
}

} // namespace cartavel

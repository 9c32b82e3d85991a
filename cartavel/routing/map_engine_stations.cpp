/*
 * Loads the terminals that callers supply and answers questions about stations and addresses.
 * SetTerminals replaces `terminals_` and ties its entries to roads through the fuel data; the
 * station queries then read that shared state beside the truck stops of the data set. Station ids
 * form one range: those up to GetMaxTSID are read as truck stops, and those above are looked up
 * among the terminals.
 */
#include "cartavel/routing/map_engine.h"

#include "cartavel/mapdata/streets/geocoder.h"

#include <algorithm>

namespace cartavel {

void CMapEngine::SetTerminals(std::vector<TerminalRecord> records, const TerminalIcon& icon) {
    constexpr int longestName = 59;
    // Replacing the whole object also drops the road links of the earlier terminals. The loop must
    // run over the stored records, as `records` has been moved from.
    terminals_ = {.records = std::move(records), .icon = icon};
    for (TerminalRecord& terminal : terminals_.records) {
        terminal.Name.truncate(longestName);
        data_->fuel.links().LinkStation(terminal.ID, terminal.position, terminals_.byRoad);
    }
}

bool CMapEngine::SetTerminalSrc(const QString& path, const TerminalIcon& icon) {
    const auto records = readTerminalFile(path);
    // An unreadable file leaves the earlier terminals in place.
    if (records)
        SetTerminals(*records, icon);
    return records.has_value();
}

std::optional<TruckStopRecord> CMapEngine::GetStationRecord(int id) const {
    if (id <= data_->truckStops.GetMaxTSID())
        return data_->truckStops.ReadTruckStop(id);
    const TerminalRecord* terminal = terminals_.find(id);
    if (!terminal)
        return std::nullopt;
    TruckStopRecord record;
    record.TSID = id;
    record.position = terminal->position;
    record.Name = terminal->Name;
    return record;
}

float CMapEngine::GetStationPrice(int id, bool exTax) const {
    return data_->fuel.GetStationPrice(id, exTax, findTrip(), terminals_);
}

// A street address wins even when a place lies nearer; places are searched only when no street
// answers.
std::optional<NearestAddress> CMapEngine::ReverseGeoCode(MapPoint point) const {
    if (const auto street = nearestStreetAddress(*data_, point)) {
        const auto& [address, city, state, zip] = street->place;
        return NearestAddress{street->metres, address, city, state, zip};
    }
    constexpr int anywhere = 1'000'000;
    const CLocationDatabase& locations = data_->locations;
    const std::vector<LocationDistance> places = locations.FindLocationsInRadius(point, anywhere);
    const auto nearest = std::ranges::min_element(places, {}, &LocationDistance::metres);
    const auto place = nearest != places.end() ? locations.GetLocation(nearest->locationId, Attach::No) : std::nullopt;
    if (!place)
        return std::nullopt;
    return NearestAddress{.metres = nearest->metres,
                          .city = place->name,
                          .state = GetStateAbbreviation(place->jurisdiction),
                          .zip = locations.FormatPostalCode(place->jurisdiction, place->zip, place->postalForm)};
}

} // namespace cartavel

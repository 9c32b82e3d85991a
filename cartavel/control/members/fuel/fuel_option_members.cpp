/*
 * Publishes the current trip's fuel settings, station switches and custom prices to containers as
 * a table of named, numbered rows. The first parameter of an accessor, or the class that owns a
 * bound field, tells which object a row works on. Fuel options live inside the trip, so subjectOf
 * reaches them through it and yields null when there is no trip. Fractions cross the boundary as
 * scaled integers and are stored as floating point, and the range-checked setters drop a bad value
 * without an error and keep the old one.
 */
#include "cartavel/control/control_state.h"
#include "cartavel/mapwnd/display_settings.h"

#include <cmath>

namespace cartavel {

template <>
FuelOptions* subjectOf(AutomationObject& control) {
    CTrip* trip = subjectOf<CTrip>(control);
    return trip ? &trip->fuelOptions : nullptr;
}

namespace {

constexpr int largestTank = 500;
// Equals the width of the 64-bit facilities mask. Raising it would let facilityBit shift by 64 or
// more, which is undefined.
constexpr int facilityCount = 64;

// Dividing by 100 in SetMpg is seldom exact in a float, so cutting off the fraction could read a
// stored 635 back as 634. Rounding returns the number that was put.
short Mpg(FuelOptions& options) {
    return short(std::lround(options.Mpg * 100));
}

// Takes hundredths from 1 to 2000, so 685 stores 6.85 and the highest setting is 20. Zero and
// negatives are ignored, which keeps this setter from storing a zero consumption.
void SetMpg(FuelOptions& options, short hundredths) {
    constexpr int highest = 2000;
    if (hundredths >= 1 && hundredths <= highest)
        options.Mpg = float(hundredths) / 100;
}

void SetStartFuel(FuelOptions& options, short gallons) {
    if (gallons <= largestTank)
        options.StartFuel = gallons;
}

// The control publishes this property but has never had a fuel network to name: its get answers this fixed text,
// by which containers know the property, and a put is ignored yet marks the control modified. This is the property's
// whole behaviour, not work left undone.
QString FuelNetwork(DataSet&) {
    return "Not implemented";
}

void ignoreFuelNetwork(DataSet&, const QString&) {}

void SetMaxFuel(FuelOptions& options, short gallons) {
    if (gallons >= 1 && gallons <= largestTank)
        options.MaxFuel = gallons;
}

short DistanceOOR(FuelOptions& options) {
    return short(std::lround(options.DistanceOOR * 10));
}

void SetDistanceOOR(FuelOptions& options, short tenths) {
    options.DistanceOOR = float(tenths) / 10;
}

// std::exchange stores the new value and returns the former one, so the icons are marked dirty
// just when the switch really changes. The |= keeps a mark that is still pending from an earlier
// change.
template <bool CTrip::*shown>
void showStations(CTrip& trip, bool on) {
    trip.stationIconsDirty |= std::exchange(trip.*shown, on) != on;
}

template <bool CTrip::*shown>
constexpr Binding stationSwitch = property<stored<shown>, showStations<shown>>;

// Index 3 gives 8. An index outside 0 to 63 gives 0, which makes setting or clearing it a harmless
// no-op. The 1 is widened first because shifting a plain int by 32 or more is undefined.
std::uint64_t facilityBit(qsizetype index) {
    return index >= 0 && index < facilityCount ? std::uint64_t(1) << index : 0;
}

void SetFacility(FuelOptions& options, short index) {
    options.facilities |= facilityBit(index);
}

void ClearFacility(FuelOptions& options, short index) {
    options.facilities &= ~facilityBit(index);
}

void ClearFacilities(FuelOptions& options) {
    options.facilities = 0;
}

// Replaces the whole selection instead of adding to it. Any nonzero element switches its facility
// on, so {1, 0, 5} leaves the mask at 5, with bits 0 and 2 set. Facilities beyond a short list end
// up off, and elements past the 64th have no effect.
void SetFacilities(FuelOptions& options, const std::vector<short>& wanted) {
    ClearFacilities(options);
    for (qsizetype index = 0; index < std::ssize(wanted); ++index)
        options.facilities |= wanted[index] ? facilityBit(index) : 0;
}

short SetTruckStopPrice(DataSet& data, short tsid, int thousandths) {
    return data.fuel.SetStationPrice(tsid, float(thousandths / 1000.0));
}

/// Element 0 belongs to no truck stop, so it takes two to make a list.
std::vector<float> customPriceList(const QVariant& tenThousandths) {
    // A value that does not convert counts as an empty list. Element 0 is still copied, so prices
    // keep the index they came with: {0, 34590} gives {0, 3.459}.
    const std::vector<int> given = valueAs<std::vector<int>>(tenThousandths).value_or(std::vector<int>());
    std::vector<float> prices;
    for (const int price : given.size() > 1 ? given : std::vector<int>())
        prices.push_back(float(price / 10'000.0));
    return prices;
}

// Both lists are replaced together, so passing one of them empty drops the prices it held before.
// The result is 0 without a trip and also when the new prices count as empty.
short SetCustomTSPrices(CMapEngine& engine, const QVariant& retail, const QVariant& exTax) {
    CTrip* trip = engine.GetTrip();
    if (!trip)
        return 0;
    trip->customPrices = {customPriceList(retail), customPriceList(exTax)};
    return !trip->customPrices.empty();
}

void ClearCustomTSPrices(CMapEngine& engine) {
    SetCustomTSPrices(engine, {}, {});
}

constexpr Member rows[] = {
    {"Mpg", 26, property<Mpg, SetMpg>},
    {"StartFuel", 27, property<stored<&FuelOptions::StartFuel>, SetStartFuel>},
    {"FuelNetwork", 28, property<FuelNetwork, ignoreFuelNetwork>},
    {"MaxFuel", 29, property<stored<&FuelOptions::MaxFuel>, SetMaxFuel>},
    {"MinFuel", 30, field<&FuelOptions::MinFuel>},
    {"MinFuelPurchase", 31, field<&FuelOptions::MinFuelPurchase>},
    {"DistanceOOR", 32, property<DistanceOOR, SetDistanceOOR>},
    {"EndFuel", 33, field<&FuelOptions::EndFuel>},
    {"ShowFuelOptStationsOnMap", 34, stationSwitch<&CTrip::ShowFuelOptStationsOnMap>},
    {"ShowAllRouteStationsOnMap", 35, stationSwitch<&CTrip::ShowAllRouteStationsOnMap>},
    {"ExcludeTax", 62, field<&DataSet::ExcludeTaxSetting>},
    {"ShowFuelPricesInToolTip", 316, field<&DisplaySettings::ShowFuelPricesInToolTip>, Member::unmarked},
    {"SetFacilities(Facilities)", 205, method<SetFacilities>},
    {"SetFacility(FacilityNdx)", 207, method<SetFacility>},
    {"ClearFacility(FacilityNdx)", 206, method<ClearFacility>},
    {"ClearFacilities", 151, method<ClearFacilities>},
    {"SetTruckStopPrice(TSID, Price)", 204, method<SetTruckStopPrice>, Member::hidden},
    {"SetCustomTSPrices(RetailPrices, ExTaxPrices)", 208, method<SetCustomTSPrices>, Member::hidden},
    {"ClearCustomTSPrices", 209, method<ClearCustomTSPrices>, Member::hidden},
};

} // namespace

MemberFamily fuelOptionMembers() {
    return {"The truck, facilities and fuel prices", rows};
}

} // namespace cartavel

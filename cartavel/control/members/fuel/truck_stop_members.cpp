/*
 * Reads and writes truck stop records, lists the names behind their codes, finds stops in a radius
 * and sets the terminals. Bit masks cross the boundary as texts of 0 and 1, which maskText and
 * maskOf convert in opposite directions. Whole records are read and written by two templates that
 * serve both the plain and the extended member. Reading gives plane coordinates, but writing takes
 * latitude and longitude, so a position that was read cannot be passed straight back.
 */
#include "cartavel/control/columns.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/objects/terminal.h"
#include "cartavel/control/positions.h"
#include "cartavel/mapdata/stations/vocabularies.h"

namespace cartavel {
namespace {

constexpr int facilityBits = 64;
constexpr int wordBits = 32;

/// "0110...": the first character is bit 0.
QString maskText(std::uint64_t mask, int bits = wordBits) {
    // A mask of 6 gives "0110" followed by zeros up to the full width, so the length does not
    // depend on the value.
    QString text;
    for (int bit = 0; bit < bits; ++bit)
        text += mask >> bit & 1 ? '1' : '0';
    return text;
}

// "0110" gives 6. A short text leaves the higher bits 0, any character other than '1' counts as 0,
// and characters past the 64th are ignored. The bit is widened before the shift because an int
// cannot be shifted by 32 or more.
std::uint64_t maskOf(const QString& text) {
    std::uint64_t mask = 0;
    for (int bit = 0; bit < facilityBits && bit < text.size(); ++bit)
        mask |= std::uint64_t(text[bit] == '1') << bit;
    return mask;
}

int MaxTSID(DataSet& data) {
    return data.truckStops.GetMaxTSID();
}

// The list of names is a template argument, so three members share this function. The data set is
// not used.
template <const auto& names>
void vocabulary(DataSet&, OutArray<QString> array) {
    array = std::vector<QString>(names.begin(), names.end());
}

// Each of the four members for whole records is one function. `Extended` is empty, or the types of the eight further
// parameters of the `Ex` form.

auto extendedFields(TruckStopRecord& stop) {
    // Returns references, so the same list serves for reading in GetTSData and for assigning in
    // SetTSData. Its order must match the types in ExtendedRecord and the parameter names in the
    // rows.
    return std::tie(stop.ExtA, stop.ExtB, stop.ExtC, stop.ExtD, stop.ExtE, stop.ExtText, stop.ExtF, stop.ExtG);
}

template <class... Extended>
short GetTSData(CMapEngine& engine, int tsid, Out<short> chain, Out<short> chain2, Out<QString> name, Out<QString> city,
                Out<QString> state, Out<QString> phone, Out<QString> location, Out<QString> extra, Out<QString>,
                Out<int> x, Out<int> y, Out<QString> facilities, Out<QString> fuelCards, Out<QString> networks,
                Out<QString> flags, Out<Extended>... extended) {
    // Not const, because extendedFields binds references to a modifiable record. An unknown id
    // returns 0 before any output is written.
    auto stop = engine.GetStationRecord(tsid);
    if (!stop)
        return 0;
    chain = stop->Chain;
    chain2 = stop->Chain2;
    name = stop->Name;
    city = stop->city;
    state = stop->State;
    phone = stop->Phone;
    location = stop->Location;
    extra = stop->Extra;
    x = stop->position.x;
    y = stop->position.y;
    facilities = maskText(stop->Facilities, facilityBits);
    fuelCards = maskText(stop->FuelCards);
    networks = maskText(stop->AffiliationFlags);
    flags = maskText(stop->ExtraMask);
    // The fold walks both packs in step and assigns each field to the output at the same place, so
    // their lengths must be equal. The plain form has no further outputs and leaves this out.
    if constexpr (sizeof...(Extended) > 0)
        std::apply([&](const auto&... value) { ((extended = value), ...); }, extendedFields(*stop));
    return 1;
}

/// What the caller cannot give stays as it is stored.
template <class... Extended>
short SetTSData(DataSet& data, int tsid, short chain, short chain2, QString name, QString city, QString state,
                QString phone, QString location, QString extra, const QVariant&, int latitude, int longitude,
                const QString& facilities, const QString& fuelCards, const QString& networks, const QString& flags,
                Extended... extended) {
    // Checked before the record is read or changed, so coordinates that give no plane position
    // leave the stored stop as it was.
    const auto position = planePointOf(latitude, longitude);
    if (!position)
        return 0;
    // Starting from the stored record lets fields without a parameter survive; the plain form, for
    // one, keeps the Ext fields. An id not yet stored starts from a default record.
    TruckStopRecord stop = data.truckStops.ReadTruckStop(tsid).value_or(TruckStopRecord());
    stop.TSID = tsid;
    stop.Chain = chain;
    stop.Chain2 = chain2;
    stop.Name = std::move(name);
    stop.city = std::move(city);
    stop.State = std::move(state);
    stop.Phone = std::move(phone);
    stop.Location = std::move(location);
    stop.Extra = std::move(extra);
    stop.position = position->truncated();
    stop.Facilities = maskOf(facilities);
    stop.FuelCards = std::uint32_t(maskOf(fuelCards));
    // Keeps the first 16 characters of the text. GetTSData still writes this mask 32 characters
    // wide, so the second half of what it gives out is zeros.
    stop.AffiliationFlags = std::uint16_t(maskOf(networks));
    stop.ExtraMask = std::uint32_t(maskOf(flags));
    // Both sides are tuples of references, so this assignment writes through into the fields of
    // stop.
    if constexpr (sizeof...(Extended) > 0)
        extendedFields(stop) = std::tie(extended...);
    return data.truckStops.SaveTruckStop(stop, data.fuel.links());
}

// Takes the reader and the writer from one type list, so the two cannot drift apart in their
// further parameters.
template <class... Extended>
struct WholeRecord {
    static constexpr auto get = &GetTSData<Extended...>;
    static constexpr auto set = &SetTSData<Extended...>;
};

using PlainRecord = WholeRecord<>;
using ExtendedRecord = WholeRecord<short, short, short, short, int, QString, int, int>;

short FetchTruckStopData(CMapEngine& engine, int tsid, Out<QString> name, Out<QString> location, Out<QString> city,
                         Out<QString> state, Out<QString> phone, Out<short> chain, OutArray<short> facilities,
                         Out<QString> comments) {
    const auto stop = engine.GetStationRecord(tsid);
    if (!stop)
        return 0;
    name = stop->Name;
    location = stop->Location;
    city = stop->city;
    state = stop->State;
    phone = stop->Phone;
    chain = stop->Chain;
    std::vector<short> flags;
    // Gives one element per bit, 0 or 1, and 64 in all. Element 3 is bit 3, the same layout that
    // SetFacilities takes for the fuel options.
    for (int bit = 0; bit < facilityBits; ++bit)
        flags.push_back(stop->Facilities >> bit & 1);
    facilities = flags;
    // The comments are not part of the record and need this separate lookup.
    comments = engine.data().truckStops.GetComments(tsid);
    return 1;
}

short SetTruckStopComments(DataSet& data, short tsid, const QString& text) {
    return data.truckStops.SetComments(tsid, text);
}

short GetTSInRadius(CMapEngine& engine, int locationId, int radius, OutArray<int> tsids, OutArray<int> distances) {
    // Cleared first, so an unknown location or an empty search leaves no earlier results in the
    // arrays.
    tsids.clear();
    distances.clear();
    const auto centre = engine.data().locations.GetLocation(locationId, Attach::No);
    if (!centre)
        return 0;
    // The radius arrives in tenths of a kilometre or mile, as the engine is set: 250 means 25
    // miles, or 40225 metres, or else 25 kilometres.
    const double metresPerTenth = engine.Kilometers ? 100 : 160.9;
    const auto found = engine.data().truckStops.FindTruckStopsInRadius(centre->position, radius * metresPerTenth);
    if (found.empty())
        return 0;
    tsids = column(found, &TruckStopDistance::TSID);
    // Converts back with the same factor, so the distances are in the unit of the radius. Adding
    // 0.5 rounds them once they are cut to integers: 900 metres is 5.59 tenths of a mile and gives
    // 6.
    distances = column(found, [&](const TruckStopDistance& stop) { return stop.metres / metresPerTenth + 0.5; });
    return short(found.size());
}

short SetTerminalSrc(CMapEngine& engine, const QString& path, const QString& bitmapPath, short builtInBitmap) {
    return engine.SetTerminalSrc(path, {bitmapPath, builtInBitmap});
}

bool SetTerminals(CMapEngine& engine, const QVariant& array, const QString& bitmapPath, short builtInBitmap) {
    const auto terminals = valueAs<std::vector<std::shared_ptr<CTerminal>>>(array);
    // An argument that is no list of terminals removes the present ones but keeps their icon, and
    // returns false. An empty list also removes them, yet takes the new icon and returns true. The
    // icon is copied, so the call does not pass a reference into what it replaces.
    if (!terminals) {
        engine.SetTerminals({}, TerminalIcon(engine.terminals().icon));
        return false;
    }
    std::vector<TerminalRecord> records;
    for (const auto& terminal : *terminals) {
        // A terminal whose coordinates cannot be projected is kept at the default plane point, so
        // the records still match the given list in number and order.
        const auto position = CAlbersProjection().Forward({terminal->Latitude, terminal->Longitude});
        records.push_back({terminal->Name, position.value_or(PlanePoint()).truncated(), terminal->RetailPrice,
                           terminal->ExTaxPrice, terminal->ID});
    }
    engine.SetTerminals(std::move(records), {bitmapPath, builtInBitmap});
    return true;
}

constexpr Member rows[] = {
    {"MaxTSID", 78, readOnly<MaxTSID>},
    {"GetTSChains(ChainNames)", 198, method<vocabulary<chainNames>>},
    {"GetTSFacilities(FacilityNames)", 199, method<vocabulary<facilityNames>>},
    {"GetTSFuelCards(FuelCardNames)", 237, method<vocabulary<fuelCardNames>>},
    {"FetchTruckStopData(TSID, Name, Location, city, State, Phone, Chain, Facilities, Comments)", 200,
     method<FetchTruckStopData>},
    {"SetTruckStopComments(TSID, Comments)", 197, method<SetTruckStopComments>},
    {"GetTSData(TSID, Chain, Chain2, Name, city, State, Phone, Location, Extra, Unused, X, Y, Facilities, FuelCards, "
     "Networks, Flags)",
     175, method<PlainRecord::get>, Member::hidden},
    {"GetTSDataEx(TSID, Chain, Chain2, Name, city, State, Phone, Location, Extra, Unused, X, Y, Facilities, FuelCards, "
     "Networks, Flags, ExtA, ExtB, ExtC, ExtD, ExtE, ExtText, ExtF, ExtG)",
     248, method<ExtendedRecord::get>, Member::hidden},
    {"SetTSData(TSID, Chain, Chain2, Name, city, State, Phone, Location, Extra, Unused, Lat, Lon, Facilities, "
     "FuelCards, Networks, Flags)",
     191, method<PlainRecord::set>, Member::hidden},
    {"SetTSDataEx(TSID, Chain, Chain2, Name, city, State, Phone, Location, Extra, Unused, Lat, Lon, Facilities, "
     "FuelCards, Networks, Flags, ExtA, ExtB, ExtC, ExtD, ExtE, ExtText, ExtF, ExtG)",
     329, method<ExtendedRecord::set>, Member::hidden},
    {"GetTSInRadius(LocationID, Radius, TSIDs, Distances)", 340, method<GetTSInRadius>, Member::hidden},
    {"SetTerminalSrc(TerminalPath, BMPPath, BuiltInBMP)", 217, method<SetTerminalSrc>},
    {"SetTerminals(Terminals, BMPPath, BuiltInBMP)", 328, method<SetTerminals>},
};

} // namespace

MemberFamily truckStopMembers() {
    return {"Truck stops and terminals", rows};
}

} // namespace cartavel

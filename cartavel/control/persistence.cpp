/*
 * Saves and restores the control's settings through one table that pairs a saved name with a
 * getter and, for most rows, a setter. Saving walks the table forwards into a CBOR map; loading
 * walks it backwards and looks each name up in a variant map. The state block wraps the same
 * properties together with a version and the control's size. Saving and loading both end by
 * clearing the modified flag.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/members/map_bindings.h"

#include <QCborMap>

namespace cartavel {
namespace {

constexpr int persistenceVersion = 0x00080000;

/// A persisted value goes in as it is, without the checks and side effects of a put. One that is `readOnly` is saved
/// but not loaded.
struct Persisted {
    // A row marked `ofTrip` is left out of a save while there is no trip. The two default traits
    // matter on loading, where they supply a value for a name that the bag lacks.
    enum Trait { plain, ofTrip, defaultOff, defaultOn };

    const char* name;
    Binding binding;
    Trait trait = plain;

    // A row without a default keeps the control's present value when the bag lacks its name.
    bool hasDefault() const { return trait == defaultOff || trait == defaultOn; }
};

// The bits of `opaque` are masked out, so they are not part of the saved number.
template <QRgb Display::*colour>
OleColour saveColour(Display& settings) {
    return colourOut(settings.*colour) & ~opaque;
}

template <QRgb Display::*colour>
constexpr Binding colourField = property<saveColour<colour>, setColour<colour>>;

/// A field of one of a trip's records.
template <auto record, auto member, class As>
As saveOfTrip(CTrip& trip) {
    return As(trip.*record.*member);
}

// The value arrives in the type it was saved in and is cast to the field's own, so a short can
// fill an enumeration such as the routing method.
template <auto record, auto member, class As>
void loadOfTrip(CTrip& trip, As value) {
    auto& target = trip.*record.*member;
    // `decltype(target)` is a reference type; it is stripped so that the cast converts the value
    // instead of naming a reference to it.
    target = std::remove_reference_t<decltype(target)>(value);
}

template <auto member, class As>
constexpr Binding routeOption =
    property<saveOfTrip<&CTrip::routeOptions, member, As>, loadOfTrip<&CTrip::routeOptions, member, As>>;

template <auto member>
constexpr auto saveFuel = saveOfTrip<&CTrip::fuelOptions, member, short>;

template <auto member>
constexpr Binding fuelOption = property<saveFuel<member>, loadOfTrip<&CTrip::fuelOptions, member, short>>;

// A number below 0 or beyond the last method, ShortestNoTruckRes, leaves the trip's method as it
// was.
void loadRoutingMethod(CTrip& trip, short index) {
    if (index >= 0 && RoutingMethod(index) <= RoutingMethod::ShortestNoTruckRes)
        trip.routeOptions.Method = RoutingMethod(index);
}

// The names are the keys of saved bags, so after a renaming the old value is no longer found. The
// order counts too: loading starts from the end, so ScaleUnits has to stay below ScaleFactor.
constexpr Persisted persisted[] = {
    {"DataPath", property<&CCartavel2::DataPath, &binding::Field<&DataSet::DataPathSetting, void>::put>},
    {"StreetPath", readOnly<stored<&DataSet::StreetPathSetting>>},
    {"SmallCities", field<&Display::SmallCities, short>},
    {"ShowLakes", field<&Display::ShowLakes, short>},
    {"LandColor", colourField<&Display::LandColor>},
    {"LocationColor", colourField<&Display::LocationColor>},
    {"BorderColor", colourField<&Display::BorderColor>},
    {"TextColor", colourField<&Display::TextColor>},
    {"WaterColor", colourField<&Display::WaterColor>},
    {"MapLatitude", property<viewCentre<&ViewState::centreLat>, &CMapWnd::SetMapLatitude>},
    {"MapLongitude", property<viewCentre<&ViewState::centreLon>, &CMapWnd::SetMapLongitude>},
    {"LevelOfDetail", field<&Display::LevelOfDetail>},
    {"ScaleFactor", property<&CMapWnd::ScaleFactor, &CMapWnd::storeScaleFactor>},
    {"ScaleUnits", property<&CMapWnd::ScaleUnits, &CMapWnd::storeScaleUnits>},
    {"Kilometers", field<&CMapEngine::Kilometers>},
    {"ShowTripToolTip", field<&Display::ShowTripToolTip>},
    {"ShowStreets", field<&Display::ShowStreets>},
    {"DisplayTrip", field<&CTrip::DisplayTrip>, Persisted::ofTrip},
    {"ReduceToll", routeOption<&RouteOptions::ReduceToll, short>, Persisted::ofTrip},
    {"RoutingMethod", property<saveOfTrip<&CTrip::routeOptions, &RouteOptions::Method, short>, loadRoutingMethod>,
     Persisted::ofTrip},
    {"OpenBorder", routeOption<&RouteOptions::OpenBorder, bool>, Persisted::ofTrip},
    {"AvoidFerry", routeOption<&RouteOptions::AvoidFerry, short>, Persisted::ofTrip},
    {"Mpg", readOnly<saveFuel<&FuelOptions::Mpg>>, Persisted::ofTrip},
    {"StartFuel", fuelOption<&FuelOptions::StartFuel>, Persisted::ofTrip},
    {"MaxFuel", fuelOption<&FuelOptions::MaxFuel>, Persisted::ofTrip},
    {"MinFuel", fuelOption<&FuelOptions::MinFuel>, Persisted::ofTrip},
    {"MinFuelPurchase", fuelOption<&FuelOptions::MinFuelPurchase>, Persisted::ofTrip},
    {"DistanceOOR", readOnly<saveFuel<&FuelOptions::DistanceOOR>>, Persisted::ofTrip},
    {"EndFuel", fuelOption<&FuelOptions::EndFuel>, Persisted::ofTrip},
    {"ShowFuelOptStationsOnMap", field<&CTrip::ShowFuelOptStationsOnMap>, Persisted::ofTrip},
    {"ShowAllRouteStationsOnMap", field<&CTrip::ShowAllRouteStationsOnMap>, Persisted::ofTrip},
    {"ShowTripLocLocNo", field<&Display::ShowTripLocLocNo>, Persisted::defaultOff},
    {"ShowTripLocCity", field<&Display::ShowTripLocCity>, Persisted::defaultOn},
    {"ShowTripLocState", field<&Display::ShowTripLocState>, Persisted::defaultOff},
    {"ShowTripLocZipCode", field<&Display::ShowTripLocZipCode>, Persisted::defaultOff},
    {"ShowScrollBars", field<&Display::ShowScrollBars>},
    {"NumOfFuelMapColors", field<&Display::NumOfFuelMapColors>},
    {"ShowLegendBox", field<&Display::ShowLegendBox, short>},
    {"ShowFuelMapOnMenu", field<&Display::ShowFuelMapOnMenu>},
    {"ShowScaleInLegend", field<&Display::ShowScaleInLegend, short>},
    {"ShowRoadsInLegend", field<&Display::ShowRoadsInLegend, short>},
    {"ShowDisplayLevelInLegend", field<&Display::ShowDisplayLevelInLegend, short>},
    {"ExcludeTax", field<&DataSet::ExcludeTaxSetting>},
    {"LeftButtonAction", field<&Display::LeftButtonAction>},
    {"RightButtonAction", field<&Display::RightButtonAction>},
    {"ShowStatusBar", field<&ControlState::ShowStatusBar>},
    {"StreetDataPath1", field<&DataSet::StreetDataPath1Setting>},
    {"StreetDataPath2", field<&DataSet::StreetDataPath2Setting>},
};

/// In the order of the table.
QCborMap save(ControlState& state) {
    QCborMap values;
    for (const Persisted& row : persisted) {
        if (row.trait != Persisted::ofTrip || state.engine.GetTrip())
            values.insert(QString(row.name), QCborValue::fromVariant(row.binding.get.thunk(state.control, nullptr)));
    }
    // Both ways of saving come through here, so a state block clears the flag just as a property
    // bag does.
    state.modified = false;
    return values;
}

void load(CCartavel2& control, const Persisted& row, const QVariantMap& bag) {
    // With an empty bag, ShowTripLocCity becomes true and ShowTripLocState false, while LandColor
    // yields an invalid value and is skipped below.
    QVariant value = bag.value(row.name, row.hasDefault() ? QVariant(row.trait == Persisted::defaultOn) : QVariant());
    if (!value.isValid() || !row.binding.put.thunk)
        return;
    // Just the unfit value is passed over; another kind of exception ends the whole load, with the
    // remaining rows not read and the modified flag not cleared.
    try {
        row.binding.put.thunk(control, &value);
    } catch (const UnfitArgument&) {
        // One damaged value does not cost the container the others.
    }
}

} // namespace

// The variant map sorts by name and so loses the table's order. Loading does not depend on it,
// since it follows the table and looks names up.
QVariantMap CCartavel2::saveProperties() {
    return save(*state_).toVariantMap();
}

void CCartavel2::loadProperties(const QVariantMap& bag) {
    // Backwards, so that the scale's unit is known before the scale.
    for (auto row = std::rbegin(persisted); row != std::rend(persisted); ++row)
        load(*this, *row, bag);
    // Cleared after the last put, so that a mark left by a setter does not outlast the load.
    state_->modified = false;
}

QByteArray CCartavel2::saveState() {
    const QCborMap block{
        {"version", persistenceVersion}, {"width", width()}, {"height", height()}, {"properties", save(*state_)}};
    return block.toCborValue().toCbor();
}

// True means that the block was readable, not that each value in it was accepted.
bool CCartavel2::loadState(const QByteArray& block) {
    QCborParserError problem;
    const QCborValue saved = QCborValue::fromCbor(block, &problem);
    // Tested before anything is changed, so a refused block leaves both size and settings alone.
    if (problem.error != QCborError::NoError || !saved["properties"].isMap())
        return false;
    // A width or height that is missing or not a number falls back to the present one.
    resize(int(saved["width"].toInteger(width())), int(saved["height"].toInteger(height())));
    loadProperties(saved["properties"].toMap().toVariantMap());
    return true;
}

// The empty bag puts the four ShowTripLoc settings back to their defaults; the other rows keep
// their present values.
void CCartavel2::resetState() {
    loadProperties({});
    Refresh();
}

} // namespace cartavel

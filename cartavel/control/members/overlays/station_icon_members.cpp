/*
 * Shows truck stop icons on the map, removes them and highlights them, one stop or a filtered set
 * at a time. The shorter display calls fill in defaults and pass on to the fuller ones, down to
 * the call that builds an IconRequest for the map's user objects. The filtered display first
 * clears the icons and then tries each id in the truck stop database. The table at the end ties
 * the names to these functions and is handed out as one member family.
 */
#include "cartavel/control/members/map_bindings.h"
#include "cartavel/mapdata/stations/truck_stop_filter.h"
#include "cartavel/mapwnd/objects/object_layer.h"
#include "cartavel/mapwnd/objects/symbols.h"

#include <QPainter>

namespace cartavel {
namespace {

using Flags = std::vector<short>;

/// The trip's own stations come back at the next render.
void deleteAllIcons(ControlState& control) {
    control.map->userObjects().DeleteTruckStopIcons(false);
    if (CTrip* trip = control.engine.GetTrip())
        trip->stationIconsDirty = true;
}

// An id of -1 clears all the icons and answers 1, even if there were none. For another id the
// answer is what the user objects report for that one icon.
short DeleteTruckStopOnMap(ControlState& control, int id) {
    constexpr int allOfThem = -1;
    if (id != allOfThem)
        return control.map->userObjects().DeleteTruckStopIcon(id);
    deleteAllIcons(control);
    return 1;
}

void HighlightTruckStop(CMapWnd& map, int id, int highlighted) {
    map.userObjects().HighlightTruckStop(id, highlighted != 0);
}

/// `source` is the path of a picture or the number of a symbol. The id is a long, so that it can be a terminal's.
short DisplayTruckStoponMapEx(CMapWnd& map, int id, short level, short /*click*/, short /*drag*/, const QString& tip,
                              const QVariant& source) {
    // The click and drag arguments are accepted but not used; only level, tip and source reach the
    // request.
    IconRequest request{level, tip, true};
    // A text becomes the picture file. Other values are read as a symbol number, with 0 when that
    // fails, except a bool, which leaves both fields at their defaults.
    if (source.typeId() == QMetaType::QString)
        request.pictureFile = source.toString();
    else if (source.typeId() != QMetaType::Bool)
        request.symbol = valueAs<int>(source).value_or(0);
    return map.userObjects().DisplayTruckStop(id, request);
}

short DisplayTruckStoponMap(CMapWnd& map, int id, short level, short click, short drag, const QString& tip) {
    return DisplayTruckStoponMapEx(map, id, level, click, drag, tip, {});
}

/// Empty for anything but an array of numbers.
std::uint64_t maskOf(const QVariant& array) {
    const Flags flags = valueAs<Flags>(array).value_or(Flags());
    std::uint64_t mask = 0;
    // Stops after 64 flags, because shifting a 64-bit value by 64 or more is undefined; later
    // entries are ignored. Flags of 1, 0, 5 set bits 0 and 2, which gives a mask of 5.
    for (int bit = 0; bit < std::min<qsizetype>(std::ssize(flags), std::numeric_limits<std::uint64_t>::digits); ++bit)
        mask |= std::uint64_t(flags[bit] != 0) << bit;
    return mask;
}

short DisplayTSbyChainFacilityFuelCardStatus(ControlState& control, short all, short unaffiliated,
                                             const QVariant& chainArray, const QVariant& facilities,
                                             const QVariant& fuelCards, short level, short /*click*/, short /*drag*/,
                                             int status) {
    // The chain list may be missing only when `all` is set. Otherwise a value that is not an array
    // of numbers ends the call with 0.
    const std::optional<Flags> chains = valueAs<Flags>(chainArray);
    if (all == 0 && !chains)
        return 0;
    const TruckStopFilter filter{all != 0,           unaffiliated != 0, chains.value_or(Flags()),
                                 maskOf(facilities), maskOf(fuelCards), status};
    // Comes after the check of the arguments, so a refused call leaves the icons on the map as
    // they were.
    deleteAllIcons(control);
    const CTruckStopDatabase& truckStops = control.engine.data().truckStops;
    short shown = 0;
    // Ids count from 1 up to and including the highest one. Not every id need have a stop, so the
    // null test must come before the filter reads the record.
    for (int id = 1; id <= truckStops.GetMaxTSID(); ++id) {
        const TruckStopHead* stop = truckStops.ReadTruckStopHead(id);
        // The display call stands last in the condition: only accepted stops get an icon, and only
        // those that the map reports as displayed are counted.
        if (stop && filter.accepts(*stop) && DisplayTruckStoponMap(*control.map, id, level, 0, 0, {}))
            ++shown;
    }
    return shown;
}

short DisplayTSbyChainFacilityFuelCard(ControlState& control, short all, short unaffiliated, const QVariant& chains,
                                       const QVariant& facilities, const QVariant& fuelCards, short level, short click,
                                       short drag) {
    return DisplayTSbyChainFacilityFuelCardStatus(control, all, unaffiliated, chains, facilities, fuelCards, level,
                                                  click, drag, TruckStopFilter::anyStatus);
}

short DisplayTSbyChainFacility(ControlState& control, short all, short unaffiliated, const QVariant& chains,
                               const QVariant& facilities, short level, short click, short drag) {
    return DisplayTSbyChainFacilityFuelCard(control, all, unaffiliated, chains, facilities, {}, level, click, drag);
}

/// `device` holds an active `QPainter*`.
short PaintTSLogo(CMapWnd&, const QVariant& device, int x, int y, short symbol, short magnification) {
    // A variant that holds no `QPainter*` yields null here, so a wrong device is answered with 0
    // before anything is drawn.
    QPainter* painter = device.value<QPainter*>();
    if (!painter || !painter->isActive() || !isSymbol(symbol))
        return 0;
    // A magnification of 0 or less is raised to 1, as it would otherwise collapse or mirror the
    // symbol.
    const double scale = std::max<short>(magnification, 1);
    // The painter belongs to the caller, so its transformation is saved here and must be restored
    // on the way out.
    painter->save();
    // Moving before scaling keeps x and y in the caller's units: with x = 10 and a magnification
    // of 3 the origin lands at 10, not at 30.
    painter->translate(x, y);
    painter->scale(scale, scale);
    paintSymbol(*painter, symbol);
    painter->restore();
    return 1;
}

constexpr Member rows[] = {
    {"DisplayTruckStoponMap(TSID, DisplayLevel, ClickFlag, DragFlag, TipText)", 192, method<DisplayTruckStoponMap>},
    {"DisplayTruckStoponMapEx(TSID, DisplayLevel, ClickFlag, DragFlag, TipText, BMPSrc)", 193,
     method<DisplayTruckStoponMapEx>},
    {"DisplayTSbyChainFacility(AllTSFlag, UnAffiliatedTSFlag, Chains, Facilities, DisplayLevel, ClickFlag, DragFlag)",
     202, method<DisplayTSbyChainFacility>},
    {"DisplayTSbyChainFacilityFuelCard(AllTSFlag, UnAffiliatedTSFlag, Chains, Facilities, FuelCards, DisplayLevel, "
     "ClickFlag, DragFlag)",
     308, method<DisplayTSbyChainFacilityFuelCard>},
    {"DisplayTSbyChainFacilityFuelCardStatus(AllTSFlag, UnAffiliatedTSFlag, Chains, Facilities, FuelCards, "
     "DisplayLevel, ClickFlag, DragFlag, ShowClosed)",
     324, method<DisplayTSbyChainFacilityFuelCardStatus>},
    {"HighlightTruckStop(TSID, bHighlight)", 171, method<HighlightTruckStop>},
    {"DeleteTruckStopOnMap(TSID)", 102, method<DeleteTruckStopOnMap>},
    {"PaintTSLogo(hDC, x, y, LogoID, Multi)", 212, method<PaintTSLogo>},
};

} // namespace

MemberFamily stationIconMembers() {
    return {"Truck stops on the map", rows};
}

} // namespace cartavel

/*
 * Lets a container edit and read the stops of a trip. Small adapter functions take the engine, the
 * trip or the control's state as their first parameter, call into it and turn the outcome into the
 * number or text that the container receives; the table at the end ties them to their published
 * names. Containers count stops from 1: adapters that go straight to the trip subtract 1, while
 * the free functions that call the engine pass the number unchanged. Reading can also take two
 * steps, where PropFetchTripLocData stores a stop number in ControlState and the TripLocData
 * properties look that stop up.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/members/place_texts.h"
#include "cartavel/mapdata/tiles/map_data.h"

namespace cartavel {

void CCartavel2::ClearTrip() {
    if (CTrip* trip = state_->engine.GetTrip())
        trip->Clear();
}

// Unlike the other engine setters here, this one takes an index from 0, so stop 1 becomes 0. The
// range test comes first and short-circuits, so 0 or a negative number never reaches the engine,
// and && reduces the engine's answer to 1 or 0.
int CCartavel2::SetTripLocID(short stopNumber, int locationId) {
    return stopNumber >= 1 && state_->engine.SetTripLocID(stopNumber - 1, locationId);
}

namespace {

int SetTripLocZipCode(CMapEngine& engine, short number, const QString& zip) {
    return engine.SetTripLocZipCode(number, zip);
}

// One adapter serves all the setters that differ just in their text or id arguments. The table row
// names the setter and the argument types, and the engine's result goes back as a short.
template <auto setter, class... Arguments>
short setStop(CMapEngine& engine, short number, Arguments... arguments) {
    return (engine.*setter)(number, arguments...);
}

// The region filter is a template argument, so two published members share this body and differ in
// nothing but the filter their rows name.
template <int regionFilter>
short setStopAt(CMapEngine& engine, short number, int latitude, int longitude, const QString& name, const QString& city,
                const QString& state, const QString& zip) {
    return engine.SetTripLocLatLon(number, {latitude, longitude, name, city, state, zip}, regionFilter);
}

short InsertTripLoc(CTrip& trip, short number) {
    return short(trip.InsertStop(number - 1));
}

short RemoveTripLoc(CTrip& trip, short number) {
    return short(trip.RemoveStop(number - 1));
}

void ClearTripLoc(CTrip& trip, short number) {
    trip.DeleteStop(number - 1);
}

// Returns 1 when the slot holds a stop, even if the highlight already had that value, and 0 when
// there is none.
short HighlightTripLoc(CTrip& trip, short number, bool highlighted) {
    Stop* stop = trip.GetStop(number - 1);
    if (stop)
        stop->highlight = highlighted;
    return stop != nullptr;
}

// The output is assigned just when the stop exists, so a caller must look at the result before
// using locationId.
short FetchTripLocID(CTrip& trip, short number, Out<int> locationId) {
    const Stop* stop = trip.GetStop(number - 1);
    if (stop)
        locationId = stop->locationId;
    return stop != nullptr;
}

short FetchTripLocState(CTrip& trip, short number, Out<QString> state) {
    const Stop* stop = trip.GetStop(number - 1);
    if (stop)
        state = GetStateAbbreviation(stop->jurisdiction);
    return stop != nullptr;
}

// Texts come from the map data, and the distance passes through outDistance, whereas the time is
// handed over as the engine gives it. When the stop is not found, the function returns before it
// assigns any output.
short FetchTripLocData(CMapEngine& engine, short number, Out<QString> city, Out<QString> state, Out<QString> zip,
                       Out<QString> county, Out<int> distance, Out<int> time) {
    const auto found = engine.FetchTripLoc(number);
    if (!found)
        return 0;
    PlaceTexts::of(engine.data(), *found->stop).writeTo(city, state, zip, county);
    distance = engine.outDistance(found->distance);
    time = found->time;
    return 1;
}

short FetchTripLocText(CMapEngine& engine, short number, Out<QString> text) {
    const auto found = engine.FetchTripLoc(number);
    if (!found)
        return 0;
    // Distance and time are scaled by 0.1 and shown with one decimal: a converted distance of 1234
    // and a time of 95 add " 123.4 9.5" to the line.
    text = PlaceTexts::of(engine.data(), *found->stop).line() +
           QString::asprintf(" %.1f %.1f", engine.outDistance(found->distance) * 0.1, found->time * 0.1);
    return 1;
}

bool GetTripLocXY(CMapEngine& engine, short number, Out<int> x, Out<int> y) {
    const auto found = engine.FetchTripLoc(number);
    // Both coordinates are assigned in either case. Without a stop they are those of a default
    // MapPoint, so the result, not the coordinates, tells whether the stop exists.
    const MapPoint position = found ? found->stop->position : MapPoint();
    x = position.x;
    y = position.y;
    return found.has_value();
}

short GetLocPositions(CTrip& trip, OutArray<short> positions) {
    std::vector<short> numbers;
    // lastStopIndex is itself a valid slot, hence <=. Slots without a stop are skipped, so the
    // result can be shorter than the range walked.
    for (int slot = 0; slot <= trip.lastStopIndex(); ++slot) {
        // A stop's own number wins when it is not 0; otherwise the slot gives it. A stop in slot 2
        // with stopNumber 0 is listed as 3.
        if (const Stop* stop = trip.GetStop(slot))
            numbers.push_back(short(stop->stopNumber ? stop->stopNumber : slot + 1));
    }
    // With no stops the output array is left unassigned, and the returned 0 tells the caller so.
    if (!numbers.empty())
        positions = numbers;
    return short(numbers.size());
}

// The cursor moves after the lookup has succeeded. A failed call returns 0 and leaves the
// previously remembered stop in place for the TripLocData properties.
short PropFetchTripLocData(ControlState& control, short number) {
    if (!control.engine.FetchTripLoc(number))
        return 0;
    control.cursors.stop = number;
    return 1;
}

// The cursor holds a number, not a stop, so each read looks the stop up again and sees later edits
// to the trip. If the lookup fails by then, the text is empty.
template <QString PlaceTexts::*text>
QString rememberedStop(ControlState& control) {
    const auto found = control.engine.FetchTripLoc(control.cursors.stop);
    return found ? PlaceTexts::of(control.engine.data(), *found->stop).*text : QString();
}

/// The leg that starts at the remembered stop.
const CLeg* rememberedLeg(ControlState& control) {
    const CTrip* trip = control.engine.GetTrip();
    return trip ? trip->GetLeg(control.cursors.stop - 1) : nullptr;
}

// Takes the distance from the leg itself, not from FetchTripLoc as FetchTripLocData does. Legs are
// indexed from 0, so remembered stop 1 reads leg 0; without a trip or such a leg the result is 0.
int TripLocDataMiles(ControlState& control) {
    const CLeg* leg = rememberedLeg(control);
    return leg ? control.engine.outDistance(leg->distance) : 0;
}

int TripLocDataTime(ControlState& control) {
    const CLeg* leg = rememberedLeg(control);
    return leg ? leg->time : 0;
}

// The first parameter of a bound function decides which object it works on, so one table can mix
// functions on the control, engine, trip and state. The argument names in a row follow the order
// of the function's remaining parameters; change both together.
constexpr Member rows[] = {
    {"ClearTrip", 89, method<&CCartavel2::ClearTrip>},
    {"SetTripLocID(LocationNo, LocationID)", 87, method<&CCartavel2::SetTripLocID>},
    {"SetTripLocZipCode(LocationNo, ZipCode)", 88, method<SetTripLocZipCode>},
    {"SetTripLocText(LocationNo, LocationText)", 91, method<setStop<&CMapEngine::SetTripLocText, QString>>},
    {"SetTripLocCity(LocationNo, CityName)", 93, method<setStop<&CMapEngine::SetTripLocCity, QString>>},
    {"SetTripLocCityState(LocationNo, CityName, State)", 94,
     method<setStop<&CMapEngine::SetTripLocCityState, QString, QString>>},
    {"SetTripLocCityStateZip(LocationNo, CityName, State, ZipCode)", 189,
     method<setStop<&CMapEngine::SetTripLocCityStateZip, QString, QString, QString>>},
    {"SetTripLocLatLon(LocationNo, Latitude, Longitude, Name, city, State, zip)", 95, method<setStopAt<anyRegion>>},
    {"SetTripLocLatLonNoMX(LocationNo, Latitude, Longitude, Name, city, State, zip)", 318,
     method<setStopAt<anyRegionButMexico>>, Member::hidden},
    {"SetTripLocJct(LocationNo, JctID)", 220, method<setStop<&CMapEngine::SetTripLocJct, int>>},
    {"InsertTripLoc(LocationNo)", 228, method<InsertTripLoc>},
    {"RemoveTripLoc(LocationNo)", 229, method<RemoveTripLoc>},
    {"ClearTripLoc(LocationNo)", 106, method<ClearTripLoc>},
    {"HighlightTripLoc(LocNo, bHighlight)", 222, method<HighlightTripLoc>},
    {"FetchTripLocID(LocationNo, LocationID)", 109, method<FetchTripLocID>},
    {"FetchTripLocState(LocationNo, State)", 112, method<FetchTripLocState>},
    {"FetchTripLocData(LocationNo, CityName, State, zip, County, Distance, Time)", 108, method<FetchTripLocData>},
    {"FetchTripLocText(LocationNo, LocationText)", 107, method<FetchTripLocText>},
    {"GetTripLocXY(LocationNo, x, y)", 163, method<GetTripLocXY>, Member::hidden},
    {"GetLocPositions(Positions)", 230, method<GetLocPositions>},
    {"PropFetchTripLocData(LocationNo)", 138, method<PropFetchTripLocData>},
    {"TripLocDataCity", 39, readOnly<rememberedStop<&PlaceTexts::city>>},
    {"TripLocDataState", 40, readOnly<rememberedStop<&PlaceTexts::state>>},
    {"TripLocDataZipcode", 41, readOnly<rememberedStop<&PlaceTexts::zip>>},
    {"TripLocDataCounty", 42, readOnly<rememberedStop<&PlaceTexts::county>>},
    {"TripLocDataMiles", 43, readOnly<TripLocDataMiles>},
    {"TripLocDataTime", 44, readOnly<TripLocDataTime>},
};

} // namespace

MemberFamily stopMembers() {
    return {"The stops of a trip", rows};
}

} // namespace cartavel

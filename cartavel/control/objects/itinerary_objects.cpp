/*
 * Gives a container access to a trip's itinerary, its options and its stops. The objects hold no
 * itinerary data: they keep a control and a trip index, plus a list index for a stop, and look up
 * the live records on each access. The subjectOf specialisations check that the target still
 * exists, and the functions bound below rely on that check when they dereference the trip. Changes
 * to a leg's distance or time recalculate the itinerary through a builder.
 */
#include "cartavel/control/objects/itinerary_objects.h"

#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/objects/itinerary_bindings.h"
#include "cartavel/mapdata/geometry/projection.h"
#include "cartavel/routing/itinerary/itinerary_builder.h"
#include "cartavel/routing/itinerary/itinerary_edits.h"
#include "cartavel/routing/itinerary/wall_clock.h"

#include <cmath>

namespace cartavel {
namespace {

// The cast turns a negative index into a huge one, so a single comparison rejects both ends: -1
// fails just as an index equal to the size does.
bool hasStop(const CTrip& trip, int index) {
    return size_t(index) < trip.itinerary.stops.size();
}

} // namespace

// The engine numbers trips from 1 and the index starts at 0. It is fixed here, so choosing another
// current trip later doesn't redirect the object.
TripObject::TripObject(CCartavel2& control)
    : control_(&control), tripIndex_(ControlState::of(control).engine.GetCurrentTrip() - 1) {}

// The QPointer turns null when the control is destroyed, and qobject_cast passes that null on.
CMapEngine* TripObject::engine() const {
    auto* control = qobject_cast<CCartavel2*>(control_);
    return control ? &ControlState::of(*control).engine : nullptr;
}

CTrip* TripObject::trip() const {
    return engine() ? engine()->GetTrip(tripIndex_) : nullptr;
}

// The cast tells the two cases apart: a TripObject uses the trip it was made for, and any other
// object falls back on its CTrip subject.
template <>
ItineraryOptions* subjectOf(AutomationObject& object) {
    const auto* ofTrip = dynamic_cast<TripObject*>(&object);
    CTrip* trip = ofTrip ? ofTrip->trip() : subjectOf<CTrip>(object);
    return trip ? &trip->itinerary.options : nullptr;
}

// The static_cast has no check of its own, so this may be used just on an object that is a
// CItinerary. The same holds for the stop version below.
template <>
CItinerary* subjectOf(AutomationObject& object) {
    auto& itinerary = static_cast<CItinerary&>(object);
    return itinerary.trip() ? &itinerary : nullptr;
}

template <>
CItineraryStop* subjectOf(AutomationObject& object) {
    auto& stop = static_cast<CItineraryStop&>(object);
    // The index is tested on every access because the list may have shrunk since the stop object
    // was handed out.
    return stop.trip() && hasStop(*stop.trip(), stop.index) ? &stop : nullptr;
}

namespace {

ItineraryStops& stopsOf(const TripObject& object) {
    return object.trip()->itinerary.stops;
}

// Needs a live engine and trip, as it dereferences both.
CItineraryBuilder builderOf(const TripObject& object) {
    return {object.engine()->data(), *object.trip()};
}

// The new object carries the index, not the record, so after a deletion it shows whichever stop
// has moved into that place. An index outside the list gives null.
std::shared_ptr<CItineraryStop> Stops(CItinerary& itinerary, int index) {
    return hasStop(*itinerary.trip(), index) ? std::make_shared<CItineraryStop>(itinerary, index) : nullptr;
}

std::shared_ptr<CItineraryOptions> Options(CItinerary& itinerary) {
    return std::make_shared<CItineraryOptions>(itinerary);
}

bool Generate(CItinerary& itinerary) {
    return builderOf(itinerary).BuildItinerary();
}

int NumStops(CItinerary& itinerary) {
    return int(stopsOf(itinerary).size());
}

// Counts outside 0 to 253 are ignored. Growing adds default records at the end, and shrinking
// drops the last ones.
void SetNumStops(CItinerary& itinerary, int count) {
    constexpr int room = 253;
    if (count >= 0 && count <= room)
        stopsOf(itinerary).resize(count);
}

void DeleteStop(CItinerary& itinerary, int index) {
    if (hasStop(*itinerary.trip(), index))
        deleteStop(stopsOf(itinerary), index);
}

void SetStartTime(ItineraryOptions& options, const QDateTime& moment) {
    constexpr int firstYear = 100;
    constexpr int lastYear = 9999;
    const int year = moment.date().year();
    // A year outside 100 to 9999 clears the start time. An invalid moment does the same, since its
    // year reads as 0.
    options.dateTime = year >= firstYear && year <= lastYear ? wallClock(moment) : QDateTime();
}

ItineraryStopRecord& recordOf(const CItineraryStop& stop) {
    return stopsOf(stop)[stop.index];
}

// Takes the plain object instead of a CItineraryStop so that it also runs when the stop is gone,
// and can then answer dayZero().
QDateTime ArriveTime(AutomationObject& object) {
    const auto* stop = subjectOf<CItineraryStop>(object);
    return stop ? stop->trip()->itinerary.arrivalAt(recordOf(*stop)) : dayZero();
}

// The record holds tenths, and the division drops the remainder: 125 reads as 12.
int Duration(CItineraryStop& stop) {
    return recordOf(stop).Duration / tenthsPerUnit;
}

void SetDuration(CItineraryStop& stop, int minutes) {
    // Widening comes before the multiplication: 300000000 minutes make 3000000000 tenths, more
    // than an int can hold.
    setDuration(stopsOf(stop), stop.index, saturated(qint64(minutes) * tenthsPerUnit));
}

LatLon degreesOf(const CItineraryStop& stop) {
    return CAlbersProjection().Inverse(recordOf(stop).position).value_or(LatLon());
}

template <double LatLon::*coordinate>
double coordinateOf(CItineraryStop& stop) {
    return degreesOf(stop).*coordinate;
}

/// The other coordinate stays.
template <double LatLon::*coordinate>
void setCoordinate(CItineraryStop& stop, double degrees) {
    // The record stores a projected point, so changing one coordinate means converting back to
    // degrees, replacing it and projecting again. If the projection fails, the old position stays.
    LatLon position = degreesOf(stop);
    position.*coordinate = degrees;
    if (const auto point = CAlbersProjection().Forward(position))
        recordOf(stop).position = point->truncated();
}

template <double LatLon::*coordinate>
constexpr Binding coordinateProperty = property<coordinateOf<coordinate>, setCoordinate<coordinate>>;

int LegDist(CItineraryStop& stop) {
    return stop.engine()->outDistance(recordOf(stop).LegDist);
}

void SetLegDist(CItineraryStop& stop, int distance) {
    constexpr double milesPerKilometre = 0.62150407;
    // The record keeps miles, so a distance given in kilometres is converted and its fraction cut
    // off: 1000 becomes 621.
    const int tenths = stop.engine()->Kilometers ? int(distance * milesPerKilometre) : distance;
    // Recalculates just when setLeg returns true. The flag is true after a distance change and
    // false after a time change in SetLegTime.
    if (setLeg(stopsOf(stop), stop.index, &ItineraryStopRecord::LegDist, tenths))
        builderOf(stop).RecalculateItinerary(true);
}

int LegTime(CItineraryStop& stop) {
    return recordOf(stop).LegTime;
}

void SetLegTime(CItineraryStop& stop, int time) {
    if (setLeg(stopsOf(stop), stop.index, &ItineraryStopRecord::LegTime, time))
        builderOf(stop).RecalculateItinerary(false);
}

/// The stop moves along the route to where the truck is at that time.
void SetArriveTime(CItineraryStop& stop, const QDateTime& moment) {
    // The difference between the wanted and the present arrival is added to this leg's time. With
    // an arrival at 600, a wanted time of 630 and a leg time of 200, the leg becomes 230; an
    // earlier moment shortens it. Going through SetLegTime brings the recalculation with it.
    const qint64 delay = std::llround(stop.trip()->itinerary.timeAt(moment)) - recordOf(stop).ArriveTime;
    SetLegTime(stop, saturated(LegTime(stop) + delay));
}

int Type(CItineraryStop& stop) {
    return recordOf(stop).Type;
}

void SetType(CItineraryStop& stop, int type) {
    // The record keeps a short, so larger values wrap: 70000 is stored as 4464. No recalculation
    // follows.
    recordOf(stop).Type = short(type);
}

} // namespace

const MemberTable& CItinerary::table() {
    static constexpr Member rows[] = {
        {"Stops(ndx)", 1, readOnly<Stops>},         {"Options", 2, readOnly<Options>},
        {"Generate", 3, method<Generate>},          {"NumStops", 4, property<NumStops, SetNumStops>},
        {"DeleteStop(ndx)", 5, method<DeleteStop>},
    };
    static const MemberTable table{{"Members", rows}};
    return table;
}

const MemberTable& CItineraryOptions::table() {
    // StartTime reads the stored field directly but writes through SetStartTime, which checks the
    // year. The three options bound with field pass through unchanged.
    static constexpr Member rows[] = {
        {"DistanceBetweenFuel", 1, wholeUnits<&ItineraryOptions::fuelDistance>},
        {"TimeAtFuel", 2, wholeUnits<&ItineraryOptions::fuelTime>},
        {"DriveTime", 3, wholeUnits<&ItineraryOptions::driveTime>},
        {"TimeAtRest", 4, wholeUnits<&ItineraryOptions::restTime>},
        {"TimeLoading", 5, wholeUnits<&ItineraryOptions::stopTime>},
        {"DateOption", 6, field<&ItineraryOptions::DateOption>},
        {"StartTime", 7, property<stored<&ItineraryOptions::dateTime>, SetStartTime>},
        {"ArriveFlag", 8, field<&ItineraryOptions::ArriveFlag>},
        {"UseFuelOpt", 9, field<&ItineraryOptions::UseFuelOpt>},
    };
    static const MemberTable table{{"Properties", rows}};
    return table;
}

const MemberTable& CItineraryStop::table() {
    static constexpr Member rows[] = {
        {"ArriveTime", 1, property<ArriveTime, SetArriveTime>},
        {"Duration", 2, property<Duration, SetDuration>},
        {"Lat", 3, coordinateProperty<&LatLon::latitude>},
        {"Lon", 4, coordinateProperty<&LatLon::longitude>},
        {"LegDist", 5, property<LegDist, SetLegDist>},
        {"LegTime", 6, property<LegTime, SetLegTime>},
        {"Type", 7, property<Type, SetType>},
    };
    static const MemberTable table{{"Properties", rows}};
    return table;
}

} // namespace cartavel

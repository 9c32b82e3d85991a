/*
 * Lets a container set the itinerary's date, time and options, build stops for the current trip
 * and read them back line by line. Date and time are published as two texts but stored as one
 * moment, so setting either half keeps the other. A build comes before reading: while the trip has
 * no stops, the count is 0 and FetchItineraryData returns 0 for any line.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"
#include "cartavel/control/objects/itinerary_bindings.h"
#include "cartavel/control/objects/itinerary_objects.h"
#include "cartavel/control/positions.h"
#include "cartavel/routing/itinerary/itinerary_builder.h"
#include "cartavel/routing/itinerary/itinerary_edits.h"
#include "cartavel/routing/itinerary/wall_clock.h"

namespace cartavel {
namespace {

/// False for a text that did not parse.
bool setDateTime(ItineraryOptions& options, QDate date, QTime time) {
    // When either half is invalid nothing is stored, so a text that does not parse leaves the
    // former moment in place.
    if (!date.isValid() || !time.isValid())
        return false;
    options.dateTime = wallClock(date, time);
    options.RepairOptions();
    return true;
}

// Supplies the half that a put does not mention. On options with no moment yet, the date would
// otherwise be invalid and setDateTime would refuse every first time text, and likewise every
// first date.
QDateTime storedMoment(const ItineraryOptions& options) {
    return options.dateTime.isValid() ? options.dateTime : dayZero();
}

// Reads the stored value itself, not storedMoment, so day zero does not appear in a get before a
// put has stored it.
QString ArriveTime(ItineraryOptions& options) {
    return timeText(options.dateTime.time());
}

bool SetArriveTime(ItineraryOptions& options, const QString& text) {
    return setDateTime(options, storedMoment(options).date(), parseTime(text));
}

QString ArriveDate(ItineraryOptions& options) {
    return dateText(options.dateTime.date());
}

// With 08:30 stored, a new date keeps 08:30. SetArriveTime does the reverse and keeps the date.
bool SetArriveDate(ItineraryOptions& options, const QString& text) {
    return setDateTime(options, parseDate(text), storedMoment(options).time());
}

// Goes through RepairOptions just as the date and time setters do. Binding the row straight to the
// field would skip that step.
void SetArriveOriginFlag(ItineraryOptions& options, bool atOrigin) {
    options.ArriveFlag = atOrigin;
    options.RepairOptions();
}

short GetItineraryCount(CTrip& trip) {
    return short(trip.itinerary.stops.size());
}

short BuildItinerary(CMapEngine& engine) {
    CTrip* trip = engine.GetTrip();
    return trip && CItineraryBuilder(engine.data(), *trip).BuildItinerary();
}

/// The distances arrive counted from the origin, and are left counted from each stop to the next.
short BuildItinFromFORes(CMapEngine& engine, Out<QVariant> argument) {
    CTrip* trip = engine.GetTrip();
    auto distances = valueAs<std::vector<int>>(argument.value());
    if (!trip || !distances)
        return 0;
    // Runs from the end so that each subtraction still sees its predecessor counted from the
    // origin: {10, 25, 45} becomes {10, 15, 20}, while a forward loop would make the last one 30.
    // Element 0 is already a distance from the origin and stays. The 64-bit difference cannot
    // overflow before it is limited to an int.
    for (qsizetype i = std::ssize(*distances) - 1; i > 0; --i)
        (*distances)[i] = saturated(qint64((*distances)[i]) - (*distances)[i - 1]);
    // The caller's array is changed before the build, whatever the build returns. Passing the same
    // array in again would subtract a second time.
    argument = toValue(*distances);
    return CItineraryBuilder(engine.data(), *trip).BuildFromFuelResults(*distances);
}

// Of types, only the length matters here: the four other lists must match it, or nothing happens
// and the result is false. With rebuild off, the call checks the lengths, changes nothing and
// returns true.
bool UpdateItinerary(CMapEngine& engine, const std::vector<short>& types, const std::vector<int>& legDistances,
                     const std::vector<int>& legTimes, const std::vector<int>& arrivals,
                     const std::vector<int>& durations, bool rebuild) {
    CTrip* trip = engine.GetTrip();
    const auto fits = [&](const std::vector<int>& list) { return list.size() == types.size(); };
    if (!trip || !fits(legDistances) || !fits(legTimes) || !fits(arrivals) || !fits(durations))
        return false;
    if (rebuild)
        CItineraryBuilder(engine.data(), *trip).UpdateItinerary(legDistances, legTimes, arrivals, durations);
    return true;
}

// The cast turns a negative type into a huge number, so one comparison guards both ends of the
// table. Types outside it are numbered from stLoad, so stLoad + 2 reads "Stop 3".
QString typeText(int type) {
    constexpr std::array words{"Start", "Fuel", "Rest", "Fuel & Rest"};
    return size_t(type) < words.size() ? words[type] : QString("Stop %1").arg(type - stLoad + 1);
}

// Lines count from 1. A line out of range, or no trip, returns 0 and leaves the outputs as they
// were.
short FetchItineraryData(CMapEngine& engine, short line, Out<QString> type, Out<QDateTime> arrival,
                         Out<QDateTime> departure, Out<int> minutes, Out<int> legDistance, Out<int> legTime,
                         Out<QString> location, Out<int> latitude, Out<int> longitude) {
    const CTrip* trip = engine.GetTrip();
    if (!trip || line < 1 || line > std::ssize(trip->itinerary.stops))
        return 0;
    const ItineraryStopRecord& stop = trip->itinerary.stops[line - 1];
    type = typeText(stop.Type);
    arrival = trip->itinerary.arrivalAt(stop);
    departure = trip->itinerary.departureFrom(stop);
    // Duration is kept in finer units than the whole minutes given out, and the remainder is
    // dropped, not rounded.
    minutes = stop.Duration / tenthsPerUnit;
    legDistance = engine.outDistance(stop.LegDist);
    legTime = stop.LegTime;
    location = stop.location;
    writePosition(CAlbersProjection().Inverse(stop.position), latitude, longitude);
    return 1;
}

// The object is given the control, not the trip. Without a trip the caller gets null.
std::shared_ptr<CItinerary> GetItineraryObj(ControlState& state) {
    return state.engine.GetTrip() ? std::make_shared<CItinerary>(state.control) : nullptr;
}

constexpr Member rows[] = {
    {"ItineraryArriveTime", 69, property<ArriveTime, SetArriveTime>},
    {"ItineraryArriveDate", 70, property<ArriveDate, SetArriveDate>},
    {"ItineraryArriveOriginFlag", 71, property<stored<&ItineraryOptions::ArriveFlag, bool>, SetArriveOriginFlag>},
    {"ItineraryDriveTime", 72, wholeUnits<&ItineraryOptions::driveTime>},
    {"ItineraryFuelDist", 73, wholeUnits<&ItineraryOptions::fuelDistance>},
    {"ItineraryFuelTime", 74, wholeUnits<&ItineraryOptions::fuelTime>},
    {"ItineraryRestTime", 75, wholeUnits<&ItineraryOptions::restTime>},
    {"ItineraryStopTime", 76, wholeUnits<&ItineraryOptions::stopTime>},
    {"ItineraryTimeAtOrigin", 77, wholeUnits<&ItineraryOptions::timeAtOrigin>},
    {"GetItineraryCount", 165, method<GetItineraryCount>},
    {"BuildItinerary", 166, method<BuildItinerary>},
    {"FetchItineraryData(LineNo, StopType, StopArriveTime, StopDepartTime, StopTime, StopLegDist, StopLegTime, "
     "StopLocation, StopLatitude, StopLongitude)",
     167, method<FetchItineraryData>},
    {"BuildItinFromFORes(Distances)", 244, method<BuildItinFromFORes>, Member::hidden},
    {"UpdateItinerary(Types, LegDists, LegTimes, Arrivals, Durations, bRebuild)", 282, method<UpdateItinerary>,
     Member::hidden},
    {"GetItineraryObj", 290, method<GetItineraryObj>, Member::hidden},
};

} // namespace

MemberFamily itineraryMembers() {
    return {"Itineraries", rows};
}

} // namespace cartavel

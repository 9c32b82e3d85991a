/*
 * Hands out the driving directions of the current trip, one step at a time. Nearly all of it
 * passes through findStep, which checks the caller's leg and step numbers and adds the totals of
 * the legs before. A caller can fetch a step's values in one call, have them as a formatted line,
 * or choose a step with PropGetRouteData and then read the RouteData properties. That choice is
 * kept as two numbers in the control's state. Distances pass through the engine's outDistance
 * before they leave.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"

namespace cartavel {
namespace {

// Trip times count tenths of a minute: 725 is one hour and 125 tenths, or 1:12.5.
constexpr int tenthsOfMinutePerHour = 600;

/// A direction step, with the distance and time from the start of the trip to its end.
struct TripStep {
    // Refers into the trip's own leg, so a TripStep must not be kept across a change of the trip.
    const DirectionStep& step;
    int tripDistance;
    int tripTime;
};

// Leg and step numbers start at 1. Gives nothing when there is no trip, the leg is missing or not
// routed, or the step lies outside 1 to stepCount(), so the indexing below stays in range.
std::optional<TripStep> findStep(CMapEngine& engine, int legNumber, int stepNumber) {
    const CTrip* trip = engine.GetTrip();
    const CLeg* leg = trip ? trip->GetLeg(legNumber - 1) : nullptr;
    if (!leg || !leg->routed || stepNumber < 1 || stepNumber > leg->stepCount())
        return std::nullopt;
    const DirectionStep& step = leg->steps[std::size_t(stepNumber - 1)];
    // The step's own totals begin at its leg, so the earlier legs are added on top. For leg 3,
    // with 120 and 80 in the first two legs and 45 to the end of the step, the trip distance is
    // 245.
    TripStep found{step, step.CumDistance, step.CumTime};
    for (const CLeg& earlier : std::span(trip->legs()).first(std::size_t(legNumber - 1))) {
        found.tripDistance += earlier.distance;
        found.tripTime += earlier.time;
    }
    return found;
}

// Directions 1 to 4 run N, E, S, W but 6 to 9 run N, S, E, W, so the order of the words matters. A
// number outside the list gives a space, as 0 and 5 do.
QString directionWord(const DirectionStep& step) {
    static const QStringList words{" ", "N", "E", "S", "W", " ", "N", "S", "E", "W", "NE", "NW", "SE", "SW", "EX"};
    return words.value(step.Direction, " ");
}

QString stateCode(const DirectionStep& step) {
    return GetStateAbbreviation(step.StateNo);
}

// The cost is in hundredths: 1250 adds " $12.50" and 75 adds " $0.75". A flagged road with no
// positive cost keeps its bare name.
QString roadWithToll(const DirectionStep& step) {
    const bool priced = step.TollFlag && step.TollCost > 0;
    return priced ? step.RoadName + QString::asprintf(" $%04.2f", step.TollCost / 100.0) : step.RoadName;
}

// A layout must take exactly these arguments in this order: text, double, three texts, double,
// int, double. asprintf can't check that, and a mismatch is undefined behaviour. Distances arrive
// in tenths, hence the factor 0.1. The minutes are padded to four characters, so 605 tenths print
// as 1:00.5 in either layout.
short writeLine(CMapEngine& engine, short legNumber, short stepNumber, const char* layout, Out<QString> text) {
    const auto found = findStep(engine, legNumber, stepNumber);
    if (!found)
        return 0;
    const DirectionStep& step = found->step;
    text = QString::asprintf(layout, qUtf8Printable(directionWord(step)), engine.outDistance(step.Distance) * 0.1,
                             qUtf8Printable(stateCode(step)), qUtf8Printable(step.RoadName),
                             qUtf8Printable(step.ToJunctionName), engine.outDistance(found->tripDistance) * 0.1,
                             found->tripTime / tenthsOfMinutePerHour, found->tripTime % tenthsOfMinutePerHour * 0.1);
    return 1;
}

short GetRouteText(CMapEngine& engine, short legNumber, short stepNumber, Out<QString> text) {
    return writeLine(engine, legNumber, stepNumber, "%s%.1f%s%s%s%.1f%d:%04.1f", text);
}

// `distance` covers this step alone, while `tripTime` and `tripDistance` run from the start of the
// trip to the step's end. When the step doesn't exist the result is 0 and no output is written.
short GetRouteDataEx(CMapEngine& engine, short legNumber, short stepNumber, Out<short> toll, Out<QString> direction,
                     Out<QString> state, Out<int> distance, Out<QString> road, Out<QString> junction, Out<int> tripTime,
                     Out<int> tripDistance) {
    const auto found = findStep(engine, legNumber, stepNumber);
    if (!found)
        return 0;
    const DirectionStep& step = found->step;
    toll = step.TollFlag;
    direction = directionWord(step);
    state = stateCode(step);
    distance = engine.outDistance(step.Distance);
    road = roadWithToll(step);
    junction = step.ToJunctionName;
    tripTime = found->tripTime;
    tripDistance = engine.outDistance(found->tripDistance);
    return 1;
}

short GetRouteData(CMapEngine& engine, short legNumber, short stepNumber, Out<short> toll, Out<QString> direction,
                   Out<QString> state, Out<int> distance, Out<QString> road, Out<QString> junction, Out<int> tripTime) {
    // Takes the one value that GetRouteDataEx gives beyond this member's outputs, and is then
    // dropped.
    int tripDistance = 0;
    return GetRouteDataEx(engine, legNumber, stepNumber, toll, direction, state, distance, road, junction, tripTime,
                          tripDistance);
}

void HighlightDrivingDirection(CMapEngine& engine, short legNumber, short stepNumber, bool on) {
    engine.HighlightDrivingDirection(legNumber, stepNumber, on);
}

// Chooses the step that the RouteData properties describe. A step that doesn't exist returns 0 and
// leaves the earlier choice in force.
short PropGetRouteData(ControlState& control, short legNumber, short stepNumber) {
    if (!findStep(control.engine, legNumber, stepNumber))
        return 0;
    control.cursors.leg = legNumber;
    control.cursors.step = stepNumber;
    return 1;
}

/// What `read`, a function or a data member, gives for the remembered step.
template <class Result, auto read>
Result rememberedStep(ControlState& control) {
    // The step is looked up anew at each read, because only its numbers are remembered. After the
    // trip has changed, a property describes whatever now has those numbers, or gives zero or an
    // empty text if nothing does.
    const auto found = findStep(control.engine, control.cursors.leg, control.cursors.step);
    return found ? Result(std::invoke(read, found->step)) : Result{};
}

// Needs a function of its own because the conversion uses the engine, which rememberedStep doesn't
// pass to `read`.
int RouteDataDistance(ControlState& control) {
    return control.engine.outDistance(rememberedStep<int, &DirectionStep::CumDistance>(control));
}

constexpr Member rows[] = {
    {"GetRouteCount(TripLeg)", 96, method<&CCartavel2::GetRouteCount>},
    {"GetRouteText(TripLegNo, RouteLegNo, RouteLegText)", 98, method<GetRouteText>},
    {"GetRouteTextTab(TripLegNo, RouteLegNo, RouteLegText)", 99, method<&CCartavel2::GetRouteTextTab>},
    {"GetRouteData(TripLegNo, RouteLegNo, TollFlag, Direction, State, Distance, RoadName, ToJunctionName, LegTime)", 97,
     method<GetRouteData>},
    {"GetRouteDataEx(TripLegNo, RouteLegNo, TollFlag, Direction, State, Distance, RoadName, ToJunctionName, LegTime, "
     "LegDist)",
     293, method<GetRouteDataEx>},
    {"HighlightDrivingDirection(TripLegNo, RouteLegNo, bHighlight)", 240, method<HighlightDrivingDirection>,
     Member::hidden},
    {"PropGetRouteData(TripLegNo, RouteLegNo)", 139, method<PropGetRouteData>},
    {"RouteDataDirection", 45, readOnly<rememberedStep<QString, directionWord>>},
    {"RouteDataState", 46, readOnly<rememberedStep<QString, stateCode>>},
    {"RouteDataDistance", 47, readOnly<RouteDataDistance>},
    {"RouteDataRoadName", 48, readOnly<rememberedStep<QString, roadWithToll>>},
    {"RouteDataToJunctionName", 49, readOnly<rememberedStep<QString, &DirectionStep::ToJunctionName>>},
    {"RouteDataToll", 50, readOnly<rememberedStep<short, &DirectionStep::TollFlag>>},
    {"RouteDataLegTime", 51, readOnly<rememberedStep<int, &DirectionStep::Time>>},
};

} // namespace

// The count is also the highest step number that findStep accepts for the leg. No trip, no such
// leg and a leg not yet routed all give 0.
short CCartavel2::GetRouteCount(short legNumber) {
    const CTrip* trip = state_->engine.GetTrip();
    const CLeg* leg = trip ? trip->GetLeg(legNumber - 1) : nullptr;
    return leg && leg->routed ? short(leg->stepCount()) : short(0);
}

// Gives the fields of GetRouteText in tab-separated columns. The widths are minimums: a road name
// longer than 16 characters widens its column and is not cut.
short CCartavel2::GetRouteTextTab(short legNumber, short stepNumber, Out<QString> text) {
    return writeLine(state_->engine, legNumber, stepNumber, "%s\t%8.1f\t%s\t%-16s\t%-35s\t%8.1f\t%d:%04.1f", text);
}

MemberFamily directionMembers() {
    return {"Driving directions", rows};
}

} // namespace cartavel

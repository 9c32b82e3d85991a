/*
 * Reads and changes routing options for the engine as a whole and for single legs of a trip, along
 * with the mile multipliers. Engine options are copied, changed and handed back through the
 * engine's setter. A leg's options and multiplier are optional values on a stop; where a leg has
 * no multiplier of its own, the trip's value stands in. Method names that are not recognised leave
 * the method as it was.
 */
#include "cartavel/control/control_state.h"

namespace cartavel {
namespace {

QString routingMethod(CMapEngine& engine) {
    return routingMethodName(engine.GetRouteOptions().Method);
}

template <auto option>
auto tripOption(CMapEngine& engine) {
    return engine.GetRouteOptions().*option;
}

// Changes one option and hands back the rest as they were. Value defaults to bool because the
// table names this function without an argument to deduce from; the call in setRoutingMethod
// deduces its own type.
template <auto option, class Value = bool>
void setTripOption(CMapEngine& engine, Value value) {
    RouteOptions options = engine.GetRouteOptions();
    options.*option = value;
    engine.SetRouteOptions(options);
}

void setRoutingMethod(CMapEngine& engine, const QString& name) {
    if (const auto named = routingMethodNamed(name))
        setTripOption<&RouteOptions::Method>(engine, *named);
}

/// A multiplier is given in per cent, but stored and read back as a fraction. Nothing when it is out of range.
std::optional<float> multiplierOf(float percent) {
    constexpr float limit = 50;
    // Both ends of the range are allowed: 50 gives 0.5 and -50 gives -0.5, while 60 gives nothing.
    return std::abs(percent) <= limit ? std::optional(float(percent * 0.01)) : std::nullopt;
}

void SetMileMultiplier(CTrip& trip, float percent) {
    // A percentage out of range keeps the multiplier that the trip had.
    trip.MileMultiplier = multiplierOf(percent).value_or(trip.MileMultiplier);
}

// A leg's own options and multiplier hang on the stop that it starts from.
short SetLegRouteOpts(CTrip& trip, short legNumber, bool avoidFerry, bool openBorder, const QString& methodName,
                      bool reduceToll) {
    // Legs count from 1 and stops from 0, so leg 1 starts at stop 0.
    Stop* stop = trip.GetStop(legNumber - 1);
    if (!stop)
        return 0;
    // The first call for a leg starts from a copy of the trip's options, so those that are not
    // among the arguments carry over. Later calls build on the leg's own copy, which changes to
    // the trip's options no longer reach.
    RouteOptions options = stop->legOptions.value_or(trip.routeOptions);
    options.AvoidFerry = avoidFerry;
    options.OpenBorder = openBorder;
    options.ReduceToll = reduceToll;
    options.Method = routingMethodNamed(methodName).value_or(options.Method);
    stop->legOptions = options;
    return 1;
}

// Null means either that there is no such stop or that the leg has no options of its own, so
// callers need only one test.
Stop* stopWithLegOptions(CTrip& trip, short legNumber) {
    Stop* stop = trip.GetStop(legNumber - 1);
    return stop && stop->legOptions ? stop : nullptr;
}

short GetLegRouteOpts(CTrip& trip, short legNumber, Out<bool> avoidFerry, Out<bool> openBorder, Out<QString> methodName,
                      Out<bool> reduceToll) {
    const Stop* stop = stopWithLegOptions(trip, legNumber);
    if (!stop)
        return 0;
    avoidFerry = stop->legOptions->AvoidFerry;
    openBorder = stop->legOptions->OpenBorder;
    methodName = routingMethodName(stop->legOptions->Method);
    reduceToll = stop->legOptions->ReduceToll;
    return 1;
}

// Drops the leg's options only; a multiplier set for the leg stays on the stop. Answers 0 when
// there was nothing to clear.
short ClearLegRouteOpts(CTrip& trip, short legNumber) {
    Stop* stop = stopWithLegOptions(trip, legNumber);
    if (stop)
        stop->legOptions.reset();
    return stop != nullptr;
}

float GetLegMileMultiplier(CTrip& trip, short legNumber) {
    const Stop* stop = stopWithLegOptions(trip, legNumber);
    return stop ? stop->legMileMultiplier.value_or(trip.MileMultiplier) : 0;
}

void SetLegMileMultiplier(CTrip& trip, short legNumber, float percent) {
    // Unlike the trip's setter, a percentage out of range does not keep the old value: it empties
    // the leg's multiplier, and the trip's applies again.
    if (Stop* stop = trip.GetStop(legNumber - 1))
        stop->legMileMultiplier = multiplierOf(percent);
}

constexpr Member rows[] = {
    {"RoutingMethod", 19, property<routingMethod, setRoutingMethod>},
    {"ReduceToll", 18, property<tripOption<&RouteOptions::ReduceToll>, setTripOption<&RouteOptions::ReduceToll>>},
    {"AvoidFerry", 21, property<tripOption<&RouteOptions::AvoidFerry>, setTripOption<&RouteOptions::AvoidFerry>>},
    {"OpenBorder", 20, property<&CMapEngine::GetOpenBorder, &CMapEngine::SetOpenBorder>},
    {"MileMultiplier", 258, property<stored<&CTrip::MileMultiplier>, SetMileMultiplier>, Member::unmarked},
    {"SetLegRouteOpts(whichLeg, bAvoidFerry, bOpenBorder, Method, ReduceToll)", 255, method<SetLegRouteOpts>},
    {"GetLegRouteOpts(whichLeg, bAvoidFerry, bOpenBorder, Method, ReduceToll)", 256, method<GetLegRouteOpts>},
    {"ClearLegRouteOpts(whichLeg)", 257, method<ClearLegRouteOpts>},
    {"GetLegMileMultiplier(whichLeg)", 259, method<GetLegMileMultiplier>},
    {"SetLegMileMultiplier(whichLeg, vNewValue)", 260, method<SetLegMileMultiplier>},
};

} // namespace

MemberFamily routeOptionMembers() {
    return {"Routing options", rows};
}

} // namespace cartavel

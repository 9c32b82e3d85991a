/*
 * Offers a container the trip as a whole: choosing the current one, calculating it, framing it on
 * the map and reading its totals. Nearly all the work is the engine's or the trip's, and the table
 * binds plain fields and CTrip methods directly where no conversion is needed.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"

namespace cartavel {

// Reduces the engine's result to 1 for a positive value and 0 for zero or a negative one.
// GenerateTripMilesOnly, by contrast, returns the engine's value itself.
short CCartavel2::GenerateTrip() {
    return state_->engine.GenerateTrip() > 0;
}

void CCartavel2::FrameTrip() {
    constexpr int wholeTrip = -1;
    state_->engine.FrameTrip(wholeTrip);
}

int CCartavel2::TripMiles() {
    return state_->engine.GetTripMiles();
}

namespace {

short CurrentTrip(CMapEngine& engine) {
    return short(engine.GetCurrentTrip());
}

void SetCurrentTrip(CMapEngine& engine, short number) {
    engine.SetCurrentTrip(number);
    // Called without a number, so it has to follow the selection to act on the newly chosen trip.
    // Its result is not used.
    engine.GetTrip();
}

short GenerateTripMilesOnly(CMapEngine& engine) {
    return engine.GenerateTripMilesOnly();
}

// The number goes to the same engine call as FrameTrip, so -1 frames the whole trip here too.
void FrameTripLeg(CMapEngine& engine, short legNumber) {
    engine.FrameTrip(legNumber);
}

constexpr Member rows[] = {
    {"CurrentTrip", 2, property<CurrentTrip, SetCurrentTrip>},
    {"GenerateTrip", 90, method<&CCartavel2::GenerateTrip>},
    {"GenerateTripMilesOnly", 174, method<GenerateTripMilesOnly>},
    {"TripMiles", 3, readOnly<&CCartavel2::TripMiles>},
    {"TripTime", 4, readOnly<&CTrip::GetTime>},
    {"Kilometers", 17, field<&CMapEngine::Kilometers>},
    {"SetHubMode(bNewValue)", 121, method<&CTrip::SetHubMode>},
    {"FrameTrip", 92, method<&CCartavel2::FrameTrip>},
    {"FrameTripLeg(whichLeg)", 223, method<FrameTripLeg>},
    {"DisplayTrip", 7, field<&CTrip::DisplayTrip>},
    {"DisplayTruck", 291, field<&CTrip::DisplayTruck>, Member::hidden | Member::unmarked},
    {"DisplayItinTS", 292, field<&CTrip::DisplayItinTS>, Member::hidden | Member::unmarked},
};

} // namespace

MemberFamily tripMembers() {
    return {"Trips", rows};
}

} // namespace cartavel

/*
 * Answers for fuel tax miles, state abbreviations and road speeds by jurisdiction, and lists these
 * members in a table that pairs a signature and an id with a bound function. Miles can be had in
 * two ways: one call hands out three figures at once, while another only stores a state number in
 * the control's cursors, from which the mileage properties then look up their figure at each read.
 * Road speeds go straight to the jurisdictions of the data set, addressed by state number and road
 * type. The variants that take a state code turn it into a number and follow the same path.
 */
#include "cartavel/control/cartavel.h"
#include "cartavel/control/control_state.h"

namespace cartavel {

short CCartavel2::GetTotalFuelTaxMilesByStateNo(short stateNo, Out<int> nonToll, Out<int> toll, Out<int> total) {
    if (!isJurisdiction(stateNo))
        return 0;
    // A jurisdiction without a result counts as one with zero miles, and the answer is still 1.
    // The answer 0 is kept for a number that is no jurisdiction, and the three outputs then stay
    // unwritten.
    const FuelTaxMiles miles = state_->engine.GetTotalFuelTaxMiles(stateNo).value_or(FuelTaxMiles());
    nonToll = miles.nonToll;
    toll = miles.toll;
    total = miles.total;
    return 1;
}

QString CCartavel2::GetStateAbbreviation(short stateNo) const {
    // The qualified name reaches the free function; unqualified, the lookup would stop at this
    // member and recurse without end.
    return stateNo > 0 ? cartavel::GetStateAbbreviation(stateNo) : QString();
}

namespace {

short stateNumber(CCartavel2&, const QString& code) {
    return short(GetStateNo(code));
}

short GetTotalFuelTaxMilesByState(CCartavel2& control, const QString& code, Out<int> nonToll, Out<int> toll,
                                  Out<int> total) {
    return control.GetTotalFuelTaxMilesByStateNo(stateNumber(control, code), nonToll, toll, total);
}

short PropGetTotalFuelTaxMilesByState(ControlState& control, const QString& code) {
    // A code that yields 0 is stored as well, so the properties read afterwards no longer speak of
    // the state chosen before.
    control.cursors.stateNo = short(GetStateNo(code));
    return control.cursors.stateNo != 0;
}

// Takes the wanted field as a template argument, so three properties share one body. The engine is
// asked again at each read, and a missing result reads as 0.
template <int FuelTaxMiles::*part>
int rememberedMiles(ControlState& control) {
    return control.engine.GetTotalFuelTaxMiles(control.cursors.stateNo).value_or(FuelTaxMiles()).*part;
}

void SetDefaultRoadSpeeds(DataSet& data) {
    data.jurisdictions.SetDefaultRoadSpeeds();
}

// The seven speeds are those of the road types 0 to 6, in order.
void SetRoadSpeedByNum(DataSet& data, short stateNo, int toll, int limitedAccess, int multiLane, int primary,
                       int secondary, int local, int ferry) {
    int roadType = 0;
    for (const int speed : {toll, limitedAccess, multiLane, primary, secondary, local, ferry})
        data.jurisdictions.SetRoadSpeed(stateNo, roadType++, speed);
}

void SetRoadSpeed(DataSet& data, const QString& code, int toll, int limitedAccess, int multiLane, int primary,
                  int secondary, int local, int ferry) {
    SetRoadSpeedByNum(data, short(GetStateNo(code)), toll, limitedAccess, multiLane, primary, secondary, local, ferry);
}

void GetRoadSpeedByNum(DataSet& data, short stateNo, Out<int> toll, Out<int> limitedAccess, Out<int> multiLane,
                       Out<int> primary, Out<int> secondary, Out<int> local, Out<int> ferry) {
    // The seven outputs keep what they held when the number is no jurisdiction.
    if (!isJurisdiction(stateNo))
        return;
    int roadType = 0;
    // This order must stay that of SetRoadSpeedByNum, or a speed set for one road type would be
    // read back as another.
    for (const Out<int>& speed : {toll, limitedAccess, multiLane, primary, secondary, local, ferry})
        speed = data.jurisdictions.GetRoadSpeed(stateNo, roadType++);
}

constexpr Member rows[] = {
    {"GetTotalFuelTaxMilesByStateNo(StateNo, NonTollMiles, TollMiles, TotalMiles)", 119,
     method<&CCartavel2::GetTotalFuelTaxMilesByStateNo>},
    {"GetTotalFuelTaxMilesByState(State, NonTollMiles, TollMiles, TotalMiles)", 118,
     method<GetTotalFuelTaxMilesByState>},
    {"PropGetTotalFuelTaxMilesByState(State)", 142, method<PropGetTotalFuelTaxMilesByState>},
    {"FuelTaxNonTollMiles", 54, readOnly<rememberedMiles<&FuelTaxMiles::nonToll>>},
    {"FuelTaxTollMiles", 55, readOnly<rememberedMiles<&FuelTaxMiles::toll>>},
    {"FuelTaxTotalMiles", 56, readOnly<rememberedMiles<&FuelTaxMiles::total>>},
    {"GetStateAbbreviation(StateNo)", 211, method<&CCartavel2::GetStateAbbreviation>},
    {"GetStateNo(StateAbbreviation)", 120, method<stateNumber>},
    {"SetDefaultRoadSpeeds", 122, method<SetDefaultRoadSpeeds>},
    {"SetRoadSpeedByNum(State, TollRoad, LimitedAccess, MultiLane, PrimaryRoad, SecondaryRoad, LocalRoad, Ferry)", 124,
     method<SetRoadSpeedByNum>},
    {"SetRoadSpeed(State, TollRoad, LimitedAccess, MultiLane, PrimaryRoad, SecondaryRoad, LocalRoad, Ferry)", 123,
     method<SetRoadSpeed>},
    {"GetRoadSpeedByNum(StateNo, TollRoad, LimitedAccess, MultiLane, PrimaryRoad, SecondaryRoad, LocalRoad, Ferry)",
     129, method<GetRoadSpeedByNum>},
};

} // namespace

MemberFamily jurisdictionMembers() {
    return {"Miles and road speeds by jurisdiction", rows};
}

} // namespace cartavel

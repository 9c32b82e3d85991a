/*
 * Collects the member families of the control into the one table that CCartavel2::table() returns.
 * Each family function supplies a title and its rows, and the table is built from them in the
 * order listed.
 */
#include "cartavel/control/automation/member_table.h"
#include "cartavel/control/cartavel.h"

namespace cartavel {

// Each is defined, with its rows, in the file of its name.
MemberFamily lifeMembers();
// These stand in for a header, so nothing compares them with their definitions until the program
// is linked. A new family needs a declaration here and an entry in the table below; with the
// declaration alone its members would stay out of the table.
MemberFamily stopMembers();
MemberFamily tripMembers();
MemberFamily directionMembers();
MemberFamily jurisdictionMembers();
MemberFamily routeOptionMembers();
MemberFamily searchMembers();
MemberFamily locationMembers();
MemberFamily addressMembers();
MemberFamily distanceMembers();
MemberFamily roadMembers();
MemberFamily roadStyleMembers();
MemberFamily roadRoutingMembers();
MemberFamily tollMembers();
MemberFamily matrixMembers();
MemberFamily fuelOptionMembers();
MemberFamily fuelPlanMembers();
MemberFamily truckStopMembers();
MemberFamily stationLinkMembers();
MemberFamily itineraryMembers();
MemberFamily sortStopMembers();
MemberFamily displayMembers();
MemberFamily navigationMembers();
MemberFamily imageMembers();
MemberFamily placingMembers();
MemberFamily objectMembers();
MemberFamily stationIconMembers();
MemberFamily drawingMembers();

// Built on the first call and shared by every control from then on. Initialisation of a local
// static happens once, even if several threads arrive together.
const MemberTable& CCartavel2::table() {
    // clang-format off
    static const MemberTable table{
        lifeMembers(),
        stopMembers(),
        tripMembers(),
        directionMembers(),
        jurisdictionMembers(),
        routeOptionMembers(),
        searchMembers(),
        locationMembers(),
        addressMembers(),
        distanceMembers(),
        roadMembers(),
        roadStyleMembers(),
        roadRoutingMembers(),
        tollMembers(),
        matrixMembers(),
        fuelOptionMembers(),
        fuelPlanMembers(),
        truckStopMembers(),
        stationLinkMembers(),
        itineraryMembers(),
        sortStopMembers(),
        displayMembers(),
        navigationMembers(),
        imageMembers(),
        placingMembers(),
        objectMembers(),
        stationIconMembers(),
        drawingMembers(),
    };
    // clang-format on
    return table;
}

} // namespace cartavel

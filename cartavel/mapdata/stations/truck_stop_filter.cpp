/*
 * Decides whether a truck stop passes a filter. The facilities are required on every path; after
 * them the order of the tests matters, since an early answer skips the status, card or chain tests
 * below it.
 */
#include "cartavel/mapdata/stations/truck_stop_filter.h"

#include "cartavel/mapdata/stations/truck_stop_record.h"
#include "cartavel/mapdata/stations/vocabularies.h"

#include <algorithm>

namespace cartavel {
namespace {

bool belongsToOneOf(const TruckStopHead& stop, const std::vector<short>& chains) {
    // A chain past the end of the list counts as not wanted.
    const auto isWanted = [&](int chain) { return chain < std::ssize(chains) && chains[chain] != 0; };
    for (std::size_t bit = 0; bit < affiliatedChains.size(); ++bit) {
        // Flags of 4 have bit 2 set, which stands for chain 7.
        if (stop.AffiliationFlags >> bit & 1 && isWanted(affiliatedChains[bit]))
            return true;
    }
    return isWanted(stop.Chain);
}

} // namespace

bool TruckStopFilter::accepts(const TruckStopHead& stop) const {
    const bool statusFits = status != (stop.isClosed() ? openOnly : closedOnly);
    if (!stop.MatchesMasks(facilities))
        return false;
    if (all)
        return statusFits;
    if (fuelCards != 0 && (stop.FuelCards & fuelCards) == 0)
        return false;

    const bool isListed = stop.Chain >= 0 && stop.Chain < std::ssize(chainNames);
    if (unaffiliated && (stop.Chain == 0 || !isListed))
        return true;
    if (!isListed || !statusFits || stop.Chain >= std::ssize(chains))
        return false;
    // With any status but openOnly, a list of zeros accepts nothing here.
    return belongsToOneOf(stop, chains) || (status == openOnly && std::ranges::count(chains, 0) == std::ssize(chains));
}

} // namespace cartavel

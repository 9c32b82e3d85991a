/*
 * Looks up what a vehicle pays between two toll nodes. The entry node selects the facilities, the
 * exit node the plaza, and the facility's rule the price column.
 */
#include "cartavel/routing/trip/toll_pricing.h"

#include "cartavel/mapdata/roads/toll_table.h"

#include <algorithm>

namespace cartavel {
namespace {

int priceColumn(const TollFacility& facility, const TollOptions& vehicle) {
    enum ColumnRule { ByWeight, ByAxles, ByConfiguration, ByAxlesAndTandem };
    constexpr int tandemAxles = 2;
    switch (facility.columnRule) {
    case ByWeight: return vehicle.WeightClass;
    case ByConfiguration: return vehicle.ConfigClass;
    // Axle class 3 with a tandem reads column 5.
    case ByAxlesAndTandem: return vehicle.AxleClass + (vehicle.Tandem ? tandemAxles : 0);
    default: return vehicle.AxleClass;
    }
}

/// A column without a price is charged as the nearest lighter one that has one.
int plazaPrice(const TollFacility& facility, const TollPlaza& plaza, const TollOptions& vehicle) {
    // Programme 0 stands for none, so it always takes the first price of the pair.
    const auto programme = size_t(facility.programIndex);
    const bool autoPay = programme != 0 && programme < vehicle.autoPayFlags.size() && vehicle.autoPayFlags[programme];
    const int lastColumn = int(plaza.prices.size()) - 1;
    // With five prices, column 7 starts at 4 and moves down past zeros; an empty list gives 0.
    for (int column = std::min(std::max(priceColumn(facility, vehicle), 0), lastColumn); column >= 0; --column) {
        if (const int price = autoPay ? plaza.prices[column].second : plaza.prices[column].first)
            return price;
    }
    return 0;
}

} // namespace

int tollCost(const TollTable& table, int entryNode, int exitNode, const TollOptions& vehicle) {
    // The binary search needs the facilities sorted by id. Several may share one, and the first
    // with a plaza for the exit decides, even if its price is 0.
    auto facility = std::ranges::lower_bound(table.facilities, entryNode, {}, &TollFacility::facilityId);
    for (; facility != table.facilities.end() && facility->facilityId == entryNode; ++facility) {
        if (const TollPlaza* plaza = facility->findPlaza(exitNode))
            return plazaPrice(*facility, *plaza, vehicle);
    }
    return 0;
}

} // namespace cartavel

#pragma once

#include <vector>

namespace cartavel {

/// A truck stop or terminal that a trip passes.
struct RouteStationEntry {
    int stationId = 0;
    /// Tenths of a mile from the trip's origin.
    int distance = 0;
    int offRouteMetres = 0;

    bool operator==(const RouteStationEntry&) const = default;
};

/// The same with its prices, in dollars a gallon, and what is bought there.
struct FuelStationEntry : RouteStationEntry {
    float gallons = 0;
    float retailPrice = 0;
    float exTaxPrice = 0;
    /// Dollars, with or without tax as the prices were compared.
    float cost = 0;
};

/// What the last optimisation of a trip found, in the order of travel.
struct FuelPlan {
    /// Every station that was considered.
    std::vector<FuelStationEntry> stations;
    std::vector<FuelStationEntry> purchases;
    float averageRetail = 0;
    float averageExTax = 0;
};

/// A container's own prices, by truck-stop id. While there are any, the price file does not count.
struct CustomPrices {
    std::vector<float> retail;
    std::vector<float> exTax;

    bool empty() const { return retail.empty() && exTax.empty(); }
};

} // namespace cartavel

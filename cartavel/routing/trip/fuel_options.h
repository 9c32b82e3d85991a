#pragma once

#include <cstdint>

namespace cartavel {

/// The truck and the limits for which a trip's fuel purchases are planned. Amounts of fuel are gallons.
struct FuelOptions {
    short StartFuel = 61;
    /// What the tanks hold.
    short MaxFuel = 190;
    short MinFuel = 50;
    short EndFuel = 100;
    short MinFuelPurchase = 50;
    float Mpg = 5;
    /// How many miles out of route a station may lie.
    float DistanceOOR = 0.5F;
    /// Only truck stops that have all these facilities are considered.
    std::uint64_t facilities = 0;
};

} // namespace cartavel

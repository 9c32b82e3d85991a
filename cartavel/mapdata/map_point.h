#pragma once

#include <compare>
#include <cstdint>
#include <span>

namespace cartavel {

/// A position in metres of the map's Albers projection; x grows to the east and y to the north.
struct MapPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    auto operator<=>(const MapPoint&) const = default;
};

using Polyline = std::span<const MapPoint>;

/// Names a road: {-1, id} of the national network, or {cell, index} of the street data. The default is "no road".
struct RoadKey {
    static constexpr std::int32_t nationalCell = -1;

    std::int32_t cell = nationalCell;
    std::int32_t id = 0;

    static constexpr RoadKey national(std::int32_t id) { return {nationalCell, id}; }
    constexpr bool isStreet() const { return cell > 0; }
    auto operator<=>(const RoadKey&) const = default;
};

/// Nodes are named the way roads are.
using NodeKey = RoadKey;

/// 1 / 160.9 in double precision. Stored lengths and published miles rest on this very value.
inline constexpr double tenthsOfMilePerMetre = 0.006215040397762585;

} // namespace cartavel

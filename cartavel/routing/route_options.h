#pragma once

#include <QString>

#include <bitset>
#include <optional>

namespace cartavel {

/// What a route is cheapest in. The numbers are persisted.
enum class RoutingMethod : qint16 {
    Practical,
    Interstate,
    Staa,
    Shortest,
    AlternateByTime,
    Alternate,
    ShortestNoTruckRes,
};

/// The name a container knows the method by: "practical".
QString routingMethodName(RoutingMethod method);
/// The method of that name, in any case.
std::optional<RoutingMethod> routingMethodNamed(const QString& name);

/// Hazardous materials are of the classes 1 to this.
constexpr int hazMatClassCount = 10;

/// How a leg is routed. A trip has one set; a stop may have its own for the leg that starts there.
struct RouteOptions {
    RoutingMethod Method = RoutingMethod::Practical;
    bool ReduceToll = false;
    bool AvoidFerry = false;
    bool OpenBorder = false;
    /// The classes on board, by their number; bit 0 is never set.
    std::bitset<hazMatClassCount + 1> HazMat;

    bool operator==(const RouteOptions&) const = default;
};

} // namespace cartavel

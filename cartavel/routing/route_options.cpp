/*
 * Converts routing methods to and from their names with one table, in which a name's position is
 * the enum's value.
 */
#include "cartavel/routing/route_options.h"

#include <array>

namespace cartavel {
namespace {

constexpr std::array methodNames{
    "practical", "interstate", "staa", "shortest", "alternatebytime", "alternate", "shortestnotruckres",
};

} // namespace

QString routingMethodName(RoutingMethod method) {
    // A negative value wraps to a huge index here, so it gives an empty name like one past the
    // end.
    const auto index = size_t(method);
    return index < methodNames.size() ? methodNames[index] : "";
}

std::optional<RoutingMethod> routingMethodNamed(const QString& name) {
    for (size_t index = 0; index < methodNames.size(); ++index) {
        if (name.toLower() == methodNames[index])
            return RoutingMethod(index);
    }
    return std::nullopt;
}

} // namespace cartavel

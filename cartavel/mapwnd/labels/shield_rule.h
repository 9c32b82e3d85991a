#pragma once

#include <QString>

namespace cartavel {

/// From the most important down.
enum class ShieldKind { interstate, usRoute, stateRoute, wideBox, none = 100 };

/// What names a road on the map.
struct RoadLabel {
    QString text;
    ShieldKind kind = ShieldKind::none;
    int number = 0;
};

/// "I-80", "US 6" and "TX-71" have a shield; "I-80 BUS" has none. Letter case counts.
RoadLabel ShieldForName(const QString& name);

/// The same for a national road's first name, in any case. "HWY 71" is the route of the road's own jurisdiction, and
/// another jurisdiction's route has no shield.
RoadLabel ShieldForRoad(const QString& name, int jurisdiction);

} // namespace cartavel

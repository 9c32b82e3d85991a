#pragma once

#include "cartavel/mapc/input/gazetteer.h"

#include <QStringList>

namespace cartavel::mapc {

struct Waypoint {
    /// As the table writes it: "Abilene, TX".
    QString label;
    TownKey key;
    LatLon position;

    int jurisdiction() const { return key.first; }
};

/// The straight road between two neighbouring waypoints, for all the highways that list it.
struct Stretch {
    Waypoint from;
    Waypoint to;
    QStringList names;
    int routingClass = 0;
    bool staa = false;
    double miles = 0;
};

/// Reads every `*.txt` of the folder as one table; cartavel/starter/README.md gives the format. Throws `CompileError`
/// with the file, line and reason of every mistake.
std::vector<Stretch> readHighwayTable(const QString& folder, const Gazetteer& gazetteer);

} // namespace cartavel::mapc

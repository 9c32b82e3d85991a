#pragma once

#include "cartavel/mapc/map_content.h"

#include <QStringList>

namespace cartavel::mapc {

/// A road of the input: two-way, of one class, and inside one jurisdiction. Roads meet where their ends are equal.
struct SourceRoad {
    /// A stop's distance to a node is kept in 15 bits of tenths.
    static constexpr int maxMiles = 3000;

    /// In the packed alphabet, the most important first.
    QStringList names;
    int routingClass = 0;
    int jurisdiction = 0;
    bool staa = false;
    double miles = 0;
    Line shape;
};

} // namespace cartavel::mapc

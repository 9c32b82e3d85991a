#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QString>

namespace cartavel {

struct GeocodeResult {
    /// A street's city, state and zip follow it, each after a tab.
    QString text;
    MapPoint position;
};

} // namespace cartavel

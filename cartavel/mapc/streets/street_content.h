#pragma once

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/streets/street_link.h"
#include "cartavel/mapdata/tiles/street_records.h"

#include <QStringList>

namespace cartavel::mapc {

struct SourceStreet {
    /// In capitals, with directions and street type: "N MAIN ST". Those after the first are aliases, which only mode 1
    /// stores.
    QStringList names;
    QString city;
    /// The writer works out the codes and ids of the name and the city, and the link's key.
    RoadLinkRecord link;
};

/// All that a street folder holds.
struct StreetContent {
    std::vector<SourceStreet> streets;
    std::vector<Line> streams;
    /// Rings. One inside another is an island.
    std::vector<Line> lakes;
    /// Only mode 2 stores them.
    std::vector<StreetAreaRecord> areas;
    std::vector<PointFeatureRecord> features;
};

} // namespace cartavel::mapc

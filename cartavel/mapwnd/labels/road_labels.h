#pragma once

#include "cartavel/mapwnd/labels/shield_rule.h"

#include <QHash>

#include <map>
#include <vector>

namespace cartavel {

class CRoadTable;

/// The labels of the national roads, each read once. Roads of one name make up one route.
class RoadLabels {
public:
    static constexpr int unnamed = 0;
    static constexpr int unread = -1;

    explicit RoadLabels(const CRoadTable& roads) : roads_(roads) {}

    int routeOf(int roadId);
    /// The same for a road whose label was read before, and `unread` for another. It reads nothing, so any thread may
    /// ask it while none calls `routeOf`.
    int knownRouteOf(int roadId) const;
    RoadLabel ofRoad(int roadId) { return ofRoute(routeOf(roadId)); }
    const RoadLabel& ofRoute(int route) const { return labels_[route]; }

private:
    int readRoute(int roadId);
    int routeLabelled(const RoadLabel& label);

    const CRoadTable& roads_;
    std::vector<int> routeByRoad_;
    QHash<std::pair<QString, int>, int> routeByName_; ///< And by jurisdiction.
    std::map<QString, int> nationwideRoutes_;
    std::vector<RoadLabel> labels_{RoadLabel()};
};

} // namespace cartavel

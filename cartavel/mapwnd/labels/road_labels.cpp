/*
 * Maps road ids to routes and keeps one label for each route. routeOf fills the caches on demand,
 * by road, then by name and jurisdiction, then by nationwide text. Entry 0 of labels_ is the empty
 * label, so real routes start at 1.
 */
#include "cartavel/mapwnd/labels/road_labels.h"

#include "cartavel/mapdata/roads/road_table.h"

namespace cartavel {

int RoadLabels::knownRouteOf(int roadId) const {
    if (roadId < 1 || roadId >= roads_.roadIdBound())
        return unnamed;
    return std::size_t(roadId) < routeByRoad_.size() ? routeByRoad_[roadId] : unread;
}

int RoadLabels::routeOf(int roadId) {
    if (roadId < 1 || roadId >= roads_.roadIdBound())
        return unnamed;
    routeByRoad_.resize(roads_.roadIdBound(), unread);
    int& route = routeByRoad_[roadId];
    if (route == unread)
        route = readRoute(roadId);
    return route;
}

int RoadLabels::readRoute(int roadId) {
    const std::optional<RoadRecord> road = roads_.GetRoadNameAndState(RoadKey::national(roadId));
    if (!road || road->Name[0].isEmpty())
        return unnamed;
    // A new key yields 0, which equals unnamed and so marks a name not labelled yet.
    int& route = routeByName_[{road->Name[0], road->StateNo}];
    if (route == unnamed)
        route = routeLabelled(ShieldForRoad(road->Name[0], road->StateNo));
    return route;
}

int RoadLabels::routeLabelled(const RoadLabel& label) {
    // "HWY 7" is another route in every jurisdiction, and so is a spur such as "I-180".
    constexpr int firstSpurNumber = 100;
    const int next = int(labels_.size());
    const bool isNationwide =
        label.kind == ShieldKind::usRoute || (label.kind == ShieldKind::interstate && label.number < firstSpurNumber);
    // With three labels held, a new U.S. route gets 3 and is added; met again under another
    // jurisdiction, it still gets 3, not the next index 4, and nothing is added.
    const int route = isNationwide ? nationwideRoutes_.try_emplace(label.text, next).first->second : next;
    if (route == next)
        labels_.push_back(label);
    return route;
}

} // namespace cartavel

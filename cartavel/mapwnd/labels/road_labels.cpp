#include "cartavel/mapwnd/labels/road_labels.h"

#include "cartavel/mapdata/roads/road_table.h"

namespace cartavel {

int RoadLabels::routeOf(int roadId) {
    constexpr int unread = -1;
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
    RoadLabel label = ShieldForRoad(road->Name[0], road->StateNo);
    // "HWY 7" is another route in every jurisdiction, and so is a spur such as "I-180".
    constexpr int firstSpurNumber = 100;
    const bool isNationwide =
        label.kind == ShieldKind::usRoute || (label.kind == ShieldKind::interstate && label.number < firstSpurNumber);
    int& route = routeByName_[{label.text, isNationwide ? 0 : road->StateNo}];
    if (route == unnamed) {
        route = int(labels_.size());
        labels_.push_back(std::move(label));
    }
    return route;
}

} // namespace cartavel

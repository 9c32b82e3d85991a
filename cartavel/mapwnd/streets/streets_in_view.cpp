/*
 * Answers which street cells, links, crossings and point features belong to a view. Scale decides
 * much of it: lowestClassAt turns metres per pixel into a road class, which limits both what is
 * drawn and what can be picked. The picking functions load cells around the model's view and
 * measure distances on the plane in metres. Links are handed around as pointers into those cells,
 * so a caller has to hold on to the cells while it uses them.
 */
#include "cartavel/mapwnd/streets/streets_in_view.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/streets/address_text.h"
#include "cartavel/mapwnd/render/map_model.h"
#include "cartavel/routing/map_engine.h"

namespace cartavel {
namespace {

// Class numbers beyond LocalClass count as local here. The limit of 12 is tighter than the one for
// drawing, so local streets at 13 metres per pixel are visible but cannot be picked.
bool canBePicked(const RoadLinkRecord& link, const MapView& view) {
    constexpr float finestLimit = 12;
    return std::min<int>(link.roadClass, LocalClass) <= lowestClassAt(view.state().metersPerPixel, finestLimit);
}

// Tests each segment of one line against each of the other, and reports crossings cut to whole map
// units. A line of fewer than two points has none.
void forEachCrossing(Polyline a, Polyline b, const std::function<void(MapPoint)>& visit) {
    for (std::size_t i = 1; i < a.size(); ++i)
        for (std::size_t k = 1; k < b.size(); ++k)
            if (PlanePoint crossing; IntersectSegments(a[i - 1], a[i], b[k - 1], b[k], &crossing))
                visit(crossing.truncated());
}

} // namespace

std::vector<int> BuildStreetCellList(const MapView& view) {
    return streetCellsIn(view.visibleBox().grown(view.state().width, view.state().height).grown(streetOverhangMetres));
}

std::vector<std::shared_ptr<const StreetCell>> loadStreetCells(const MapModel& model, const MapView& view) {
    model.engine.takeStreetEvents();
    std::vector<std::shared_ptr<const StreetCell>> cells;
    // Cells without data are left out, so the result holds no null pointers.
    for (const int number : BuildStreetCellList(view))
        if (auto cell = model.data.map.streets.LoadStreetCell(number))
            cells.push_back(std::move(cell));
    return cells;
}

// The bounds are inclusive. With a limit of 14, a scale of 14 gives LocalClass, 15 PrimaryClass,
// 17 MultiLaneClass and 19 LimitedAccessClass, which shows at any scale.
int lowestClassAt(float metersPerPixel, float finestLimit) {
    constexpr float step = 2;
    if (metersPerPixel <= finestLimit)
        return LocalClass;
    if (metersPerPixel <= finestLimit + step)
        return PrimaryClass;
    return metersPerPixel <= finestLimit + 2 * step ? MultiLaneClass : LimitedAccessClass;
}

bool isInShownCountry(const MapModel& model, const RoadLinkRecord& link) {
    return model.data.CanadaStreetsSetting || !isCanadian(link.jurisdiction);
}

std::optional<StreetHit> HitTestStreet(const MapModel& model, MapPoint point, double reach) {
    // One metre is added because the cast cuts the fraction: a reach of 12.7 searches 13 metres.
    return model.data.map.streets.FindNearestStreetLink(
        BuildStreetCellList(model.view), point, int(reach) + 1,
        [&](const RoadLinkRecord& link) { return canBePicked(link, model.view); });
}

std::vector<RoadLinkRecord> CollectNamedStreetLinks(const MapModel& model, const RoadLinkRecord& street) {
    std::vector<RoadLinkRecord> links;
    for (const auto& cell : loadStreetCells(model, model.view))
        for (const RoadLinkRecord* link : cell->linksNamed({street.nameId, street.nameId}))
            if (link->isOfStreet(street) && canBePicked(*link, model.view))
                links.push_back(*link);
    // These are copies of the records, as the vector of cells lives only as long as the loop.
    return links;
}

std::optional<StreetTip> StreetTipTextFromHighlight(const MapModel& model, std::span<const RoadLinkRecord> links,
                                                    MapPoint point, double reach) {
    const auto hitOn = [point](const RoadLinkRecord& link) { return DistanceToPolyline(point, link.points); };
    const auto link = std::ranges::min_element(links, {}, [&](const auto& each) { return hitOn(each).distance; });
    // Covers an empty list too. If the nearest link is in a hidden country there is no tip, even
    // with another link in reach.
    if (link == links.end() || hitOn(*link).distance >= reach || !isInShownCountry(model, *link))
        return std::nullopt;
    const MapPoint nearest = hitOn(*link).nearest;
    return StreetTip{FormatStreetLinkAddress(model.data, *link, WordForm::abbreviated, nearest).replace('\t', ' '),
                     nearest};
}

MapHit pickIntersection(MapModel& model, MapPoint point) {
    constexpr int reachMetres = 10'000;
    // Keeps the cells alive for the link pointers collected below.
    const auto cells = loadStreetCells(model, model.view);
    std::vector<std::pair<int, const RoadLinkRecord*>> byDistance;
    for (const auto& cell : cells)
        for (const RoadLinkRecord* link : cell->linksNear(model.view.visibleBox()))
            if (link->nameId != 0)
                byDistance.emplace_back(DistanceToPolyline(point, link->points).distance, link);
    std::ranges::stable_sort(byDistance, {}, [](const auto& entry) { return entry.first; });

    // No crossing is nearer than the links that make it, so the search ends after a few of them.
    double nearest = reachMetres;
    MapHit hit;
    // Each pair is tested once, when its farther link comes up. The extra metre allows for
    // distances in whole metres: with a crossing found at 40, links at 41 are still tried and one
    // at 42 ends the search.
    for (auto later = byDistance.begin(); later != byDistance.end() && later->first <= nearest + 1; ++later) {
        for (auto earlier = byDistance.begin(); earlier != later; ++earlier) {
            // Ordering by key makes the junction's text independent of which street is nearer.
            const auto [p, q] = std::ranges::minmax(earlier->second, later->second, {}, &RoadLinkRecord::key);
            // Successive links of one street meet without being an intersection.
            if (p->isOfStreet(*q))
                continue;
            forEachCrossing(p->points, q->points, [&, p = p, q = q](MapPoint crossing) {
                if (const double distance = distanceBetween(point, crossing); distance < nearest) {
                    nearest = distance;
                    hit = {CMapEngine::pickedJunctionId, int(distance), crossing};
                    // Updated together with `hit`, so both describe the same crossing. If none is
                    // found, the model's earlier junction stays.
                    model.pickedJunction = {crossing, formatIntersection(model.data, *p, *q)};
                }
            });
        }
    }
    return hit;
}

std::vector<FeatureInView> pointFeaturesInView(const MapModel& model, const MapView& view) {
    const StreetData& streets = model.data.map.streets;
    if (!streets.streetsLoaded())
        return {};
    const CViewTransform transform = view.transform();
    // Leaves out the first column and row: 800 by 600 pixels accept x from 1 to 799 and y from 1
    // to 599.
    const QRect inside = QRect({}, view.pixelSize()).adjusted(1, 1, 0, 0);
    std::vector<FeatureInView> features;
    for (const int cell : streetCellsIn(view.visibleBox().grown(streetOverhangMetres)))
        for (const PointFeatureRecord& feature : streets.pointFeaturesOf(cell))
            if (const QPoint pixel = transform.MapToClient(feature.position); inside.contains(pixel))
                features.push_back({feature.kind, feature.featureId, pixel});
    return features;
}

} // namespace cartavel

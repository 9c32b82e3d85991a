#pragma once

#include "cartavel/mapdata/streets/street_cell.h"
#include "cartavel/mapwnd/view/hit_tests.h"

#include <memory>

// What the street level finds in and around a view.

namespace cartavel {

struct MapModel;

/// The cells of the view and of one more such view on every side: links are stored in one cell and reach beyond it.
std::vector<int> BuildStreetCellList(const MapView& view);
/// Those of them that have data. The model's engine hears of the files that are missing.
std::vector<std::shared_ptr<const StreetCell>> loadStreetCells(const MapModel& model, const MapView& view);

/// The lowest class of street that shows at a scale. Local and secondary streets show up to `finestLimit` metres per
/// pixel, and the two classes above them for 2 more each.
int lowestClassAt(float metersPerPixel, float finestLimit);
/// Canadian streets show only with `CanadaStreets`.
bool isInShownCountry(const MapModel& model, const RoadLinkRecord& link);

/// The nearest named street that can be picked at the view's scale, no more than `reach` metres away.
std::optional<StreetHit> HitTestStreet(const MapModel& model, MapPoint point, double reach = MapHit::noHitDistance);
/// The links around the view that have this one's name and street type.
std::vector<RoadLinkRecord> CollectNamedStreetLinks(const MapModel& model, const RoadLinkRecord& street);

struct StreetTip {
    QString address;
    /// The point of the street that has this address.
    MapPoint point;
};

/// The address on the nearest of the links, if that is nearer than `reach` metres.
std::optional<StreetTip> StreetTipTextFromHighlight(const MapModel& model, std::span<const RoadLinkRecord> links,
                                                    MapPoint point, double reach);

/// The nearest crossing of two streets in view, within 10 km. It becomes the model's picked junction, and has its id.
MapHit pickIntersection(MapModel& model, MapPoint point);

struct FeatureInView {
    int kind = 0;
    int featureId = 0;
    QPoint pixel;
};

std::vector<FeatureInView> pointFeaturesInView(const MapModel& model, const MapView& view);

} // namespace cartavel

#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/trip/trip.h"

namespace cartavel {
namespace {

constexpr int largestPlacePriority = 7;

bool isHiddenAsSmall(const CityRecord& place, const RenderFrame& frame) {
    constexpr float hidesLowRanksAbove = 140;
    constexpr float hidesVillagesAbove = 45;
    if (frame.settings.SmallCities || frame.level != 1 || place.kind > 1)
        return false;
    const float scale = frame.transform.metersPerPixel();
    return scale > hidesLowRanksAbove || (scale > hidesVillagesAbove && place.sizeClass <= 1);
}

/// Whether a stop's label names the place already.
bool isNamedByStop(const CityRecord& place, const RenderFrame& frame) {
    for (int index = 0; frame.settings.ShowTripLocCity && index < DisplaySettings::tripStyleCount; ++index) {
        const CTrip* trip = frame.model.routes.shownTrip(index);
        for (int slot = 0; trip && slot <= trip->lastStopIndex(); ++slot) {
            constexpr int sameSpot = 12;
            const Stop* stop = trip->GetStop(slot);
            if (stop && stop->kind == 0 && stop->name.compare(place.name, Qt::CaseInsensitive) == 0 &&
                QLineF(frame.transform.exactClient(stop->position), frame.transform.exactClient(place.position))
                        .length() < sameSpot)
                return true;
        }
    }
    return false;
}

} // namespace

void PlaceLayer::render(RenderFrame& frame) const {
    constexpr int dotSize = 6;
    if (!frame.settings.ShowCities)
        return;
    std::vector<QPoint> dots;
    CityRecord place;
    for (const Tile& tile : frame.tiles) {
        for (TileLayer layer = tile.placeLayer(); layer.next(place) && place.kind >= frame.leastRank;) {
            const QPoint pixel = frame.transform.MapToClient(place.position);
            if (!frame.bounds.contains(pixel) || place.name.isEmpty() || isHiddenAsSmall(place, frame) ||
                isNamedByStop(place, frame))
                continue;
            const LabelBox box{pixel.x(), pixel.y()};
            if (frame.level == streetLevel) {
                frame.labels.AddFixedLabel(*frame.resources.streetLevelPlaceLabel, box, place.name,
                                           largestPlacePriority);
                continue;
            }
            const int size = std::min(place.sizeClass / 2, 2);
            frame.labels.AddPointLabel(*frame.resources.placeLabels[size], box, place.name,
                                       largestPlacePriority + 2 - size);
            dots.push_back(pixel);
        }
    }
    frame.drawDots(dots, dotSize, frame.settings.UseShadowText ? QColor(Qt::white).rgb() : frame.settings.TextColor);
}

} // namespace cartavel

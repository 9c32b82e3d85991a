#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/view/display_level.h"
#include "cartavel/routing/trip/trip.h"

#include <algorithm>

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

/// The most important first. Equals come in an order that favours no part of the view and holds while it is moved.
std::vector<CityRecord> placesInView(const RenderFrame& frame) {
    std::vector<CityRecord> places;
    CityRecord place;
    for (const Tile& tile : frame.tiles) {
        for (TileLayer layer = tile.placeLayer(); layer.next(place) && place.kind >= frame.leastRank;) {
            if (frame.bounds.contains(frame.transform.MapToClient(place.position)) && !place.name.isEmpty() &&
                !isHiddenAsSmall(place, frame) && !isNamedByStop(place, frame))
                places.push_back(place);
        }
    }
    std::ranges::stable_sort(places, std::greater(), [](const CityRecord& each) {
        return std::tuple(each.kind, each.sizeClass, qHash(each.cityId));
    });
    return places;
}

/// With more names than this the roads disappear. The other places keep their dots, and get names when zoomed in on.
int mostNamesIn(QRect view) {
    constexpr int pixelsPerName = 7000;
    constexpr int mostInAnyView = 200;
    return std::min(view.width() * view.height() / pixelsPerName + 1, +mostInAnyView);
}

constexpr int largestLabel = 2;

int labelSizeOf(const CityRecord& place) {
    return std::min(place.sizeClass / 2, +largestLabel);
}

/// Larger places first and, among those named alike, those of higher rank.
LabelPriority priorityOf(const CityRecord& place) {
    return {largestPlacePriority + largestLabel - labelSizeOf(place), -place.kind};
}

/// Street level names every place in one style and one priority, so that the order of the other levels breaks ties.
LabelPriority streetLevelPriorityOf(const CityRecord& place) {
    constexpr int ranks = 256;
    const LabelPriority usual = priorityOf(place);
    return {largestPlacePriority, (usual.kind - largestPlacePriority) * ranks + usual.withinKind};
}

void addName(RenderFrame& frame, const CityRecord& place, QPoint pixel) {
    frame.labels.AddPointLabel(*frame.resources.placeLabels[labelSizeOf(place)], {pixel.x(), pixel.y()}, place.name,
                               priorityOf(place));
}

} // namespace

void PlaceLayer::render(RenderFrame& frame) const {
    constexpr int dotSize = 6;
    if (!frame.settings.ShowCities)
        return;
    std::vector<QPoint> dots;
    for (const CityRecord& place : placesInView(frame)) {
        const QPoint pixel = frame.transform.MapToClient(place.position);
        if (frame.level == streetLevel) {
            frame.labels.AddFixedLabel(*frame.resources.streetLevelPlaceLabel, {pixel.x(), pixel.y()}, place.name,
                                       streetLevelPriorityOf(place));
            continue;
        }
        if (std::ssize(dots) < mostNamesIn(frame.bounds))
            addName(frame, place, pixel);
        dots.push_back(pixel);
    }
    frame.drawDots(dots, dotSize, frame.settings.UseShadowText ? QColor(Qt::white).rgb() : frame.settings.TextColor);
}

} // namespace cartavel

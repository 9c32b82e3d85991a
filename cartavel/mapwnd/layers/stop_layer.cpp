/*
 * Draws the stops of the shown trips that lie in view. A stop of kind 0 hands its text to the
 * frame's label placing, and its position is gathered for a dot; a junction stop gets a disc in
 * its trip's colour at once. The gathered dots are drawn together after the trip's last stop.
 */
#include "cartavel/mapwnd/layers/layers.h"

#include "cartavel/mapwnd/labels/stop_label.h"
#include "cartavel/routing/data_set.h"
#include "cartavel/routing/trip/trip.h"

namespace cartavel {
namespace {

constexpr int dotSize = 8;

void DrawTripStops(RenderFrame& frame, const CTrip& trip, int tripIndex) {
    constexpr int priority = 5;
    const DisplaySettings& settings = frame.settings;
    std::vector<QPoint> dots;
    for (int index = 0; index <= trip.lastStopIndex(); ++index) {
        const Stop* stop = trip.GetStop(index);
        // The index counts on past a missing stop, so with only stops 0 and 2 present the labels
        // are still formatted for 0 and 2.
        if (!stop)
            continue;
        const QPoint pixel = frame.transform.MapToClient(stop->position);
        if (!frame.bounds.contains(pixel))
            continue;
        if (stop->kind == 0) {
            const QString label = FormatStopLabel(*stop, index, settings, frame.model.data.locations);
            frame.labels.AddPointLabel(frame.resources.stopLabel, {pixel.x(), pixel.y(), dotSize, dotSize}, label,
                                       priority);
            dots.push_back(pixel);
        } else if (stop->kind == junctionStopKind && settings.ShowTripLocDot) {
            frame.fillDisc(pixel, dotSize, frame.resources.tripPen(tripIndex).brush());
        }
    }
    if (settings.ShowTripLocDot)
        frame.drawDots(dots, dotSize, settings.LocationColor);
}

} // namespace

void StopLayer::render(RenderFrame& frame) const {
    for (int index = 0; index < DisplaySettings::tripStyleCount; ++index) {
        if (const CTrip* trip = frame.model.routes.shownTrip(index))
            DrawTripStops(frame, *trip, index);
    }
}

} // namespace cartavel

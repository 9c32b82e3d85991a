/*
 * Finds the step of the current trip nearest to the pointer and words it as a tip.
 * `TripLegTipText` measures the distance to every step of every leg and calls `stepTipText` for
 * each one that beats the best so far.
 */
#include "cartavel/mapwnd/overlays/trip_tip.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapwnd/render/map_model.h"
#include "cartavel/routing/map_engine.h"

namespace cartavel {
namespace {

QString roadPart(const DirectionStep& step) {
    constexpr std::array words{"", "N", "E", "S", "W", " ", "N", "S", "E", "W", "NE", "NW", "SE", "SW", "EX"};
    QString text;
    // Codes 1 to 14 name a heading, such as 10 for "NE". With any other the road is left out, and
    // only the toll note can remain.
    if (step.Direction > 0 && step.Direction < std::ssize(words))
        text = QString("%1 on %2").arg(words[step.Direction], step.RoadName);
    return step.TollFlag ? text + "(toll)" : text;
}

} // namespace

// `stepIndex` must be a valid step of the leg. The first step has no junction before it and so
// gets no "From" line.
QString stepTipText(const CLeg& leg, int stepIndex, bool kilometres) {
    constexpr double kilometresPerMile = 1.609;
    constexpr int tenthsPerHour = 600;
    const DirectionStep& step = leg.steps[stepIndex];
    const QString from = stepIndex > 0 ? leg.steps[stepIndex - 1].ToJunctionName : QString();
    const int tenths = kilometres ? qRound(step.Distance * kilometresPerMile) : step.Distance;
    // Distance and time are in tenths, of a mile and of a minute: 125 reads 12.5mi or 20.1km, and
    // 754 reads 1hr 15.4min. The converted strings are temporaries that last until this call is
    // done.
    return QString::asprintf(
        kilometres ? "%s for %.1fkm in %s%s\nTo:   %s.\nTime: %dhr %.1fmin"
                   : "%s for %.1fmi in %s%s\nTo:   %s.\nTime: %dhr %.1fmin",
        qUtf8Printable(roadPart(step)), tenths / 10.0, qUtf8Printable(GetStateAbbreviation(step.StateNo)),
        qUtf8Printable(from.isEmpty() ? from : "\nFrom: " + from), qUtf8Printable(step.ToJunctionName),
        step.Time / tenthsPerHour, step.Time % tenthsPerHour / 10.0);
}

std::optional<QString> TripLegTipText(MapModel& model, QPoint pixel) {
    const CTrip* trip = model.engine.findTrip();
    if (!trip || !model.settings.ShowTripToolTip)
        return std::nullopt;

    constexpr int reachCloseUp = 40;
    // The reach shrinks as the display level rises: 40 pixels at level 1, 10 at level 4. The lower
    // bound of 1 avoids a division by zero.
    const int reachInPixels = reachCloseUp / std::max<int>(model.view.DisplayLevel(), 1);
    const MapPoint point = model.view.transform().ClientToMap(pixel);
    // Serves first as the limit of the reach and then as the best distance so far. A step must be
    // strictly nearer to replace another, so the earlier one wins a tie.
    double nearest = reachInPixels * double(model.view.state().metersPerPixel);
    std::optional<QString> text;
    for (const CLeg& leg : trip->legs()) {
        const RouteLine line = model.routes.lineOf(leg);
        for (int index = 0; index < leg.stepCount(); ++index) {
            const DirectionStep& step = leg.steps[index];
            const int distance = DistanceToPolyline(point, line.between(step.FirstSegment, step.LastSegment)).distance;
            if (distance < nearest) {
                nearest = distance;
                text = stepTipText(leg, index, model.engine.Kilometers);
            }
        }
    }
    return text;
}

} // namespace cartavel

#pragma once

#include "cartavel/mapwnd/window/pointer_spot.h"

#include <QTimer>

namespace cartavel {

class Overlays;

/// What the map tells about the spot under a pointer whose button is up: status texts, the tip, and `TrackRoads`.
class Hovering {
public:
    Hovering(CMapWnd& window, MapModel& model, Overlays& overlays);

    void showPosition(QPoint pixel);
    /// The first tip waits until the pointer rests; one that is shown follows it.
    void offerTip(QPoint pixel);
    void HideHoverTip();
    /// Marks the nearest junction or road and reports it once, or reports the object.
    void track(QPoint pixel);

private:
    void ShowHoverTip();

    CMapWnd& window_;
    MapModel& model_;
    Overlays& overlays_;
    QTimer tipTimer_;
    QPoint tipPoint_;
    std::pair<LocationType, int> tracked_{atNothing, 0};
};

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/streets/street_link.h"
#include "cartavel/mapwnd/window/pointer_spot.h"

#include <QTimer>

namespace cartavel {

class Overlays;
struct StreetTip;

/// What the map tells about the spot under a pointer whose button is up: status texts, the tip, and `TrackRoads`.
class Hovering {
public:
    Hovering(CMapWnd& window, MapModel& model, Overlays& overlays);

    void showPosition(QPoint pixel);
    /// The first tip waits until the pointer rests; one that is shown follows it.
    void offerTip(QPoint pixel);
    void HideHoverTip();
    /// Marks the nearest junction, road or street and reports it once, or reports the object.
    void track(QPoint pixel);

private:
    void ShowHoverTip();
    std::optional<StreetTip> StreetTipText(MapPoint point);

    CMapWnd& window_;
    MapModel& model_;
    Overlays& overlays_;
    QTimer tipTimer_;
    QPoint tipPoint_;
    /// The street that the pointer was on last. The tip keeps to it across the crossings.
    std::vector<RoadLinkRecord> streetHoverList_;
    std::pair<LocationType, RoadKey> tracked_{atNothing, {}};
};

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/map_point.h"
#include "cartavel/routing/map_rect.h"

#include <QString>

namespace cartavel {

/// The junction that the user last picked on the map.
struct PickedJunction {
    MapPoint point;
    /// Pieces separated by tabs; the second names a stop that is placed there.
    QString text;
};

/// What an engine tells its owner, who has the windows. Every call is made inside the operation that causes it.
class EngineListener {
public:
    /// The `ProgressIndicator` event. Type 1 is routing, 2 a matrix, 3 ordering stops, and 0 the end of any of them.
    virtual void reportProgress(int messageType, int current, int total, const QString& text) = 0;
    /// For the first pane of the status bar.
    virtual void showStatus(const QString& text) = 0;
    /// A stop was placed: a double-buffered map redraws.
    virtual void stopPlaced() = 0;
    /// A trip is about to be routed: the truck-stop icons of the old route go.
    virtual void tripGenerating() = 0;
    /// It was routed: the legend is out of date.
    virtual void tripGenerated() = 0;
    /// Counted from 0.
    virtual void currentTripChanged(int index) = 0;
    virtual void zoomToRect(const MapRect& rect) = 0;
    virtual PickedJunction pickedJunction() const = 0;
    /// The `RequestStreetData` event.
    virtual void streetFileMissing(int fileNumber) = 0;

protected:
    ~EngineListener() = default;
};

} // namespace cartavel

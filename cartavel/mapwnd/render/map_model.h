#pragma once

#include "cartavel/mapwnd/display_settings.h"
#include "cartavel/mapwnd/extensions.h"
#include "cartavel/mapwnd/labels/road_labels.h"
#include "cartavel/mapwnd/render/trip_routes.h"
#include "cartavel/mapwnd/view/map_view.h"
#include "cartavel/routing/engine_listener.h"

namespace cartavel {

struct DataSet;

/// All that one map is drawn from, whether into a window or not.
struct MapModel {
    explicit MapModel(CMapEngine& engine);
    Q_DISABLE_COPY_MOVE(MapModel)

    bool hasFuelPrices() const { return extensions.values && extensions.values->hasFuelPrices(); }
    bool showsFuelPrices() const { return settings.fuelMapEnabled && hasFuelPrices(); }

    CMapEngine& engine;
    const DataSet& data;
    DisplaySettings settings;
    MapView view{settings};
    int CurrentTripIndex = 0;
    MapExtensions extensions;
    TripRoutes routes;
    RoadLabels roadLabels;
    /// The street intersection that was clicked on last.
    PickedJunction pickedJunction;
};

} // namespace cartavel

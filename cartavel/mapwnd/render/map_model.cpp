/*
 * Ties a map's routes, road labels and view to the data of one engine.
 */
#include "cartavel/mapwnd/render/map_model.h"

#include "cartavel/routing/data_set.h"
#include "cartavel/routing/map_engine.h"

namespace cartavel {

MapModel::MapModel(CMapEngine& engine) : engine(engine), data(engine.data()), routes(engine), roadLabels(data.roads) {
    // The callback holds `this`, so the model must stay at its address.
    view.setStreetsLoaded([this] { return data.map.streets.streetsLoaded(); });
}

} // namespace cartavel

#pragma once

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/tiles/tile_file.h"

namespace cartavel::mapc {

/// The drawn map by tile number: three copies, each generalised for its scale.
std::map<int, TileContent> cutIntoTiles(const MapContent& content);

} // namespace cartavel::mapc

#pragma once

#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/places/junction_table.h"

namespace cartavel::mapc {

/// What can be searched for by text: the nodes where differently named roads meet, and every crossing of a
/// jurisdiction line, once from each side.
std::vector<JunctionEntry> listJunctions(const Network& network);

} // namespace cartavel::mapc

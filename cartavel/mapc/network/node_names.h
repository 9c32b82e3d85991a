#pragma once

#include "cartavel/mapc/map_content.h"

namespace cartavel::mapc {

/// Names each node for the driving directions: by the jurisdiction line that it marks, else by the nearest town on
/// its own side of any line.
void nameNodes(Network& network, const std::vector<Place>& places);

} // namespace cartavel::mapc

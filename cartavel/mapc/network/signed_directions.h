#pragma once

#include "cartavel/mapc/map_content.h"

namespace cartavel::mapc {

/// Sets each road's `Direction`, from its low node to its high node.
///
/// A main route is signed as a whole: north or south when its number is odd, east or west when it is even, also where a
/// piece of it bends back. Any other road gets its own compass direction.
void signDirections(Network& network);

} // namespace cartavel::mapc

#pragma once

#include "cartavel/mapdata/streets/exits_file.h"

namespace cartavel {

class CMapEngine;

/// Where the missing exit would lie on the route between its neighbours, if exit numbers grow with distance. Nothing
/// without such a route, or when its number is not between theirs. The engine's own trips are left alone.
std::optional<MapPoint> guessExit(CMapEngine& engine, const QString& state, const MissingExit& exit);

} // namespace cartavel

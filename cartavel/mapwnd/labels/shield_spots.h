#pragma once

#include "cartavel/mapwnd/labels/shield_rule.h"

#include <QPoint>
#include <QSize>

#include <vector>

namespace cartavel {

/// Where to try a route's shields: one list of spots for each shield, the best first. `middles` are those of the
/// route's pieces in view. A route that is too short or too minor for the display level gets none, a long one two.
std::vector<std::vector<QPoint>> shieldSpots(const std::vector<QPoint>& middles, ShieldKind kind, int level,
                                             QSize view);

} // namespace cartavel

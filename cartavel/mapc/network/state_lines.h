#pragma once

#include "cartavel/mapc/input/geography.h"
#include "cartavel/mapc/input/highway_table.h"
#include "cartavel/mapc/input/source_road.h"

namespace cartavel::mapc {

/// One road for a stretch inside a jurisdiction; two, sharing its miles, for one that crosses a line.
///
/// The waypoints say which jurisdictions a highway runs in, and the outlines only where the line lies: a straight
/// stretch beside a river cuts across the far bank, where the highway never goes and no miles may be charged.
std::vector<SourceRoad> splitAtStateLines(const std::vector<Stretch>& stretches, const JurisdictionOutlines& outlines);

/// A warning for each stretch that runs far through a jurisdiction of neither of its ends, and so may lack a waypoint.
QStringList strayStretches(const std::vector<Stretch>& stretches, const JurisdictionOutlines& outlines);

/// The same for the features of a GeoJSON file, which should each end at a line. They are not cut here: a survey knows
/// better than the outlines where the line lies.
QStringList strayFeatures(const std::vector<SourceRoad>& roads, const JurisdictionOutlines& outlines);

} // namespace cartavel::mapc

#pragma once

#include "cartavel/mapdata/roads/road_record.h"

namespace cartavel {

/// The kind of a node whose own name says all there is to say about it, such as a state line.
inline constexpr int selfNamedNodeKind = 3;

/// "Jct I-80 & US-395, Exit 12 by RENO": the two names, the exit by which `leftRoad` is left there, and the place.
QString FormatJunctionName(NodeKey node, const NodeName& place, const RoadRecord& leftRoad, const QString& leftName,
                           const QString& enteredName);

} // namespace cartavel

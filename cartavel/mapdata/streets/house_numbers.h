#pragma once

#include "cartavel/mapdata/streets/street_link.h"

// The house numbers of a link are spread evenly along it.

namespace cartavel {

/// A number beyond the link's range lies at the nearer end; on a link of one number or none, all lie in the middle.
MapPoint HouseNumberPoint(int houseNumber, const RoadLinkRecord& link);

/// Of a point on the link.
int HouseNumberAt(const RoadLinkRecord& link, MapPoint point);

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel {

/// Tenths of a minute for one tenth of a mile. An unknown class counts as local; an unknown jurisdiction
/// borrows the speeds of a fixed one.
double pace(const CJurisdictionTable& speeds, int roadClass, int jurisdiction);

/// Tenths of a minute for so many tenths of a mile, rounded; 0 for a negative distance.
int DriveTime(const CJurisdictionTable& speeds, int distance, int roadClass, int jurisdiction);

} // namespace cartavel

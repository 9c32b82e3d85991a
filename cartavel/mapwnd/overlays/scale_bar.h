#pragma once

#include "cartavel/mapwnd/view/view_state.h"

#include <QString>

namespace cartavel {

struct ScaleBar {
    int value = 0;
    QString unit;
    int pixels = 0;
    int divisions = 1;

    bool operator==(const ScaleBar&) const = default;
};

/// A round distance that spans at most seven tenths of `room` pixels.
ScaleBar scaleBarFor(const ViewState& view, int room, bool kilometres);

/// The unit as it is written under the bar, `unitWidth` pixels wide in full: "Mi" on a bar of miles too short for more.
QString writtenUnit(const ScaleBar& bar, int unitWidth);

} // namespace cartavel

#pragma once

#include "cartavel/mapc/shapes.h"

namespace cartavel::mapc {

/// The land of each jurisdiction, to within about a kilometre.
class JurisdictionOutlines {
public:
    /// Each ring repeats its first point at its end.
    void add(int jurisdiction, const std::vector<Line>& rings);
    /// 0 at sea and abroad. Where outlines overlap, the one added first wins.
    int jurisdictionAt(MapPoint point) const;

private:
    struct Outline {
        int jurisdiction;
        Box bounds;
        Line ring;
    };

    std::vector<Outline> outlines_;
};

struct Geography {
    Scenery scenery;
    JurisdictionOutlines outlines;
};

/// From the three TopoJSON files of the sources folder.
Geography readGeography(const QString& sourcesFolder);

} // namespace cartavel::mapc

#pragma once

#include "cartavel/mapc/shapes.h"

#include <array>
#include <set>

namespace cartavel::mapc {

/// The tile file holds the map three times over, each copy for three of the window's nine display levels. A record of
/// rank r is drawn at the finest r of its copy's levels.
struct MapCopy {
    static constexpr int topRank = 3;

    /// The display levels are this plus 1, 2 and 3.
    int levelBase = 0;
    /// Metres by which a line may be straightened.
    int tolerance = 0;
    /// By routing class; 0 leaves the class out.
    std::array<int, TruckRestrictedClass + 1> roadRanks{};
    /// The ascending lines at which the plane is cut into cells, the frame's own included.
    std::vector<int> xCuts;
    std::vector<int> yCuts;
    /// The tile that a point belongs to.
    int (*tileAt)(MapPoint) = nullptr;

    int rankOf(const RoadRecord& road) const;
    /// The tiles that the boxes around the line's segments touch.
    std::set<int> tilesAlong(Polyline line) const;
};

/// The 100 km tiles, the regional tiles 1 to 16, and the overview in tile 0.
std::array<MapCopy, 3> mapCopies();

/// For each place, the coarsest display level at which it is drawn; 0 for none. It rises with the place's size and with
/// its distance from larger ones, so that a suburb waits for a close view and a lone town in the desert does not.
std::vector<int> coarsestLevels(const std::vector<Place>& places);

/// Under 2 is the small font, 2 and 3 the middle one, above that the large one.
int labelSizeOf(const Place& place);

} // namespace cartavel::mapc

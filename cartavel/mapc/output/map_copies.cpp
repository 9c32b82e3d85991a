#include "cartavel/mapc/output/map_copies.h"

#include "cartavel/mapc/network/links.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/tiles/tile_grid.h"

#include <cmath>
#include <map>
#include <numeric>

namespace cartavel::mapc {

namespace {

constexpr int regionMetres = 2'000'000;
constexpr int regionsAcross = 4;
constexpr MapPoint regionGridOrigin{-5'000'000, -2'000'000};

int regionalTileOf(MapPoint point) {
    const int column = std::clamp((point.x - regionGridOrigin.x) / regionMetres, 0, regionsAcross - 1);
    const int rowFromSouth = std::clamp((point.y - 1 - regionGridOrigin.y) / regionMetres, 0, regionsAcross - 1);
    return 1 + column + regionsAcross * (regionsAcross - 1 - rowFromSouth);
}

/// The outermost cells of a grid reach to the frame.
std::vector<int> cuts(int MapPoint::*axis, MapPoint origin, int step, int cells) {
    std::vector<int> lines{mapFrame.southWest.*axis};
    for (int cell = 1; cell < cells; ++cell)
        lines.push_back(origin.*axis + cell * step);
    lines.push_back(mapFrame.northEast.*axis);
    return lines;
}

/// Both ends of a range, and the cuts between them: a coordinate in every cell that the range touches.
std::vector<int> stepsAcross(const std::vector<int>& lines, int from, int to) {
    std::vector<int> steps{from, to};
    for (auto line = std::ranges::upper_bound(lines, from); line != lines.end() && *line < to; ++line)
        steps.push_back(*line + 1);
    return steps;
}

/// How far a place of 100,000 people must be from every much larger one to be drawn at the display levels 2 to 9.
constexpr std::array metresOfRoom{6'000, 14'000, 34'000, 62'000, 100'000, 165'000, 230'000, 320'000};

/// Points by their x, for finding those nearby.
using PointIndex = std::multimap<int, MapPoint>;

bool anyWithin(const PointIndex& points, MapPoint centre, int metres) {
    return std::any_of(points.lower_bound(centre.x - metres), points.upper_bound(centre.x + metres),
                       [&](const auto& entry) { return distanceBetween(centre, entry.second) < metres; });
}

int coarsestLevelAmong(const Place& place, const PointIndex& muchLarger) {
    // A place of sixteen times the people needs half the room. One of unknown size counts as a hamlet.
    constexpr int hamlet = 100;
    const double need = std::pow(100'000.0 / std::max(place.population, hamlet), 0.25);
    const auto tooMuch = std::ranges::find_if(
        metresOfRoom, [&](int metres) { return anyWithin(muchLarger, place.position, int(metres * need)); });
    return 1 + int(tooMuch - metresOfRoom.begin());
}

} // namespace

int MapCopy::rankOf(const RoadRecord& road) const {
    // Where freeways are rare, multi-lane and primary roads are the main routes.
    const bool mainRoute = (road.Type == MultiLaneClass || road.Type == PrimaryClass) && !isInContiguousStates(road);
    return mainRoute ? topRank : roadRanks.at(road.Type);
}

std::set<int> MapCopy::tilesAlong(Polyline line) const {
    std::set<int> tiles;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Box box = Box::around(line.subspan(i, 2));
        for (const int x : stepsAcross(xCuts, box.southWest.x, box.northEast.x))
            for (const int y : stepsAcross(yCuts, box.southWest.y, box.northEast.y))
                tiles.insert(tileAt({x, y}));
    }
    return tiles;
}

std::array<MapCopy, 3> mapCopies() {
    const auto regionXs = cuts(&MapPoint::x, regionGridOrigin, regionMetres, regionsAcross);
    const auto regionYs = cuts(&MapPoint::y, regionGridOrigin, regionMetres, regionsAcross);
    // Ranks of: no class, toll, limited access, multi-lane, primary, secondary, local, ferry, truck restricted.
    return {{{.levelBase = 0,
              .tolerance = 0,
              .roadRanks = {1, 3, 3, 3, 3, 3, 1, 3, 2},
              .xCuts = cuts(&MapPoint::x, tileGridOrigin, tileMetres, tileColumns),
              .yCuts = cuts(&MapPoint::y, tileGridOrigin, tileMetres, tileRows),
              .tileAt = tileOf},
             {.levelBase = 3,
              .tolerance = 400,
              .roadRanks = {0, 3, 3, 3, 3, 0, 0, 3, 0},
              .xCuts = regionXs,
              .yCuts = regionYs,
              .tileAt = regionalTileOf},
             // The overview is cut too, although it is one tile: were the continent an island, it would be painted
             // over its lakes.
             {.levelBase = 6,
              .tolerance = 2000,
              .roadRanks = {0, 3, 3, 2, 0, 0, 0, 3, 0},
              .xCuts = regionXs,
              .yCuts = regionYs,
              .tileAt = [](MapPoint) { return 0; }}}};
}

std::vector<int> coarsestLevels(const std::vector<Place>& places) {
    constexpr double muchLargerFactor = 1.2;
    std::vector<int> largestFirst(places.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::erase_if(largestFirst, [&](int i) { return !places[i].principal; });
    std::ranges::stable_sort(largestFirst, std::greater(), [&](int i) { return places[i].population; });

    std::vector<int> levels(places.size());
    PointIndex muchLarger;
    auto next = largestFirst.begin();
    for (const int i : largestFirst) {
        for (; places[*next].population > places[i].population * muchLargerFactor; ++next)
            muchLarger.emplace(places[*next].position.x, places[*next].position);
        levels[i] = coarsestLevelAmong(places[i], muchLarger);
    }
    return levels;
}

int labelSizeOf(const Place& place) {
    constexpr std::array leastPopulations{5'000, 50'000, 150'000, 500'000};
    return int(std::ranges::upper_bound(leastPopulations, place.population) - leastPopulations.begin());
}

} // namespace cartavel::mapc

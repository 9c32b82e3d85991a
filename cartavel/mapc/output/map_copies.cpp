#include "cartavel/mapc/output/map_copies.h"

#include "cartavel/mapc/network/links.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/tiles/tile_grid.h"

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

struct PlaceDensity {
    int level;
    int leastPopulation;
    int metresApart;
};

constexpr std::array<PlaceDensity, 9> placeDensities{{{9, 20'000, 420'000},
                                                      {8, 20'000, 290'000},
                                                      {7, 15'000, 210'000},
                                                      {6, 5'000, 150'000},
                                                      {5, 1'000, 95'000},
                                                      {4, 1, 55'000},
                                                      {3, 0, 29'000},
                                                      {2, 0, 15'000},
                                                      {1, 0, 0}}};

/// Points that keep a distance from each other.
class SpacedPoints {
public:
    explicit SpacedPoints(int metresApart) : metresApart_(metresApart) {}

    void add(MapPoint point) { yByX_.emplace(point.x, point.y); }
    bool hasRoomFor(MapPoint point) const {
        return std::none_of(yByX_.upper_bound(point.x - metresApart_), yByX_.upper_bound(point.x + metresApart_),
                            [&](auto other) {
                                return distanceBetween(point, {other.first, other.second}) < metresApart_;
                            });
    }

private:
    int metresApart_;
    std::multimap<int, int> yByX_;
};

} // namespace

int MapCopy::rankOf(const RoadRecord& road) const {
    // Where freeways are rare, the primary roads are the main routes.
    const bool mainRoute = road.Type == PrimaryClass && !isInContiguousStates(road);
    return mainRoute ? topRank : roadRanks.at(road.Type);
}

std::set<int> MapCopy::tilesAlong(Polyline line) const {
    std::set<int> tiles;
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        const Box box = boundsOf(line.subspan(i, 2));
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
              .roadRanks = {0, 3, 3, 3, 3, 1, 0, 3, 0},
              .xCuts = regionXs,
              .yCuts = regionYs,
              .tileAt = regionalTileOf},
             // The overview is cut too, although it is one tile: were the continent an island, it would be painted
             // over its lakes.
             {.levelBase = 6,
              .tolerance = 2000,
              .roadRanks = {0, 3, 3, 3, 1, 0, 0, 3, 0},
              .xCuts = regionXs,
              .yCuts = regionYs,
              .tileAt = [](MapPoint) { return 0; }}}};
}

std::vector<int> coarsestLevels(const std::vector<Place>& places) {
    std::vector<int> largestFirst(places.size());
    std::iota(largestFirst.begin(), largestFirst.end(), 0);
    std::erase_if(largestFirst, [&](int i) { return !places[i].principal; });
    std::ranges::stable_sort(largestFirst, std::greater(), [&](int i) { return places[i].population; });

    std::vector<int> levels(places.size());
    for (const PlaceDensity& density : placeDensities) {
        SpacedPoints drawn(density.metresApart);
        for (const int i : largestFirst)
            if (levels[i] != 0)
                drawn.add(places[i].position);
        for (const int i : largestFirst) {
            if (levels[i] == 0 && places[i].population >= density.leastPopulation &&
                drawn.hasRoomFor(places[i].position)) {
                levels[i] = density.level;
                drawn.add(places[i].position);
            }
        }
    }
    return levels;
}

int labelSizeOf(const Place& place) {
    constexpr std::array leastPopulations{5'000, 50'000, 150'000, 500'000};
    return int(std::ranges::upper_bound(leastPopulations, place.population) - leastPopulations.begin());
}

} // namespace cartavel::mapc

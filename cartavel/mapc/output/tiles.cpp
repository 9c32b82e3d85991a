/*
 * Cuts the map into numbered tiles, once for each of the three copies from `mapCopies`. For a
 * copy, the scenery is straightened and clipped cell by cell, while roads, junctions and places
 * are filtered by their rank in that copy and filed whole under the tiles they touch. All steps
 * add to one shared map of tiles, which is pruned and sorted only when the last copy is done.
 */
#include "cartavel/mapc/output/tiles.h"

#include "cartavel/mapc/network/links.h"
#include "cartavel/mapc/output/map_copies.h"
#include "cartavel/mapdata/geometry/plane.h"

namespace cartavel::mapc {

namespace {

using Tiles = std::map<int, TileContent>;

/// Straightens the lines, and leaves out those that would be specks.
std::vector<Line> generalised(const std::vector<Line>& lines, int tolerance, int speckMetres) {
    std::vector<Line> kept;
    for (const Line& line : lines) {
        const Box box = Box::around(line);
        if (distanceBetween(box.southWest, box.northEast) >= speckMetres)
            kept.push_back(simplified(line, tolerance));
    }
    return kept;
}

// At a tolerance of 400 m, seas and lakes whose box is less than 3,200 m from corner to corner are
// dropped; at 0 nothing is. Rivers and borders pass 0 as their speck size, so even their short
// pieces stay.
Scenery generalised(const Scenery& scenery, int tolerance) {
    const int speck = 8 * tolerance;
    return {generalised(scenery.sea, tolerance, speck), generalised(scenery.lakes, tolerance, speck),
            generalised(scenery.rivers, tolerance, 0), generalised(scenery.borders, tolerance, 0)};
}

void addCell(const Area& sea, const Area& lakes, const Scenery& scenery, TileContent& tile) {
    const auto add = [&](AreaRecord::Kind kind, const std::vector<Line>& lines) {
        for (const Line& line : lines)
            tile.areas.push_back({kind, line});
    };
    add(AreaRecord::WaterLine, scenery.rivers);
    add(AreaRecord::Water, sea.outlines);
    add(AreaRecord::Land, sea.holes);
    add(AreaRecord::Lake, lakes.outlines);
    add(AreaRecord::LandInLake, lakes.holes);
    for (const Line& border : scenery.borders)
        tile.borders.push_back({border});
}

/// Halves the block of cells between the cuts again and again, which spares each cell the work on all the others.
void addScenery(const Scenery& around, std::span<const int> xs, std::span<const int> ys, const MapCopy& copy,
                Tiles& tiles) {
    const Box block{{xs.front(), ys.front()}, {xs.back(), ys.back()}};
    const Area sea = areaInside(around.sea, block);
    const Area lakes = areaInside(around.lakes, block);
    const Scenery inside{sea.rings(), lakes.rings(), linesInside(around.rivers, block),
                         linesInside(around.borders, block)};
    if (xs.size() > ys.size()) {
        addScenery(inside, xs.first(xs.size() / 2 + 1), ys, copy, tiles);
        addScenery(inside, xs.subspan(xs.size() / 2), ys, copy, tiles);
    } else if (ys.size() > 2) {
        addScenery(inside, xs, ys.first(ys.size() / 2 + 1), copy, tiles);
        addScenery(inside, xs, ys.subspan(ys.size() / 2), copy, tiles);
    } else {
        // One metre in from the south-west corner is clearly inside the cell, whereas the corner
        // itself lies on cuts that other cells share. In the overview copy every cell answers tile
        // 0, so their pieces gather there.
        addCell(sea, lakes, inside, tiles[copy.tileAt({xs.front() + 1, ys.front() + 1})]);
    }
}

void addRoads(const Network& network, const MapCopy& copy, Tiles& tiles) {
    int id = 0;
    for (const Road& road : network.roads) {
        // The number is raised before any road is skipped, so a road has the same id in all
        // copies: its place in the network, from 1.
        RoadShapeRecord shape{.roadId = ++id, .roadClass = road.record.Type, .level = copy.rankOf(road.record)};
        if (shape.level == 0)
            continue;
        shape.points = simplified(road.shape, copy.tolerance);
        for (const int tile : copy.tilesAlong(shape.points))
            tiles[tile].roads.push_back(shape);
    }
}

/// A junction can be picked wherever three of its roads are drawn.
void addJunctions(const Network& network, const MapCopy& copy, Tiles& tiles) {
    constexpr std::size_t roadsOfJunction = 3;
    const std::vector<Links> links = linksByNode(network);
    for (int node = 1; node < std::ssize(links); ++node) {
        // Starting with three zeros makes the third-highest rank exist at every node. Roads of
        // ranks 3, 3 and 1 give 1; two roads of rank 3 give 0, and no junction.
        std::vector<int> ranks(roadsOfJunction);
        for (const Link link : links[node])
            ranks.push_back(copy.rankOf(roadOf(network, link)));
        std::ranges::sort(ranks, std::greater());
        const MapPoint position = network.nodes[node - 1].position;
        if (const int rank = ranks[roadsOfJunction - 1]; rank > 0)
            tiles[copy.tileAt(position)].junctions.push_back({rank, node, position});
    }
}

void addPlaces(const std::vector<Place>& places, const std::vector<int>& levels, const MapCopy& copy, Tiles& tiles) {
    for (int i = 0; i < std::ssize(places); ++i) {
        const Place& place = places[i];
        // A place of level 5 gets rank 3 in the copy with base 0, rank 2 with base 3, and is left
        // out with base 6.
        if (const int rank = std::min(levels[i] - copy.levelBase, MapCopy::topRank); rank > 0)
            tiles[copy.tileAt(place.position)].places.push_back(
                {rank, labelSizeOf(place), i + 1, place.position, place.name});
    }
}

/// A reader stops at the first record that it does not want: the first lake, or the first of too low a rank.
void sortLayers(TileContent& tile) {
    // Areas go by ascending kind, the other layers from the highest rank down. The sorts are
    // stable, so equal records stay in the order in which they were added.
    std::ranges::stable_sort(tile.areas, {}, &AreaRecord::kind);
    std::ranges::stable_sort(tile.roads, std::greater(), &RoadShapeRecord::level);
    std::ranges::stable_sort(tile.places, std::greater(),
                             [](const CityRecord& place) { return std::pair(place.kind, place.sizeClass); });
    std::ranges::stable_sort(tile.junctions, std::greater(), &PointIdRecord::kind);
}

// Junctions do not count: a tile that holds nothing else is dropped.
bool isEmpty(const TileContent& tile) {
    return tile.areas.empty() && tile.borders.empty() && tile.roads.empty() && tile.places.empty();
}

} // namespace

std::map<int, TileContent> cutIntoTiles(const MapContent& content) {
    Tiles tiles;
    // Levels span all three copies, so they are worked out once and each copy takes its own part
    // of them.
    const std::vector<int> placeLevels = coarsestLevels(content.places);
    for (const MapCopy& copy : mapCopies()) {
        addScenery(generalised(content.scenery, copy.tolerance), copy.xCuts, copy.yCuts, copy, tiles);
        addRoads(content.network, copy, tiles);
        addJunctions(content.network, copy, tiles);
        addPlaces(content.places, placeLevels, copy, tiles);
    }
    std::erase_if(tiles, [](const auto& entry) { return isEmpty(entry.second); });
    for (auto& [number, tile] : tiles)
        sortLayers(tile);
    return tiles;
}

} // namespace cartavel::mapc

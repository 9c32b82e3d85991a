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
        const Box box = boundsOf(line);
        if (distanceBetween(box.southWest, box.northEast) >= speckMetres)
            kept.push_back(simplified(line, tolerance));
    }
    return kept;
}

Scenery generalised(const Scenery& scenery, int tolerance) {
    const int speck = 8 * tolerance;
    return {generalised(scenery.sea, tolerance, speck), generalised(scenery.lakes, tolerance, speck),
            generalised(scenery.rivers, tolerance, 0), generalised(scenery.borders, tolerance, 0)};
}

Scenery sceneryInside(const Scenery& scenery, Box box) {
    return {areaInside(scenery.sea, box).rings(), areaInside(scenery.lakes, box).rings(),
            linesInside(scenery.rivers, box), linesInside(scenery.borders, box)};
}

void addSceneryInside(const Scenery& scenery, Box cell, TileContent& tile) {
    const auto add = [&](AreaRecord::Kind kind, const std::vector<Line>& lines) {
        for (const Line& line : lines)
            tile.areas.push_back({kind, line});
    };
    const Area sea = areaInside(scenery.sea, cell);
    const Area lakes = areaInside(scenery.lakes, cell);
    add(AreaRecord::WaterLine, linesInside(scenery.rivers, cell));
    add(AreaRecord::Water, sea.outlines);
    add(AreaRecord::Land, sea.holes);
    add(AreaRecord::Lake, lakes.outlines);
    add(AreaRecord::LandInLake, lakes.holes);
    for (const Line& border : linesInside(scenery.borders, cell))
        tile.borders.push_back({border});
}

void addScenery(const Scenery& detailed, const MapCopy& copy, Tiles& tiles) {
    const Scenery scenery = generalised(detailed, copy.tolerance);
    const auto& xs = copy.xCuts;
    const auto& ys = copy.yCuts;
    for (std::size_t x = 0; x + 1 < xs.size(); ++x) {
        // Cutting a column first spares every cell the work on the rest of the continent.
        const Scenery column = sceneryInside(scenery, {{xs[x], ys.front()}, {xs[x + 1], ys.back()}});
        for (std::size_t y = 0; y + 1 < ys.size(); ++y)
            addSceneryInside(column, {{xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}},
                             tiles[copy.tileAt({xs[x] + 1, ys[y] + 1})]);
    }
}

void addRoads(const Network& network, const MapCopy& copy, Tiles& tiles) {
    int id = 0;
    for (const Road& road : network.roads) {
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
        if (const int rank = std::min(levels[i] - copy.levelBase, MapCopy::topRank); rank > 0)
            tiles[copy.tileAt(place.position)].places.push_back(
                {rank, labelSizeOf(place), i + 1, place.position, place.name});
    }
}

/// A reader stops at the first record that it does not want: the first lake, or the first of too low a rank.
void sortLayers(TileContent& tile) {
    std::ranges::stable_sort(tile.areas, {}, &AreaRecord::kind);
    std::ranges::stable_sort(tile.roads, std::greater(), &RoadShapeRecord::level);
    std::ranges::stable_sort(tile.places, std::greater(),
                             [](const CityRecord& place) { return std::pair(place.kind, place.sizeClass); });
    std::ranges::stable_sort(tile.junctions, std::greater(), &PointIdRecord::kind);
}

bool isEmpty(const TileContent& tile) {
    return tile.areas.empty() && tile.borders.empty() && tile.roads.empty() && tile.places.empty();
}

} // namespace

std::map<int, TileContent> cutIntoTiles(const MapContent& content) {
    Tiles tiles;
    const std::vector<int> placeLevels = coarsestLevels(content.places);
    for (const MapCopy& copy : mapCopies()) {
        addScenery(content.scenery, copy, tiles);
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

/*
 * Decodes the tile and node files in their legacy and newer layouts, and writes the newer one. A
 * tile file is a directory of positions followed by the tiles, each a list of layer sizes and then
 * the layers themselves. Reading a single tile turns damage into an empty tile, so tilesAreWhole
 * is what tells a damaged file from an empty place. The encoders must mirror the decoders in layer
 * order, in positions counted from 1 and in the unused node 0.
 */
#include "cartavel/mapdata/tiles/tile_file.h"

#include "cartavel/mapdata/codec/compact_integers.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/tiles/tile_grid.h"

#include <stdexcept>

namespace cartavel {
namespace {

constexpr int typeBytes = 4;
constexpr int entryBytes = 4;
constexpr int layerCount = 6;
constexpr int roadLayer = 3;

/// The legacy node file is in chunks, each its nodes' x values and then their y values.
constexpr std::array legacyChunkNodes{32'000, 32'000, 32'000, 8'000};
constexpr int legacyNodeCount = 108'000;

qint64 entryPosition(int dataType, int tile) {
    // Legacy files have no data type in front: the entry of tile 5 is at byte 20 there, and at
    // byte 24 otherwise.
    return (dataType == legacyDataType ? 0 : typeBytes) + qint64(tile) * entryBytes;
}

/// Where a tile's data begins; nothing for an empty tile.
std::optional<qint64> tilePosition(Bytes file, int dataType, int tile) {
    const qint64 entry = ByteReader(file, entryPosition(dataType, tile)).i32();
    if (entry == 0)
        return {};
    // Since 0 marks an empty tile, newer files store the position plus one; legacy entries are the
    // position itself.
    return dataType == legacyDataType ? entry : entry - 1;
}

std::optional<Tile> tileAt(Bytes file, int dataType, qint64 position) {
    const bool legacy = dataType == legacyDataType;
    ByteReader in(file, position);
    std::array<qint64, Tile::maxLayers> sizes{};
    // Layers beyond those the file lists keep size 0 and so come out empty.
    for (int i = 0; i < (legacy ? Tile::maxLayers : layerCount); ++i)
        sizes[i] = legacy ? in.u16() : in.i32();
    std::array<Bytes, Tile::maxLayers> layers;
    for (int i = 0; i < Tile::maxLayers; ++i)
        layers[i] = in.bytes(sizes[i]);
    // One layer that runs past the end of the file spoils the whole tile.
    return in.ok() ? std::optional(Tile(layers, dataType)) : std::nullopt;
}

template <class Record>
QByteArray encodeLayer(const std::vector<Record>& records) {
    ByteWriter out;
    for (const Record& record : records)
        record.encode(out);
    return out.data();
}

QByteArray encodeTile(const TileContent& tile) {
    // The order is the layer number: roads must come out as 3, places as 4 and junctions as 5,
    // where the accessors of Tile look for them. Layer 2 is written empty to hold its place.
    const std::array<QByteArray, layerCount> layers{
        encodeLayer(tile.areas), encodeLayer(tile.borders), QByteArray(),
        encodeLayer(tile.roads), encodeLayer(tile.places),  encodeLayer(tile.junctions)};
    ByteWriter out;
    for (const QByteArray& layer : layers)
        out.i32(layer.size());
    for (const QByteArray& layer : layers)
        out.bytes(layer);
    return out.data();
}

std::optional<std::vector<MapPoint>> decodeLegacyNodeFile(Bytes file) {
    std::vector<MapPoint> nodes(1);
    ByteReader in(file);
    for (const int count : legacyChunkNodes) {
        // Taking the x block out first leaves `in` at the y values, so the two readers advance
        // side by side. In a chunk of 32,000 nodes, y begins 64,000 bytes after x.
        ByteReader xs(in.bytes(count * sizeof(std::int16_t)));
        for (int i = 0; i < count; ++i)
            nodes.push_back(legacyPoint(xs.i16(), in.i16()));
    }
    // The chunks hold 104,000 nodes, which with the placeholder fill ids 0 to 104,000; the ids
    // from there to 107,999 get default points.
    nodes.resize(legacyNodeCount);
    return in.ok() ? std::optional(std::move(nodes)) : std::nullopt;
}

} // namespace

TileLayer Tile::LoadLayer(int number) const {
    // Only the low eight bits count: -1 becomes 255 and needs no test of its own, but 256 selects
    // layer 0.
    const auto layer = std::uint8_t(number);
    return layer < maxLayers ? TileLayer(layers_[layer], dataType_) : TileLayer();
}

std::array<TileLayer, 2> Tile::roadLayers() const {
    // Legacy tiles spread their roads over layers 3 and 4, which moves the places to 5. The second
    // layer is otherwise empty, so callers can loop over both.
    return {LoadLayer(roadLayer), dataType_ == legacyDataType ? LoadLayer(roadLayer + 1) : TileLayer()};
}

TileLayer Tile::placeLayer() const {
    return LoadLayer(dataType_ == legacyDataType ? 5 : 4);
}

TileLayer Tile::junctionLayer() const {
    return LoadLayer(dataType_ == legacyDataType ? 7 : 5);
}

Tile readTile(Bytes file, int dataType, int number) {
    const auto position =
        number >= 0 && number < tileDirectorySize ? tilePosition(file, dataType, number) : std::nullopt;
    return position ? tileAt(file, dataType, *position).value_or(Tile()) : Tile();
}

bool tilesAreWhole(Bytes file, int dataType) {
    // The file does not say how long its directory is, but it ends where the first tile begins, if not before. A file
    // that ends sooner is cut short, even where the entries that are left name no tile.
    qint64 directoryEnd = entryPosition(dataType, tileDirectorySize);
    for (int tile = 0; entryPosition(dataType, tile) < directoryEnd; ++tile) {
        if (entryPosition(dataType, tile + 1) > std::ssize(file))
            return false;
        const auto position = tilePosition(file, dataType, tile);
        if (position && !tileAt(file, dataType, *position))
            return false;
        // Keeps the loop from taking tile data for entries. If the first tile begins at byte 404
        // of a newer file, the directory is entries 0 to 99, the last at byte 400.
        directoryEnd = std::min(directoryEnd, position.value_or(directoryEnd));
    }
    return true;
}

QByteArray encodeTileFile(const std::map<int, TileContent>& tiles) {
    if (!tiles.empty() && (tiles.begin()->first < 0 || tiles.rbegin()->first >= tileDirectorySize))
        throw std::out_of_range("a tile lies outside the directory");
    ByteWriter out;
    out.i32(writtenDataType);
    QByteArray data;
    for (int number = 0; number < tileDirectorySize; ++number) {
        const auto tile = tiles.find(number);
        // The directory is written at full length, so the place of the data is known beforehand.
        // The entry must be computed before the tile is appended, while `data.size()` is still the
        // tile's start.
        out.i32(tile == tiles.end() ? 0 : entryPosition(writtenDataType, tileDirectorySize) + data.size() + 1);
        if (tile != tiles.end())
            data += encodeTile(tile->second);
    }
    return out.bytes(data).data();
}

QByteArray encodeNodeFile(std::span<const MapPoint> nodes) {
    ByteWriter out;
    out.i32(writtenDataType).i32(std::ssize(nodes));
    for (const auto coordinate : {&MapPoint::x, &MapPoint::y}) {
        // Stands for node 0, so that the first node of the span gets id 1. The count written above
        // leaves it out.
        out.i32(0);
        for (const MapPoint& node : nodes)
            out.i32(node.*coordinate);
    }
    return out.data();
}

std::optional<std::vector<MapPoint>> decodeNodeFile(Bytes file, int dataType) {
    if (dataType == legacyDataType)
        return decodeLegacyNodeFile(file);
    ByteReader in(file, typeBytes);
    // One more for node 0, added in 64 bits so that the largest count cannot overflow. A stored 3
    // means four x values and then four y values, 32 bytes in all; a stored -1 is refused.
    const qint64 count = qint64(in.i32()) + 1;
    if (count < 1 || !in.expectRest(count, sizeof(MapPoint)))
        return {};
    std::vector<MapPoint> nodes(count);
    for (const auto coordinate : {&MapPoint::x, &MapPoint::y})
        for (MapPoint& node : nodes)
            node.*coordinate = in.i32();
    return nodes;
}

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/tiles/tile_records.h"

#include <array>
#include <map>
#include <optional>

namespace cartavel {

/// A walk over the records of one layer. It points into the tile file and costs nothing to make, so any number of
/// walks may be under way at once.
///
///     RoadShapeRecord road;
///     for (TileLayer layer : map.SelectTile(tile).roadLayers())
///         while (layer.next(road)) ...
class TileLayer {
public:
    TileLayer() = default;
    TileLayer(Bytes bytes, int dataType) : in_(bytes), dataType_(dataType) {}

    bool atEnd() const { return in_.atEnd(); }
    /// False at the end of the layer, which a damaged record brings early.
    template <class Record>
    bool next(Record& record) {
        return !in_.atEnd() && record.Decode(in_, dataType_);
    }
    /// Whether the walk met a damaged record.
    bool failed() const { return !in_.ok(); }

private:
    ByteReader in_;
    int dataType_ = 0;
};

/// One tile's layers. A tile without data has only empty ones.
class Tile {
public:
    static constexpr int maxLayers = 8;

    Tile() = default;
    Tile(const std::array<Bytes, maxLayers>& layers, int dataType) : layers_(layers), dataType_(dataType) {}

    TileLayer LoadLayer(int number) const;
    /// Of `AreaRecord`s.
    TileLayer areaLayer() const { return LoadLayer(0); }
    /// Of `WaterRecord`s.
    TileLayer borderLayer() const { return LoadLayer(1); }
    /// Of `RoadShapeRecord`s. Only data type 0 has anything in the second.
    std::array<TileLayer, 2> roadLayers() const;
    /// Of `CityRecord`s.
    TileLayer placeLayer() const;
    /// Of `PointIdRecord`s.
    TileLayer junctionLayer() const;

private:
    std::array<Bytes, maxLayers> layers_{};
    int dataType_ = 0;
};

/// The tile `number` of a whole `dataw4` or `dataw4.bin`; an empty one when the file has none or points outside itself.
Tile readTile(Bytes file, int dataType, int number);

/// Whether every tile that the file's directory names lies within the file.
bool tilesAreWhole(Bytes file, int dataType);

/// What a tile is to hold, each layer in the order in which it is to be stored.
struct TileContent {
    std::vector<AreaRecord> areas;
    std::vector<WaterRecord> borders;
    std::vector<RoadShapeRecord> roads;
    std::vector<CityRecord> places;
    std::vector<PointIdRecord> junctions;
};

/// `dataw4.bin` of data type 2, from the tiles by number.
QByteArray encodeTileFile(const std::map<int, TileContent>& tiles);

/// `dataw6.bin` of data type 2. Node k of the list, from 1, has the id k.
QByteArray encodeNodeFile(std::span<const MapPoint> nodes);
/// The positions of a whole `dataw6` or `dataw6.bin`, by node id; nothing when it is cut short, or when `dataw6.bin`
/// is of another length than its count says.
std::optional<std::vector<MapPoint>> decodeNodeFile(Bytes file, int dataType);

} // namespace cartavel

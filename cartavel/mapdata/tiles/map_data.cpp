#include "cartavel/mapdata/tiles/map_data.h"

#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/streets/street_link.h"

#include <set>

namespace cartavel {
namespace {

/// Moves the roads that a tile holds from `wanted` into `shapes`.
void takeShapes(const Tile& tile, std::set<int>& wanted, RoadShapeSet& shapes) {
    RoadShapeRecord piece;
    for (TileLayer layer : tile.roadLayers())
        while (!wanted.empty() && layer.next(piece))
            if (wanted.erase(piece.roadId))
                shapes[RoadKey::national(piece.roadId)] = {float(polylineLength(piece.points)), piece.points};
}

} // namespace

bool CMapData::Initialize(const QString& folder) {
    dataFolder_ = folder;
    streets.LoadStreetData();
    if (IsOpen())
        return true;
    exits.Load(folder);
    damaged_ = exits.wasDamaged();
    const int dataType = data_.MapDataType;
    const auto nodeFile = readFileOfType(folder, "dataw6", dataType);
    auto nodes = nodeFile ? decodeNodeFile(bytesOf(*nodeFile), dataType) : std::nullopt;
    damaged_ = damaged_ || (nodeFile && !nodes);
    if (!nodes)
        return false;
    nodes_ = std::move(*nodes);
    const auto tiles = readFileOfType(folder, "dataw4", dataType);
    if (tiles && tilesAreWhole(bytesOf(*tiles), dataType))
        tileFile_ = *tiles;
    damaged_ = damaged_ || (tiles && !IsOpen());
    // A damaged folder is read again, and refused again, when the engine is started once more.
    if (damaged_)
        tileFile_.clear();
    return IsOpen();
}

Tile CMapData::SelectTile(int number) const {
    return readTile(bytesOf(tileFile_), data_.MapDataType, number);
}

MapPoint CMapData::GetNodeXY(int nodeId) const {
    return nodeId >= 1 && nodeId < nodeCount() ? nodes_[nodeId] : MapPoint();
}

MapPoint CMapData::nodePosition(NodeKey node) const {
    if (!node.isStreet())
        return GetNodeXY(node.id);
    const auto link = streets.linkOf({node.cell, node.id / 2});
    if (!link || link->points.empty())
        return {};
    return node.id % 2 ? link->points.back() : link->points.front();
}

std::vector<MapPoint> CMapData::GetRoadShape(RoadKey road, int room) const {
    RoadShapeSet shapes = GetRoadShapes({&road, 1});
    if (shapes.empty())
        return {};
    std::vector<MapPoint> points = std::move(shapes.begin()->second.points);
    points.resize(std::clamp<qint64>(room, 0, std::ssize(points)));
    return points;
}

RoadShapeSet CMapData::GetRoadShapes(std::span<const RoadKey> roads) const {
    RoadShapeSet shapes;
    std::set<int> wanted;
    for (const RoadKey road : roads) {
        if (road.cell < 0 && road.id != 0)
            wanted.insert(road.id);
        else if (const auto link = streets.linkOf(road))
            shapes[road] = {float(polylineLength(link->points)), link->points};
    }

    // A road lies in the rectangle of tiles between its end nodes, and its neighbours mostly do too.
    while (!wanted.empty()) {
        const int id = *wanted.begin();
        const RoadEndNodes ends = data_.roads.GetRoadEndNodes(RoadKey::national(id)).value_or(RoadEndNodes());
        const MapPoint low = GetNodeXY(ends.low);
        const MapPoint high = GetNodeXY(ends.high);
        const auto [north, south] = std::minmax({TileRowOfY(low.y), TileRowOfY(high.y)});
        const auto [west, east] = std::minmax({TileColumnOfX(low.x), TileColumnOfX(high.x)});
        for (int row = north; row <= south; ++row)
            for (int column = west; column <= east; ++column)
                takeShapes(SelectTile(tileNumber(row, column)), wanted, shapes);
        wanted.erase(id);
    }
    return shapes;
}

} // namespace cartavel

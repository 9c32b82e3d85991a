/*
 * Loads a data folder into memory and answers questions about tiles, node positions and road
 * shapes from it. Initialize has to succeed first: it keeps the decoded nodes and the raw tile
 * file, and the tile bytes alone decide whether the map counts as open. The lookups then read
 * tiles from those bytes, while street nodes and street links are answered by the street data.
 * National road shapes are found through their end nodes, which tell which tiles to search.
 */
#include "cartavel/mapdata/tiles/map_data.h"

#include "cartavel/mapdata/codec/bytes.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/streets/street_link.h"

#include <QFileInfo>

#include <set>

namespace cartavel {
namespace {

/// Moves the roads that a tile holds from `wanted` into `shapes`.
void takeShapes(const Tile& tile, std::set<int>& wanted, RoadShapeSet& shapes) {
    // Erasing from the set also settles duplicates: a road held by several tiles keeps the shape
    // met first, and reading stops once nothing is wanted.
    RoadShapeRecord piece;
    for (TileLayer layer : tile.roadLayers())
        while (!wanted.empty() && layer.next(piece))
            if (wanted.erase(piece.roadId))
                shapes[RoadKey::national(piece.roadId)] = {float(polylineLength(piece.points)), piece.points};
}

QString disagreesWithItsLength(const QString& fileName) {
    return fileName + " is damaged: its length disagrees with what it holds";
}

/// Why the folder has no usable file `stem` of the data type: it is missing, unreadable, or of another type.
QString whyNoFileOfType(const QString& folder, const QString& stem, int dataType) {
    const QString name = fileOfType(stem, dataType);
    if (!QFileInfo::exists(dataFilePath(folder, name)))
        return name + " is missing";
    const std::optional<QByteArray> content = readDataFile(folder, name);
    if (!content)
        return name + " cannot be read";
    ByteReader in(*content);
    const qint32 type = in.i32();
    if (!in.ok())
        return name + " is too short to hold its data type";
    // Reached by elimination: the file exists and has a type, yet readFileOfType returned nothing
    // for it.
    return QString("%1 is of data type %2, where the places are of type %3").arg(name).arg(type).arg(dataType);
}

} // namespace

bool CMapData::Initialize(const QString& folder) {
    dataFolder_ = folder;
    streets.LoadStreetData();
    // The streets are loaded on every call, but an open map keeps its nodes and tiles and goes no
    // further.
    if (IsOpen())
        return true;
    exits.Load(folder);
    // Damaged exits do not end the loading here. A node failure replaces this message and a tile
    // failure does not; while it stands, the tiles are dropped at the end.
    problem_ = exits.wasDamaged() ? disagreesWithItsLength(CExitsFile::fileName) : QString();
    const int dataType = data_.MapDataType;
    const auto nodeFile = readFileOfType(folder, "dataw6", dataType);
    auto nodes = nodeFile ? decodeNodeFile(bytesOf(*nodeFile), dataType) : std::nullopt;
    if (!nodes) {
        problem_ = nodeFile ? disagreesWithItsLength(fileOfType("dataw6", dataType))
                            : whyNoFileOfType(folder, "dataw6", dataType);
        return false;
    }
    nodes_ = std::move(*nodes);
    const auto tiles = readFileOfType(folder, "dataw4", dataType);
    if (tiles && tilesAreWhole(bytesOf(*tiles), dataType))
        tileFile_ = *tiles;
    else if (problem_.isEmpty())
        problem_ = tiles ? disagreesWithItsLength(fileOfType("dataw4", dataType))
                         : whyNoFileOfType(folder, "dataw4", dataType);
    // A refused folder is read again, and refused again, when the engine is started once more.
    if (!problem_.isEmpty())
        tileFile_.clear();
    return IsOpen();
}

Tile CMapData::SelectTile(int number) const {
    return readTile(bytesOf(tileFile_), data_.MapDataType, number);
}

MapPoint CMapData::GetNodeXY(int nodeId) const {
    // Entry 0 is a placeholder that decodeNodeFile puts in, so real ids begin at 1.
    return nodeId >= 1 && nodeId < nodeCount() ? nodes_[nodeId] : MapPoint();
}

MapPoint CMapData::nodePosition(NodeKey node) const {
    if (!node.isStreet())
        return GetNodeXY(node.id);
    // Link 7 has the nodes 14 and 15: halving either gives 7, and the odd one is the last point.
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
    // A negative room gives no points, and a room of 3 keeps the first three.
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
        // Either end may be the northern or the western one, so each axis is sorted by itself.
        // Ends in rows 12 and 10 and columns 5 and 7 give the nine tiles of rows 10 to 12, columns
        // 5 to 7.
        const auto [north, south] = std::minmax({TileRowOfY(low.y), TileRowOfY(high.y)});
        const auto [west, east] = std::minmax({TileColumnOfX(low.x), TileColumnOfX(high.x)});
        for (int row = north; row <= south; ++row)
            for (int column = west; column <= east; ++column)
                takeShapes(SelectTile(tileNumber(row, column)), wanted, shapes);
        // Given up if still not found. Otherwise a road that none of these tiles holds would stay
        // in the set and the loop would not end.
        wanted.erase(id);
    }
    return shapes;
}

} // namespace cartavel

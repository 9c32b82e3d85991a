#pragma once

#include "cartavel/mapdata/places/location_record.h"
#include "cartavel/mapdata/streets/exits_file.h"
#include "cartavel/mapdata/streets/geocode_result.h"
#include "cartavel/mapdata/streets/street_data.h"
#include "cartavel/mapdata/tiles/tile_file.h"
#include "cartavel/mapdata/tiles/tile_grid.h"

namespace cartavel {

struct MapDataSet;

/// Region filters of the nearest-road search, beside the `JurisdictionRegion` values themselves.
inline constexpr int anyRegion = -1;
inline constexpr int anyRegionButMexico = -2;

struct NearestRoad {
    /// A road is within reach when it is nearer than this.
    static constexpr int reachMetres = 32'000;

    /// Named "LatLon Generated", at the point asked for. It holds the nearest road even when that is out of reach.
    LocationRecord location;
    bool withinReach = false;
};

struct RoadShape {
    /// Plane metres.
    float length = 0;
    std::vector<MapPoint> points;
};

using RoadShapeSet = std::map<RoadKey, RoadShape>;

/// The drawn map: its tiles, the positions of the road nodes, the roads' shapes, and the streets and exits.
class CMapData {
public:
    explicit CMapData(const MapDataSet& data) : streets(data), data_(data) {}

    StreetData streets;
    CExitsFile exits;
    /// The answers to the address that any control looked for last.
    std::vector<GeocodeResult> geocodeResults;

    /// Reads the nodes, the tiles, and any streets and exits, once; the locations must be loaded first. Fails when the
    /// node or tile file is missing, of another data type, or damaged, or the exit file is damaged; every tile is then
    /// empty.
    bool Initialize(const QString& folder);
    bool IsOpen() const { return !tileFile_.isEmpty(); }
    /// Why the last `Initialize` failed, naming the file and what is wrong with it; empty when it did not.
    const QString& problem() const { return problem_; }
    /// The folder of the last `Initialize`.
    const QString& dataFolder() const { return dataFolder_; }

    /// Valid for as long as the data set lives.
    Tile SelectTile(int number) const;
    /// (0, 0) for an id outside 1 to `nodeCount` - 1.
    MapPoint GetNodeXY(int nodeId) const;
    /// Of any node. A street node is an end of a link: twice the link's number, and one more for its last point.
    MapPoint nodePosition(NodeKey node) const;
    static NodeKey streetNode(RoadKey link, bool last) { return {link.cell, 2 * link.id + last}; }
    int nodeCount() const { return int(nodes_.size()); }

    /// Looks in the point's tile and, where they could hold a nearer road, in the three beside its nearest corner.
    NearestRoad FindNearestRoad(MapPoint point, int regionFilter = anyRegion) const;
    /// From the road's low node to its high node, `room` points at most; none when the road is not found.
    std::vector<MapPoint> GetRoadShape(RoadKey road, int room = INT32_MAX) const;
    /// The shapes of those of the roads that can be found; much cheaper than asking for them one by one.
    RoadShapeSet GetRoadShapes(std::span<const RoadKey> roads) const;

private:
    const MapDataSet& data_;
    QString dataFolder_;
    QByteArray tileFile_;
    QString problem_;
    std::vector<MapPoint> nodes_;
};

} // namespace cartavel

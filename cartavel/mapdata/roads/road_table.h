#pragma once

#include "cartavel/mapdata/long_search.h"
#include "cartavel/mapdata/roads/road_record.h"

#include <vector>

namespace cartavel {

struct MapDataSet;

/// Whether a road's `Type` is the class that the user gave it, if any, or always the one in the file.
enum class RoadClassSource { Custom, Stored };

struct RoadEndNodes {
    int low = 0;
    int high = 0;
};

/// The national roads by id, from 1, and the names of their nodes.
class CRoadTable {
public:
    /// The class that the user gave a road, or 0.
    using CustomClassLookup = std::function<int(int roadId)>;

    explicit CRoadTable(const MapDataSet& data) : data_(data) {}

    /// True at once when it is open already; the locations must be loaded first.
    bool Open(const QString& folder);
    bool IsOpen() const { return !file_.isEmpty(); }
    int recordCount() const { return recordCount_; }
    /// Road ids run from 1 to one less than this.
    int roadIdBound() const { return roadIdBound_; }
    /// The router holds the custom classes; it says so here, and takes it back with an empty function.
    void setCustomClassLookup(CustomClassLookup lookup) { customClass_ = std::move(lookup); }

    /// Nothing for a street key or an id outside 0 to `recordCount`. Id 0 gives the empty record.
    std::optional<RoadRecord> GetNationalRoad(RoadKey key, RoadClassSource source = RoadClassSource::Custom) const;
    /// The road of any key, in whichever network it lies.
    std::optional<RoadRecord> GetRoad(RoadKey key, RoadClassSource source = RoadClassSource::Custom) const;
    /// Straight from the road file; nothing for id 0 or a damaged record.
    std::optional<RoadRecord> ReadRoad(RoadKey key) const;
    /// For labels: only the first name and `StateNo` can be relied on.
    std::optional<RoadRecord> GetRoadNameAndState(RoadKey key) const;
    std::optional<RoadEndNodes> GetRoadEndNodes(RoadKey key) const;
    /// 0 to 3 for a hazardous-material class 1 to 10; 0 for anything unknown.
    int GetHazmatCode(int roadId, int hazmatClass) const;

    std::optional<NodeName> GetNodeName(NodeKey node) const;
    /// The same with the name as it is stored: 21 characters, blanks included.
    std::optional<NodeName> GetNodeNameText(NodeKey node) const;

    /// The midpoints between the roads' end nodes, by road id; computed on the first call.
    const std::vector<MapPoint>& ComputeRoadCenters(const ProgressSink& progress = {});
    /// The ids of the roads whose centre an object holds, object by object.
    std::vector<int> FindRoadsInUserDrawnObjects(std::span<const DrawnObjectTest> objects,
                                                 const ProgressSink& progress = {});

private:
    bool readHeaders(const QString& folder);
    bool readHazmat(const QString& folder);
    void openCache(const QString& folder);
    ByteReader recordOf(RoadKey key) const;
    std::optional<NodeName> readNodeName(NodeKey node, int nameBytes) const;

    const MapDataSet& data_;
    QByteArray file_;
    QByteArray cache_;
    /// The records of the node names alone.
    QByteArray nodeNames_;
    int recordCount_ = 0;
    int roadIdBound_ = 0;
    std::vector<std::uint32_t> hazmat_;
    std::vector<MapPoint> centres_;
    CustomClassLookup customClass_;
};

} // namespace cartavel

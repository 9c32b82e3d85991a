#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QString>

#include <array>
#include <optional>

namespace cartavel {

/// The classes by which roads are stored and routed. Files may hold 0 and 9 too.
enum RoutingClass {
    TollClass = 1,
    LimitedAccessClass,
    MultiLaneClass,
    PrimaryClass,
    SecondaryClass,
    LocalClass,
    FerryClass,
    TruckRestrictedClass
};

/// A road between two nodes. The fields are named as the automation interface names them.
struct RoadRecord {
    /// Up to 15 characters each.
    std::array<QString, 3> Name;
    int StateNo = 0;
    /// Tenths of a mile.
    int Length = 0;
    /// As stored: 0 none, else 1 north, 2 east, 3 south, 4 west.
    int Direction = 0;
    NodeKey LoNode;
    NodeKey HiNode;
    /// A `RoutingClass`.
    int Type = 0;
    /// Nonzero on the national truck network.
    int IsSTAA = 0;
    int BegExitNo = 0;
    char BegExitLetter = 0;
    int EndExitNo = 0;
    char EndExitLetter = 0;
    /// 0 both ways, 1 only from `LoNode` to `HiNode`, 2 only the other way. Only data type 3 has one-way roads.
    int OneWay = 0;
    RoadKey ID;
    /// Two bits for each of the ten hazardous-material classes.
    std::uint32_t HazmatCodes = 0;

    bool operator==(const RoadRecord&) const = default;
};

/// The size of a record of the road file.
int roadRecordBytes(int dataType);
/// A record of the road file, which holds neither `ID` nor `HazmatCodes`. The reader says whether it was whole.
RoadRecord readRoadRecord(ByteReader& in, int dataType);
/// `dataw5.bin` of data type 2. Road k of the list, from 1, has the id k.
QByteArray encodeRoadFile(std::span<const RoadRecord> roads);

/// A record of the cache file `dataw5.che`, which holds every field.
inline constexpr int cachedRoadBytes = 95;
RoadRecord readCachedRoad(ByteReader& in);
void writeCachedRoad(ByteWriter& out, const RoadRecord& road);

inline constexpr int nodeNameBytes = 14;

struct NodeName {
    /// Up to 21 characters (24 in data type 0).
    QString name;
    /// Decides how the driving directions word the junction.
    int kind = 0;
    /// From the node file; the name file does not hold it.
    MapPoint position;
    /// Of data type 0 only.
    int attribute = 0;
};

/// `dataw8.bin` of data type 2. Node k of the list, from 1, has the id k.
QByteArray encodeNodeNameFile(std::span<const NodeName> nodes);
/// `dataw26.bin`: the `HazmatCodes` of the roads, in the order of their ids.
QByteArray encodeHazmatFile(std::span<const RoadRecord> roads);

} // namespace cartavel

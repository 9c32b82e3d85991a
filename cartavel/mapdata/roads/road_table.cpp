/*
 * Opens the national road file with its node names and optional hazmat codes, and answers lookups
 * by road or node id from bytes held in memory. Open checks the headers, then the hazmat list, and
 * only then turns to the cache, because a rebuilt cache is filled through ReadRoad, which needs
 * both. GetNationalRoad prefers the cache, while ReadRoad and GetRoadEndNodes decode the road file
 * itself. Road centres are worked out on first demand and kept for the search in drawn objects.
 */
#include "cartavel/mapdata/roads/road_table.h"

#include "cartavel/mapdata/codec/packed_name.h"
#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/streets/address_text.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace cartavel {
namespace {

constexpr int typeBytes = 4;
constexpr int headerBytes = 8;
constexpr int cacheHeaderBytes = 4;
constexpr int legacyNodeNameBytes = 16;
constexpr int firstDataTypeWithHazmat = 2;
constexpr int hazmatClassCount = 10;
constexpr int hazmatCodeBits = 2;

/// A kind and a name; data type 0 adds an attribute.
int nodeRecordBytes(int dataType) {
    return dataType == legacyDataType ? 1 + legacyNodeNameBytes + 1 : 1 + nodeNameBytes;
}

MapPoint midpoint(MapPoint a, MapPoint b) {
    // The sum is taken in 64 bits, since two coordinates of 1500000000 add up to more than an int
    // holds.
    return {int((qint64(a.x) + b.x) / 2), int((qint64(a.y) + b.y) / 2)};
}

} // namespace

bool CRoadTable::Open(const QString& folder) {
    if (IsOpen())
        return true;
    file_ = readFileOfType(folder, "dataw5", data_.MapDataType).value_or(QByteArray());
    if (!readHeaders(folder) || !readHazmat(folder)) {
        // IsOpen looks at file_ alone, so a failed check must empty it; the names, codes and
        // counts go with it.
        file_.clear();
        nodeNames_.clear();
        hazmat_.clear();
        recordCount_ = roadIdBound_ = 0;
        return false;
    }
    openCache(folder);
    return true;
}

bool CRoadTable::readHeaders(const QString& folder) {
    const int dataType = data_.MapDataType;
    const int recordBytes = roadRecordBytes(dataType);
    recordCount_ = int((file_.size() - headerBytes) / recordBytes);
    // Data type 0 starts with the bound itself; the others put a four-byte type before it.
    ByteReader roads(file_, dataType == legacyDataType ? 0 : typeBytes);
    roadIdBound_ = roads.i32();
    if (roadIdBound_ < 1 || roadIdBound_ > recordCount_ + 1)
        return false;
    if (dataType == legacyDataType) {
        // Here the names follow the roads in the same file. The header takes up the place of a
        // record 0, so a bound of 101 puts the names at 101 * 23 = 2323.
        nodeNames_ = file_.mid(qint64(roadIdBound_) * recordBytes);
        return true;
    }
    if (!roads.expectRest(roadIdBound_ - 1LL, recordBytes))
        return false;
    const QByteArray names = readTypedFile(folder, "dataw8.bin", dataType).value_or(QByteArray());
    ByteReader in(names, typeBytes);
    const qint64 count = in.i32();
    nodeNames_ = names.mid(headerBytes, count * nodeRecordBytes(dataType));
    // Every node of the node file has a name, and no more do.
    const int nodes = data_.map.nodeCount();
    // nodeCount is one more than the last node id, so 500 there asks for 499 names; at 0 there is
    // nothing to compare with.
    return in.expectRest(count, nodeRecordBytes(dataType)) && (nodes == 0 || count == nodes - 1);
}

bool CRoadTable::readHazmat(const QString& folder) {
    // The file is optional: without it hazmat_ stays empty and GetHazmatCode gives 0.
    const auto file = readDataFile(folder, "dataw26.bin");
    if (!file)
        return true;
    ByteReader in(*file, typeBytes);
    const int count = in.i32();
    // A code for every road; a list of another length belongs to other roads.
    if (!in.expectRest(count, sizeof(std::uint32_t)) || count != roadIdBound_ - 1)
        return false;
    // A filler for id 0 lets the road id serve as the index.
    hazmat_.assign(1, 0);
    for (int i = 0; i < count; ++i)
        hazmat_.push_back(in.u32());
    return true;
}

/// A cache is kept only where somebody has put the file. It is current when it bears the road file's time of last
/// change: creation times cannot be set on every system.
void CRoadTable::openCache(const QString& folder) {
    QFile file(dataFilePath(folder, "dataw5.che"));
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
        return;
    const QString roadFile = dataFilePath(folder, data_.MapDataType == legacyDataType ? "dataw5" : "dataw5.bin");
    const QDateTime stamp = QFileInfo(roadFile).lastModified();
    if (file.fileTime(QFileDevice::FileModificationTime) == stamp) {
        cache_ = file.readAll();
        // A matching time is not enough: the count must agree and records 0 to recordCount_ must
        // be there. Two roads need 4 + 3 * 95 = 289 bytes.
        ByteReader in(cache_);
        if (in.i32() == recordCount_ && in.expect(recordCount_ + 1, cachedRoadBytes))
            return;
    }

    ByteWriter out;
    out.i32(recordCount_);
    // Record 0 is written too, so that the id times the record size finds a road. Id 0 and roads
    // that cannot be read are stored as empty records.
    for (int id = 0; id <= recordCount_; ++id)
        writeCachedRoad(out, ReadRoad(RoadKey::national(id)).value_or(RoadRecord()));
    cache_ = out.data();
    // The time is set last and only after a complete write, so a cache cut short does not pass for
    // current at the next opening. The copy in memory serves even when writing fails.
    if (file.seek(0) && file.write(cache_) == cache_.size() && file.flush() && file.resize(cache_.size()))
        file.setFileTime(stamp, QFileDevice::FileModificationTime);
}

ByteReader CRoadTable::recordOf(RoadKey key) const {
    const int recordBytes = roadRecordBytes(data_.MapDataType);
    // With data type 2, road 3 lies at 8 + 2 * 48 = 104; with data type 0, road 1 lies at 23.
    const int firstRecord = data_.MapDataType == legacyDataType ? recordBytes : headerBytes;
    ByteReader in(file_, firstRecord + (qint64(key.id) - 1) * recordBytes);
    // An id below 1 would land in the header or before it, so the reader is made to fail and
    // ReadRoad gives nothing.
    if (key.isStreet() || key.id < 1)
        in.fail();
    return in;
}

std::optional<RoadRecord> CRoadTable::ReadRoad(RoadKey key) const {
    ByteReader in = recordOf(key);
    RoadRecord road = readRoadRecord(in, data_.MapDataType);
    if (!in.ok())
        return {};
    road.ID = RoadKey::national(key.id);
    if (data_.MapDataType >= firstDataTypeWithHazmat && key.id < std::ssize(hazmat_))
        road.HazmatCodes = hazmat_[key.id];
    return road;
}

std::optional<RoadRecord> CRoadTable::GetNationalRoad(RoadKey key, RoadClassSource source) const {
    if (!IsOpen() || key.isStreet() || key.id < 0 || key.id > recordCount_)
        return {};
    // When there is no cache, or its record is damaged, the road file is decoded instead. If that
    // fails too, the caller gets an empty record, not nothing.
    ByteReader cached(cache_, cacheHeaderBytes + qint64(key.id) * cachedRoadBytes);
    RoadRecord road = cached.ok() ? readCachedRoad(cached) : RoadRecord();
    if (!cached.ok())
        road = ReadRoad(key).value_or(RoadRecord());
    // A custom class of 0 means none, and Type then keeps the stored class.
    if (const int custom = source == RoadClassSource::Custom && customClass_ ? customClass_(key.id) : 0)
        road.Type = custom;
    return road;
}

std::optional<RoadRecord> CRoadTable::GetRoad(RoadKey key, RoadClassSource source) const {
    // The source counts for national roads only; it is not handed on for a street.
    return key.isStreet() ? GetStreetRoadRecord(data_, key) : GetNationalRoad(key, source);
}

std::optional<RoadRecord> CRoadTable::GetRoadNameAndState(RoadKey key) const {
    return GetNationalRoad(key, RoadClassSource::Stored);
}

std::optional<RoadEndNodes> CRoadTable::GetRoadEndNodes(RoadKey key) const {
    const auto road = ReadRoad(key);
    return road ? std::optional(RoadEndNodes{road->LoNode.id, road->HiNode.id}) : std::nullopt;
}

int CRoadTable::GetHazmatCode(int roadId, int hazmatClass) const {
    if (roadId < 0 || roadId >= std::ssize(hazmat_) || hazmatClass < 1 || hazmatClass > hazmatClassCount)
        return 0;
    // Class 1 has the lowest two bits. For the codes 36, binary 100100, class 1 gives 0, class 2
    // gives 1 and class 3 gives 2.
    return int(hazmat_[roadId] >> (hazmatCodeBits * (hazmatClass - 1))) & ((1 << hazmatCodeBits) - 1);
}

std::optional<NodeName> CRoadTable::readNodeName(NodeKey node, int nameBytes) const {
    const int recordBytes = nodeRecordBytes(data_.MapDataType);
    ByteReader in(nodeNames_, (qint64(node.id) - 1) * recordBytes);
    const Bytes record = in.bytes(recordBytes);
    // The reader is asked first, so that a record cut short is not sliced.
    const auto name = in.ok() && !node.isStreet() ? DecodePackedName(record.subspan(1, nameBytes)) : std::nullopt;
    if (!name)
        return {};
    return NodeName{*name, record.front(), data_.map.GetNodeXY(node.id),
                    data_.MapDataType == legacyDataType ? record.back() : 0};
}

std::optional<NodeName> CRoadTable::GetNodeName(NodeKey node) const {
    auto named = readNodeName(node, data_.MapDataType == legacyDataType ? legacyNodeNameBytes : nodeNameBytes);
    if (named)
        named->name = named->name.trimmed();
    return named;
}

std::optional<NodeName> CRoadTable::GetNodeNameText(NodeKey node) const {
    // In data type 0 this takes 14 of the 16 name bytes, so the text has 21 characters there too.
    return readNodeName(node, nodeNameBytes);
}

const std::vector<MapPoint>& CRoadTable::ComputeRoadCenters(const ProgressSink& progress) {
    if (!centres_.empty() || !IsOpen())
        return centres_;
    const ProgressReport report(progress, roadIdBound_, "Calculating Road Centers");
    // The points are gathered apart and moved in at the end, so centres_ is either empty or
    // complete. Entry 0 and roads that cannot be read keep the default point.
    std::vector<MapPoint> centres(roadIdBound_);
    for (int id = 1; id < roadIdBound_; ++id) {
        if (report.isDue(id + 1))
            report.step(id + 1, roadIdBound_,
                        QString("Calculating Road Centers %1 of %2").arg(id + 1).arg(roadIdBound_));
        if (const auto ends = GetRoadEndNodes(RoadKey::national(id)))
            centres[id] = midpoint(data_.map.GetNodeXY(ends->low), data_.map.GetNodeXY(ends->high));
    }
    centres_ = std::move(centres);
    report.finish("Done Calculating Road Centers");
    return centres_;
}

std::vector<int> CRoadTable::FindRoadsInUserDrawnObjects(std::span<const DrawnObjectTest> objects,
                                                         const ProgressSink& progress) {
    if (!IsOpen())
        return {};
    ComputeRoadCenters(progress);
    const int objectCount = int(objects.size());
    std::vector<int> ids;
    const ProgressReport report(progress, roadIdBound_, "Finding Roads in User-Drawn Objects");
    // A road whose centre lies in two objects is listed twice.
    for (int object = 0; object < objectCount; ++object) {
        for (int id = 0; id < roadIdBound_; ++id) {
            // Progress runs on across the objects: with a bound of 100 and two objects, id 49 of
            // the second is step 150 of 200.
            if (report.isDue(id + 1))
                report.step(object * roadIdBound_ + id + 1, roadIdBound_ * objectCount,
                            QString("Checking RoadID %1 of %2, User Draw Object: %3")
                                .arg(id + 1)
                                .arg(roadIdBound_)
                                .arg(object));
            if (objects[object](centres_[id], 0))
                ids.push_back(id);
        }
    }
    report.finish("Done Finding Roads");
    return ids;
}

} // namespace cartavel

/*
 * Reads and writes the point features and areas of street cells, and fetches blocks of bytes by
 * key through an index. Coordinates are stored as origin less point, and a line goes on from its
 * first point in small steps, so the decoder needs the same origin as the encoder. Fields carry no
 * tags: each pair of Decode and encode must keep the same order and the same integer encodings.
 */
#include "cartavel/mapdata/tiles/street_records.h"

#include "cartavel/mapdata/codec/compact_integers.h"
#include "cartavel/mapdata/codec/sorted_table.h"
#include "cartavel/mapdata/codec/text.h"

namespace cartavel {
namespace {

constexpr int streetModeWithAreas = 2;
constexpr int kindWithExtents = 5;
constexpr int smallestStepBytes = 2;
constexpr int indexEntryBytes = 16;

MapPoint readOffsets(ByteReader& in, MapPoint origin, std::int32_t (&read)(ByteReader&)) {
    // Braces guarantee that x is read before y, as the bytes lie; function arguments would not.
    // Widening before the negation keeps the smallest 32-bit value from overflowing. With an
    // origin of 5000, a stored 120 gives 4880.
    return {stepped(origin.x, -qint64(read(in))), stepped(origin.y, -qint64(read(in)))};
}

} // namespace

MapPoint readOffsetPoint(ByteReader& in, MapPoint origin) {
    return readOffsets(in, origin, ReadShortOrLong);
}

void writeOffsetPoint(ByteWriter& out, MapPoint origin, MapPoint point) {
    writeShortOrLong(out, origin.x - point.x);
    writeShortOrLong(out, origin.y - point.y);
}

void readSteps(ByteReader& in, MapPoint first, qint64 pointCount, std::vector<MapPoint>& points) {
    // The count includes the first point, which the caller has already read. Four points therefore
    // need three steps of at least two bytes, one for each coordinate, and this is checked before
    // a damaged count can cause a huge allocation.
    points.assign(pointCount > 0 && in.expect(pointCount - 1, smallestStepBytes) ? pointCount : 0, first);
    for (std::size_t i = 1; i < points.size(); ++i)
        points[i] = {stepped(points[i - 1].x, ReadVarDelta(in)), stepped(points[i - 1].y, ReadVarDelta(in))};
}

void writeSteps(ByteWriter& out, Polyline points) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        writeVarDelta(out, points[i].x - points[i - 1].x);
        writeVarDelta(out, points[i].y - points[i - 1].y);
    }
}

std::optional<QByteArray> readFilePart(QFile& file, qint64 position, qint64 length) {
    if (!file.isOpen() || position < 0 || position + length > file.size() || !file.seek(position))
        return {};
    const QByteArray part = file.read(length);
    return part.size() == length ? std::optional(part) : std::nullopt;
}

bool PointFeatureRecord::Decode(ByteReader& in, MapPoint origin) {
    kind = in.u8();
    featureId = in.i32();
    // These offsets are in the variable-length form of the steps, not in the short-or-long form
    // that areas use.
    position = readOffsets(in, origin, ReadVarDelta);
    return in.ok();
}

void PointFeatureRecord::encode(ByteWriter& out, MapPoint origin) const {
    out.u8(kind).i32(featureId);
    writeVarDelta(out, origin.x - position.x);
    writeVarDelta(out, origin.y - position.y);
}

bool StreetAreaRecord::Decode(ByteReader& in, MapPoint origin, int streetMode) {
    if (streetMode != streetModeWithAreas)
        return false;
    kind = in.u8();
    areaClass = in.u8();
    // The value is not kept, but it has to be read to reach the fields behind it; encode writes 0
    // in its place.
    ReadVarInt(in);
    extentA = kind == kindWithExtents ? in.i16() : 0;
    extentB = kind == kindWithExtents ? in.i16() : 0;
    name = ToWideText(in.bytes(in.u8()));
    attribute = in.u8();
    labelPoint = readOffsetPoint(in, origin);

    const MapPoint first = readOffsetPoint(in, origin);
    readSteps(in, first, ReadVarInt(in), points);
    return in.ok();
}

void StreetAreaRecord::encode(ByteWriter& out, MapPoint origin) const {
    out.u8(kind).u8(areaClass);
    writeVarInt(out, 0);
    if (kind == kindWithExtents)
        out.i16(extentA).i16(extentB);
    out.u8(name.size()).bytes(toNarrowField(name, int(name.size()))).u8(attribute);
    writeOffsetPoint(out, origin, labelPoint);
    // Decode reads a first point before it knows the count, so one is written even for an area
    // without points.
    writeOffsetPoint(out, origin, points.empty() ? labelPoint : points.front());
    writeVarInt(out, int(points.size()));
    writeSteps(out, points);
}

void CIndexedDataFile::Open(const QString& indexPath, const QString& dataPath) {
    // QFile must not be given another name while it is open.
    data_.close();
    data_.setFileName(dataPath);
    data_.open(QIODevice::ReadOnly);
    if (QFile index(indexPath); index.open(QIODevice::ReadOnly))
        index_ = index.readAll();
}

std::optional<QByteArray> CIndexedDataFile::ReadBlock(int key) const {
    const auto entryAt = [&](int entry) { return ByteReader(index_, qint64(entry) * indexEntryBytes); };
    const auto order = [&](int entry) { return orderInRange(entryAt(entry).i32(), key, key); };
    // Entries are sorted by key. For an absent key the search ends at the next larger one or past
    // the last entry, hence the checks of both `ok` and the key below.
    ByteReader entry = entryAt(firstNotBefore(0, int(index_.size() / indexEntryBytes), order));
    const int foundKey = entry.i32();
    entry.skip(sizeof(std::int32_t));
    // Positions count from 1, so a stored 1 means byte 0; a stored 0 becomes -1, which
    // readFilePart refuses.
    const qint64 position = qint64(entry.i32()) - 1;
    const qint64 length = entry.u32();
    return entry.ok() && foundKey == key ? readFilePart(data_, position, length) : std::nullopt;
}

} // namespace cartavel

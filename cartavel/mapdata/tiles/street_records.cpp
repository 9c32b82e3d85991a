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

/// Offsets are stored as the origin less the point.
MapPoint readOffsetPoint(ByteReader& in, MapPoint origin, std::int32_t (&read)(ByteReader&)) {
    return {stepped(origin.x, -qint64(read(in))), stepped(origin.y, -qint64(read(in)))};
}

} // namespace

bool PointFeatureRecord::Decode(ByteReader& in, MapPoint origin) {
    kind = in.u8();
    featureId = in.i32();
    position = readOffsetPoint(in, origin, ReadVarDelta);
    return in.ok();
}

bool StreetAreaRecord::Decode(ByteReader& in, MapPoint origin, int streetMode) {
    if (streetMode != streetModeWithAreas)
        return false;
    kind = in.u8();
    areaClass = in.u8();
    ReadVarInt(in);
    extentA = kind == kindWithExtents ? in.i16() : 0;
    extentB = kind == kindWithExtents ? in.i16() : 0;
    name = ToWideText(in.bytes(in.u8()));
    attribute = in.u8();
    labelPoint = readOffsetPoint(in, origin, ReadShortOrLong);

    const MapPoint first = readOffsetPoint(in, origin, ReadShortOrLong);
    const int count = ReadVarInt(in);
    points.assign(count > 0 && in.expect(count - 1, smallestStepBytes) ? count : 0, first);
    for (std::size_t i = 1; i < points.size(); ++i)
        points[i] = {stepped(points[i - 1].x, ReadVarDelta(in)), stepped(points[i - 1].y, ReadVarDelta(in))};
    return in.ok();
}

void CIndexedDataFile::Open(const QString& indexPath, const QString& dataPath) {
    data_.close();
    data_.setFileName(dataPath);
    data_.open(QIODevice::ReadOnly);
    if (QFile index(indexPath); index.open(QIODevice::ReadOnly))
        index_ = index.readAll();
}

std::optional<QByteArray> CIndexedDataFile::ReadBlock(int key) const {
    const auto entryAt = [&](int entry) { return ByteReader(index_, qint64(entry) * indexEntryBytes); };
    const auto order = [&](int entry) { return orderInRange(entryAt(entry).i32(), key, key); };
    ByteReader entry = entryAt(firstNotBefore(0, int(index_.size() / indexEntryBytes), order));
    const int foundKey = entry.i32();
    entry.skip(sizeof(std::int32_t));
    const qint64 position = qint64(entry.i32()) - 1;
    const qint64 length = entry.u32();
    if (!entry.ok() || foundKey != key || !data_.isOpen() || position < 0 || position + length > data_.size() ||
        !data_.seek(position))
        return {};
    const QByteArray block = data_.read(length);
    return block.size() == length ? std::optional(block) : std::nullopt;
}

} // namespace cartavel

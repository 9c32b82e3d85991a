/*
 * Reads and writes the records of a tile's layers. Each `Decode` branches on the data type: the
 * legacy one stores every point in full, the others store a first point and then the steps from
 * it. The helpers read on without looking at the reader's state, which `Decode` asks for once, at
 * its end, so fields of a record that gave false mean nothing. The encoders produce the stepped
 * form alone and must write fields in the order in which the non-legacy branches read them.
 */
#include "cartavel/mapdata/tiles/tile_records.h"

#include "cartavel/mapdata/codec/compact_integers.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/packed_name.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/roads/road_record.h"

#include <stdexcept>

namespace cartavel {
namespace {

/// The one data type whose roads may have more than 255 points.
constexpr int longRoadsDataType = 3;
/// A legacy point, and the shortest step from one point to the next.
constexpr int smallestPointBytes = 4;
// The two limits cut what is decoded; the encoders do not apply them.
constexpr int longestLabel = 49;
constexpr int longestCityName = 47;

/// Some bits of a byte that holds several values.
struct BitField {
    int shift;
    int width;

    // With the byte 0x25, `classBits` gives 5 and `levelBits` gives 2.
    int of(int byte) const { return (byte >> shift) & ((1 << width) - 1); }
    // Throws instead of letting an excess spill into the neighbouring bits: a level of 4 needs a
    // third bit, which `levelBits` does not have.
    int holding(int value) const {
        if (value < 0 || value >= 1 << width)
            throw std::out_of_range("a value does not fit its bits of a tile record");
        return value << shift;
    }
};

constexpr BitField classBits{0, 4};
constexpr BitField levelBits{4, 2};
constexpr BitField hasNameBit{7, 1};
// Shares its byte with `hasNameBit`, so a packed road name has at most 127 bytes.
constexpr BitField nameSizeBits{0, 7};
constexpr BitField shieldKindBits{0, 3};
constexpr BitField shieldStyleBits{3, 4};
constexpr BitField areaKindBits{0, 4};
// One legacy byte holds both the kind and the name size: 0x65 is kind 3 with a name of 5 bytes.
constexpr BitField legacyCityKindBits{5, 3};
constexpr BitField legacyNameSizeBits{0, 5};

enum class PointCount { Byte, VarInt };

void readLegacyPoints(ByteReader& in, int count, std::vector<MapPoint>& points) {
    // The count is put to the reader, at four bytes a point, before the list grows. A count of 0
    // or less, or one that the reader refuses, leaves the list empty.
    points.resize(count > 0 && in.expect(count, smallestPointBytes) ? count : 0);
    for (MapPoint& point : points)
        point = readLegacyPoint(in);
}

/// The first point, the count, and then the steps to each further point.
void readPointsByDeltas(ByteReader& in, PointCount form, std::vector<MapPoint>& points) {
    MapPoint point = in.point();
    const int count = form == PointCount::Byte ? in.u8() : ReadVarInt(in);
    // The first point has been read by now, so only count - 1 steps are still to come. A step
    // takes at least two shorts.
    points.resize(count > 0 && in.expect(count - 1, smallestPointBytes) ? count : 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Braces evaluate from left to right, so the step in x is read before the one in y, as
        // they are stored.
        if (i > 0)
            point = {stepped(point.x, ReadShortOrInt(in)), stepped(point.y, ReadShortOrInt(in))};
        points[i] = point;
    }
}

// An empty list still writes a point, because the reader takes one before it looks at the count.
void writePointsByDeltas(ByteWriter& out, PointCount form, Polyline points) {
    out.point(points.empty() ? MapPoint() : points.front());
    if (form == PointCount::Byte)
        out.u8(std::ssize(points));
    else
        writeVarInt(out, int(points.size()));
    for (std::size_t i = 1; i < points.size(); ++i) {
        writeShortOrInt(out, points[i].x - points[i - 1].x);
        writeShortOrInt(out, points[i].y - points[i - 1].y);
    }
}

void readLabel(ByteReader& in, RoadShapeRecord& road) {
    // The byte 0 means neither label nor shield. With the top bit set the rest is a name size, so
    // 0x85 announces 5 packed bytes. Anything else is a shield: 0x0A is kind 2 and style 1, and
    // its number follows.
    const int byte = in.u8();
    if (hasNameBit.of(byte)) {
        road.label = readPackedName(in, nameSizeBits.of(byte)).left(longestLabel);
    } else if (byte != 0) {
        road.shieldKind = shieldKindBits.of(byte);
        road.shieldStyle = shieldStyleBits.of(byte);
        road.shieldNumber = in.i16();
    }
}

void writeLabel(ByteWriter& out, const RoadShapeRecord& road) {
    // A shield wins over a label when a road has both. With kind and style both 0 the shield
    // number is not stored, since that byte would read back as no shield.
    if (const int shield = shieldKindBits.holding(road.shieldKind) | shieldStyleBits.holding(road.shieldStyle)) {
        out.u8(shield).i16(road.shieldNumber);
    } else if (!road.label.isEmpty()) {
        const int size = packedSize(int(road.label.size()));
        out.u8(hasNameBit.holding(1) | nameSizeBits.holding(size)).bytes(encodePackedName(road.label, size));
    } else {
        out.u8(0);
    }
}

/// Gives the size of the name that follows.
int readLegacyCityHead(ByteReader& in, CityRecord& city) {
    const int size = in.u8();
    const int kindAndNameSize = in.u8();
    // A size of 255 has one more byte behind it, which is passed over to reach the id.
    in.skip(size == UINT8_MAX ? 1 : 0);
    city.kind = legacyCityKindBits.of(kindAndNameSize);
    city.sizeClass = size == 2 ? 2 : size == 0 ? 5 : 7;
    city.cityId = in.i32();
    city.position = readLegacyPoint(in);
    return legacyNameSizeBits.of(kindAndNameSize);
}

int readCityHead(ByteReader& in, CityRecord& city) {
    city.kind = in.u8();
    city.sizeClass = in.u8();
    const int nameSize = in.u8();
    city.cityId = in.u24();
    city.position = in.point();
    return nameSize;
}

} // namespace

bool RoadShapeRecord::Decode(ByteReader& in, int dataType) {
    // A walk reuses one record, and the legacy layout has none of these fields, so values of the
    // road before would otherwise remain.
    attribute = shieldKind = shieldStyle = shieldNumber = 0;
    label.clear();
    if (dataType == legacyDataType) {
        roadClass = in.u8();
        level = in.u8();
        roadId = in.u24();
        readLegacyPoints(in, in.u8(), points);
    } else {
        const int classAndLevel = in.u8();
        roadClass = classBits.of(classAndLevel);
        level = levelBits.of(classAndLevel);
        attribute = in.u8();
        readLabel(in, *this);
        roadId = in.u24();
        readPointsByDeltas(in, dataType == longRoadsDataType ? PointCount::VarInt : PointCount::Byte, points);
    }
    // The bits can hold classes up to 15, and a legacy byte more. Class 0 is left as it is.
    if (roadClass > TruckRestrictedClass)
        roadClass = SecondaryClass;
    return in.ok();
}

// The point count is a single byte here, hence `maxEncodedPoints`.
void RoadShapeRecord::encode(ByteWriter& out) const {
    out.u8(classBits.holding(roadClass) | levelBits.holding(level)).u8(attribute);
    writeLabel(out, *this);
    out.u24(roadId);
    writePointsByDeltas(out, PointCount::Byte, points);
}

bool AreaRecord::Decode(ByteReader& in, int dataType) {
    if (dataType == legacyDataType) {
        const int count = in.i16();
        kind = in.i16();
        readLegacyPoints(in, count, points);
    } else {
        kind = areaKindBits.of(in.u8());
        readPointsByDeltas(in, PointCount::VarInt, points);
    }
    return in.ok();
}

void AreaRecord::encode(ByteWriter& out) const {
    out.u8(areaKindBits.holding(kind));
    writePointsByDeltas(out, PointCount::VarInt, points);
}

bool WaterRecord::Decode(ByteReader& in, int dataType) {
    if (dataType == legacyDataType)
        readLegacyPoints(in, in.i16(), points);
    else
        readPointsByDeltas(in, PointCount::VarInt, points);
    return in.ok();
}

void WaterRecord::encode(ByteWriter& out) const {
    writePointsByDeltas(out, PointCount::VarInt, points);
}

bool CityRecord::Decode(ByteReader& in, int dataType) {
    const int nameSize = dataType == legacyDataType ? readLegacyCityHead(in, *this) : readCityHead(in, *this);
    // The cut applies to the decoded text, not to the number of bytes asked for.
    name = MixCase(readPackedName(in, nameSize).left(longestCityName));
    return in.ok();
}

void CityRecord::encode(ByteWriter& out) const {
    // The size stands ahead of the id and position, so it is worked out before the name is packed,
    // and both uses must agree.
    const int nameSize = packedSize(int(name.size()));
    out.u8(kind).u8(sizeClass).u8(nameSize).u24(cityId).point(position).bytes(encodePackedName(name, nameSize));
}

bool PointIdRecord::Decode(ByteReader& in, int dataType) {
    kind = in.u8();
    if (dataType == legacyDataType) {
        // The legacy layout has a byte between kind and id that is not used.
        in.skip(1);
        pointId = in.i32();
        position = readLegacyPoint(in);
    } else {
        pointId = in.u24();
        position = in.point();
    }
    return in.ok();
}

void PointIdRecord::encode(ByteWriter& out) const {
    out.u8(kind).u24(pointId).point(position);
}

} // namespace cartavel

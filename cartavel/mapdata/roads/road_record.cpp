/*
 * Turns road records into bytes and back in two layouts: the road file, whose fields vary with the
 * data type, and the cache, which has one fixed layout and also keeps the id and the hazmat codes.
 * The readers take fields in sequence from a ByteReader and report damage only through its state,
 * so a caller must ask it before using the record. Each writer must keep the field order of its
 * reader. The encoders build whole files, with node names and hazmat codes in files of their own.
 */
#include "cartavel/mapdata/roads/road_record.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/packed_name.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel {
namespace {

// Data type 2 has 30 bytes of names, 4 single bytes, 2 of length, 6 of nodes and 6 of exits, 48 in
// all. Of the 54 bytes of data type 3 only 51 are read, so step through a file by this size and
// not by what a read used up.
constexpr std::array<int, lastDataType + 1> recordBytesByType{23, 42, 48, 54, 48};
constexpr int firstDataTypeWithExits = 2;
/// The data type whose roads are measured in metres and may be one-way.
constexpr int metricDataType = 3;
constexpr int nameBytes = 10;
/// Only the last digit of the stored class is the routing class.
constexpr int classModulus = 10;

constexpr int cachedNameBytes = 16;
constexpr int cachedReservedBytes = 4;

void readExits(ByteReader& in, RoadRecord& road) {
    road.BegExitNo = in.i16();
    road.BegExitLetter = char(in.u8());
    road.EndExitNo = in.i16();
    road.EndExitLetter = char(in.u8());
}

void writeExits(ByteWriter& out, const RoadRecord& road) {
    out.i16(road.BegExitNo).u8(std::uint8_t(road.BegExitLetter));
    out.i16(road.EndExitNo).u8(std::uint8_t(road.EndExitLetter));
}

RoadKey readKey(ByteReader& in) {
    // Braces fix the order of the two reads: the cell first, then the id, as writeKey puts them.
    return {in.i32(), in.i32()};
}

void writeKey(ByteWriter& out, RoadKey key) {
    out.i32(key.cell).i32(key.id);
}

/// Miles are credited to a road's jurisdiction, so a road with an impossible one or a negative length is damaged.
void failIfImpossible(ByteReader& in, const RoadRecord& road) {
    if (road.StateNo > jurisdictionCount || road.Length < 0)
        in.fail();
}

} // namespace

int roadRecordBytes(int dataType) {
    return recordBytesByType.at(dataType);
}

RoadRecord readRoadRecord(ByteReader& in, int dataType) {
    const bool legacy = dataType == legacyDataType;
    RoadRecord road;
    for (QString& name : std::span(road.Name).first(legacy ? 1 : road.Name.size()))
        name = readPackedName(in, nameBytes);
    road.StateNo = in.u8();
    in.skip(legacy ? 1 : 0);
    // A stored 14 gives class 4.
    road.Type = in.u8() % classModulus;
    road.Direction = in.u8();
    road.IsSTAA = in.u8();
    // Metres become tenths of a mile and the fraction is cut off: 1000 metres are about 6.2 and
    // give 6.
    road.Length = dataType == metricDataType ? int(in.i32() * tenthsOfMilePerMetre) : in.u16();
    road.LoNode = NodeKey::national(in.u24());
    road.HiNode = NodeKey::national(in.u24());
    if (dataType >= firstDataTypeWithExits)
        readExits(in, road);
    if (dataType == metricDataType)
        road.OneWay = in.u8();
    failIfImpossible(in, road);
    return road;
}

QByteArray encodeRoadFile(std::span<const RoadRecord> roads) {
    ByteWriter out;
    // The header holds one more than the last id, so three roads give 4; CRoadTable::readHeaders
    // takes it as the bound.
    out.i32(writtenDataType).i32(std::ssize(roads) + 1);
    for (const RoadRecord& road : roads) {
        for (const QString& name : road.Name)
            out.bytes(encodePackedName(name, nameBytes));
        out.u8(road.StateNo).u8(road.Type).u8(road.Direction).u8(road.IsSTAA);
        out.u16(road.Length).u24(road.LoNode.id).u24(road.HiNode.id);
        writeExits(out, road);
    }
    return out.data();
}

RoadRecord readCachedRoad(ByteReader& in) {
    RoadRecord road;
    for (QString& name : road.Name)
        name = ToWideText(in.bytes(cachedNameBytes));
    road.StateNo = in.u8();
    road.Length = in.i32();
    road.Direction = in.u8();
    road.LoNode = readKey(in);
    road.HiNode = readKey(in);
    road.Type = in.u8();
    road.IsSTAA = in.u8();
    readExits(in, road);
    road.OneWay = in.u8();
    in.skip(cachedReservedBytes);
    road.ID = readKey(in);
    road.HazmatCodes = in.u32();
    failIfImpossible(in, road);
    return road;
}

void writeCachedRoad(ByteWriter& out, const RoadRecord& road) {
    // Fifteen characters and a closing zero fill the 16 bytes.
    for (const QString& name : road.Name)
        out.bytes(toNarrowField(name, cachedNameBytes - 1)).u8(0);
    out.u8(road.StateNo).i32(road.Length).u8(road.Direction);
    writeKey(out, road.LoNode);
    writeKey(out, road.HiNode);
    out.u8(road.Type).u8(road.IsSTAA);
    writeExits(out, road);
    out.u8(road.OneWay).zeros(cachedReservedBytes);
    writeKey(out, road.ID);
    out.u32(road.HazmatCodes);
}

QByteArray encodeNodeNameFile(std::span<const NodeName> nodes) {
    ByteWriter out;
    out.i32(writtenDataType).i32(std::ssize(nodes));
    for (const NodeName& node : nodes)
        out.u8(node.kind).bytes(encodePackedName(node.name, nodeNameBytes));
    return out.data();
}

QByteArray encodeHazmatFile(std::span<const RoadRecord> roads) {
    ByteWriter out;
    out.i32(writtenDataType).i32(std::ssize(roads));
    for (const RoadRecord& road : roads)
        out.u32(road.HazmatCodes);
    return out.data();
}

} // namespace cartavel

/*
 * Reads and writes the records of a street cell: links, named shapes, and outlines of water or
 * land. A flags byte or a tag comes first and tells which optional parts follow, so reader and
 * writer must agree on both the flags and the order of the fields. A link is decoded as its ends,
 * its name and then its points, and the layout of these parts changes with the mode. Writing
 * covers modes 1 and 2 only.
 */
#include "cartavel/mapdata/streets/street_link.h"

#include "cartavel/mapdata/codec/compact_integers.h"
#include "cartavel/mapdata/roads/road_record.h"
#include "cartavel/mapdata/streets/street_words.h"
#include "cartavel/mapdata/tiles/street_records.h"

namespace cartavel {
namespace {

enum Flag {
    hasPointCount = 0x01,
    hasHouseNumbers = 0x02,
    hasName = 0x04,
    hasPrefix = 0x08,
    hasStreetType = 0x10,
    hasSuffix = 0x20,
    hasAliases = 0x80, // in mode 1
    hasNodes = 0x80,   // in mode 2
};
/// No link has these flags, since they promise the parts of a name without the name.
constexpr int shapeRecordFlags = 0x59;
constexpr int legacyFlagBias = 10;

/// Mode 2 packs the two levels and the one-way code into one word.
constexpr int levelBits = 5;
constexpr int levelMask = (1 << levelBits) - 1;
constexpr int levelBias = 10;
constexpr int oneWayMask = 3;

/// Modes 0 and 1 grade roads in tens: these are the first grades of each class.
constexpr int limitedAccessGrade = 10;
constexpr int primaryGrade = 20;
constexpr int secondaryGrade = 30;
constexpr int localGrade = 40;

/// The tags of shapes with a point count follow those of shapes with two points.
constexpr int shapeKindCount = 4;

int classOf(int stored, StreetMode mode) {
    if (mode == routableStreets)
        return std::clamp<int>(stored, LimitedAccessClass, LocalClass);
    // Grade 25 is primary and 35 secondary; 0 and everything from 40 on is local.
    if (stored == 0 || stored >= localGrade)
        return LocalClass;
    return stored >= secondaryGrade ? SecondaryClass : stored >= primaryGrade ? PrimaryClass : LimitedAccessClass;
}

// Goes back from a class to the first grade of its range, so a road read with grade 25 is written
// with 20.
int gradeOf(int roadClass) {
    if (roadClass <= LimitedAccessClass)
        return limitedAccessGrade;
    return roadClass <= PrimaryClass ? primaryGrade : roadClass == SecondaryClass ? secondaryGrade : localGrade;
}

void readPoints(ByteReader& in, MapPoint origin, bool counted, StreetMode mode, std::vector<MapPoint>& points) {
    // Mode 0 stores the number of steps after the first point, so a stored 4 means 5 points, while
    // the later modes store 5. Without a count there are two points.
    const qint64 count = counted ? qint64(ReadVarInt(in)) + (mode == legacyStreets) : 2;
    if (count < 0)
        in.fail();
    readSteps(in, readOffsetPoint(in, origin), count, points);
}

void writePoints(ByteWriter& out, MapPoint origin, bool counted, Polyline points) {
    if (counted)
        writeVarInt(out, int(points.size()));
    // An offset is written even when there are no points, because the reader takes one whatever
    // the count.
    writeOffsetPoint(out, origin, points.empty() ? origin : points.front());
    writeSteps(out, points);
}

void readEnds(ByteReader& in, int flags, StreetMode mode, RoadLinkRecord& link) {
    if (mode == routableStreets) {
        // From level -1, to level 0 and one-way code 1 are stored as 9 + (10 << 5) + (1 << 10) =
        // 1353.
        const int word = in.u16();
        link.fromLevel = (word & levelMask) - levelBias;
        link.toLevel = (word >> levelBits & levelMask) - levelBias;
        link.oneWay = word >> 2 * levelBits & oneWayMask;
    }
    if (mode == legacyStreets || (mode == routableStreets && flags & hasNodes)) {
        link.fromNode = in.u24();
        link.toNode = in.u24();
    }
    if (mode != legacyStreets)
        link.jurisdiction = in.u8();
}

void readName(ByteReader& in, int flags, StreetMode mode, RoadLinkRecord& link) {
    link.nameId = in.u24();
    link.prefixDirection = flags & hasPrefix ? in.u8() : 0;
    // In modes 0 and 1 both codes for Parkway become one here, so isOfStreet can compare types by
    // number.
    link.streetType = flags & hasStreetType ? principalStreetType(in.u8(), mode) : 0;
    link.suffixDirection = flags & hasSuffix ? in.u8() : 0;
    if (flags & hasHouseNumbers) {
        link.addressFrom = ReadShortOrLong(in);
        // The end of the range is stored as its distance from the start: 100 to 198 as 100 and 98.
        link.addressTo = stepped(link.addressFrom, ReadVarDelta(in));
    }
    link.cityId = in.u24();
    link.zip = in.u24();
    if (mode == plainStreets && flags & hasAliases)
        for (int count = in.u8(); count > 0; --count)
            link.aliases.push_back({in.u24(), in.u8(), in.u8(), in.u8()});
}

int flagsOf(const RoadLinkRecord& link, StreetMode mode) {
    int flags = link.points.size() != 2 ? hasPointCount : 0;
    if (mode == routableStreets && (link.fromNode || link.toNode))
        flags |= hasNodes;
    // Without a name id the address, city, zip and aliases are not written, whatever they hold.
    if (link.nameId == 0)
        return flags;
    return flags | hasName | (link.prefixDirection ? hasPrefix : 0) | (link.streetType ? hasStreetType : 0) |
           (link.suffixDirection ? hasSuffix : 0) | (link.addressFrom || link.addressTo ? hasHouseNumbers : 0) |
           (mode == plainStreets && !link.aliases.empty() ? hasAliases : 0);
}

void writeName(ByteWriter& out, int flags, StreetMode mode, const RoadLinkRecord& link) {
    out.u24(link.nameId);
    // A nonzero code has its flag set by flagsOf, and the order must match that of readName.
    for (const int code : {link.prefixDirection, link.streetType, link.suffixDirection})
        if (code != 0)
            out.u8(code);
    if (flags & hasHouseNumbers) {
        writeShortOrLong(out, link.addressFrom);
        writeVarDelta(out, link.addressTo - link.addressFrom);
    }
    out.u24(link.cityId).u24(link.zip);
    if (mode == plainStreets && flags & hasAliases) {
        // The count has a single byte, so a link can carry at most 255 aliases.
        out.u8(std::ssize(link.aliases));
        for (const StreetAlias& alias : link.aliases)
            out.u24(alias.nameId).u8(alias.extraA).u8(alias.extraB).u8(alias.extraC);
    }
}

} // namespace

bool RoadLinkRecord::DecodeRoadLink(ByteReader& in, MapPoint origin, RoadKey& lastKey, StreetMode mode) {
    *this = {};
    // The cast wraps below zero: in mode 0 a stored 17 gives 7 and a stored 3 gives 249.
    const int flags = std::uint8_t(in.u8() - (mode == legacyStreets ? legacyFlagBias : 0));
    if (flags == shapeRecordFlags) {
        roadClass = shapeClass;
        nameId = in.u24();
    } else {
        roadClass = classOf(in.u8(), mode);
        readEnds(in, flags, mode, *this);
        if (flags & hasName)
            readName(in, flags, mode, *this);
    }
    readPoints(in, origin, flags & hasPointCount, mode, points);
    if (!in.ok())
        return false;
    // The key advances only after a complete record. A caller that starts at id 1 gives the first
    // record firstLinkNumber.
    cell = lastKey.cell;
    linkNumber = ++lastKey.id;
    return true;
}

void RoadLinkRecord::encode(ByteWriter& out, MapPoint origin, StreetMode mode) const {
    const int flags = isShape() ? shapeRecordFlags : flagsOf(*this, mode);
    out.u8(flags);
    if (isShape()) {
        out.u24(nameId);
    } else if (mode == routableStreets) {
        // The levels must lie from -10 to 21, or their bits spill into the neighbouring field.
        out.u8(roadClass).u16((fromLevel + levelBias) | (toLevel + levelBias) << levelBits | oneWay << 2 * levelBits);
        if (flags & hasNodes)
            out.u24(fromNode).u24(toNode);
        out.u8(jurisdiction);
    } else {
        out.u8(gradeOf(roadClass)).u8(jurisdiction);
    }
    if (flags & hasName)
        writeName(out, flags, mode, *this);
    writePoints(out, origin, flags & hasPointCount, points);
}

bool StreetPolygonRecord::Decode(ByteReader& in, MapPoint origin, StreetMode mode) {
    const int tag = in.u8();
    // Tag 1 is water with two points and tag 5 is water with a count. From 8 on no points are read
    // and the record is not drawn.
    const bool hasPoints = tag < 2 * shapeKindCount;
    kind = hasPoints ? tag % shapeKindCount : notDrawn;
    points.clear();
    if (hasPoints)
        readPoints(in, origin, tag >= shapeKindCount, mode, points);
    return in.ok();
}

void StreetPolygonRecord::encode(ByteWriter& out, MapPoint origin) const {
    // The writer uses the tags with a count, even for two points.
    out.u8(kind + shapeKindCount);
    writePoints(out, origin, true, points);
}

} // namespace cartavel

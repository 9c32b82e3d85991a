#pragma once

#include "cartavel/mapdata/streets/street_files.h"

#include <vector>

namespace cartavel {

/// A further name of a link, in street mode 1.
struct StreetAlias {
    int nameId = 0;
    int extraA = 0;
    int extraB = 0;
    int extraC = 0;

    bool operator==(const StreetAlias&) const = default;
};

/// A piece of street. "From" is its first point and "to" its last.
struct RoadLinkRecord {
    /// The `roadClass` of a named line that is no street, such as a railway.
    static constexpr int shapeClass = 100;
    /// The records of a cell are numbered from this on.
    static constexpr int firstLinkNumber = 2;
    enum OneWay { bothWays, forwardOnly, backwardOnly };

    int cell = -1;
    int linkNumber = 0;
    /// 0 in street mode 0.
    int jurisdiction = 0;
    /// Of street mode 2, like the levels.
    int oneWay = bothWays;
    /// A `RoutingClass` from limited access to local, or `shapeClass`.
    int roadClass = 0;
    /// The national nodes at its ends, or 0.
    int fromNode = 0;
    int toNode = 0;
    int prefixDirection = 0;
    int streetType = 0;
    int suffixDirection = 0;
    /// 0 for a link without a name, which then has no address either.
    int nameId = 0;
    int cityId = 0;
    int zip = 0;
    int addressFrom = 0;
    int addressTo = 0;
    /// Two links that end at one point on different levels do not meet.
    int fromLevel = 0;
    int toLevel = 0;
    std::vector<StreetAlias> aliases;
    std::vector<MapPoint> points;

    RoadKey key() const { return {cell, linkNumber}; }
    bool isShape() const { return roadClass == shapeClass; }
    /// Whether it goes by that other link's name and street type.
    bool isOfStreet(const RoadLinkRecord& other) const {
        return nameId == other.nameId && (isShape() || streetType == other.streetType);
    }

    /// Replaces every field, and counts `lastKey` up to the record's own. False for a damaged record.
    bool DecodeRoadLink(ByteReader& in, MapPoint origin, RoadKey& lastKey, StreetMode mode);
    /// In mode 1, which stores a multi-lane road as a primary one, or in mode 2.
    void encode(ByteWriter& out, MapPoint origin, StreetMode mode) const;

    bool operator==(const RoadLinkRecord&) const = default;
};

/// A stream, a lake or an island.
struct StreetPolygonRecord {
    enum Kind { waterLine, water, land, notDrawn };

    int kind = notDrawn;
    std::vector<MapPoint> points;

    bool Decode(ByteReader& in, MapPoint origin, StreetMode mode);
    /// In mode 1 or 2.
    void encode(ByteWriter& out, MapPoint origin) const;
};

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/codec/bytes.h"
#include "cartavel/mapdata/places/location_record.h"

#include <array>
#include <optional>
#include <vector>

namespace cartavel {

class CMapData;

/// A junction of roads, or the point where a road crosses from one jurisdiction into another.
struct JunctionEntry {
    int jurisdiction = 0;
    bool isCrossing = false;
    int nodeId = 0;
    /// Of a crossing only.
    int secondJurisdiction = 0;
    /// Up to 9 characters each; a crossing has room for the first four.
    std::array<QString, 5> roadNames;
    /// A place nearby, usually ending in its jurisdiction's code: up to 21 characters.
    QString placeName;
};

/// `dataw10.bin` of data type 2. Junction n of the list, from 0, gets the location id `junctionIdBase` + n.
QByteArray encodeJunctionFile(std::span<const JunctionEntry> junctions);

class CJunctionTable {
public:
    /// False when the folder's file is cut; a missing one is no junctions.
    bool Open(const QString& folder, int dataType);
    bool IsOpen() const { return !file_.isEmpty(); }
    int count() const;

    std::optional<JunctionEntry> ReadJunction(int number) const;
    /// Named "Jct I-35 & I-20 by DALLAS" or "TX-OK I-35 by ...", at its node's position, and not attached.
    std::optional<LocationRecord> GetJunctionLocation(int locationId, const CMapData& map) const;
    /// The location ids that "JCT I-35 & I-20 TX" or "TX-OK I-35" names; none for any other kind of text.
    std::vector<int> SearchJunctionText(const QString& text, int capacity) const;

private:
    QByteArray file_;
};

} // namespace cartavel

#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QString>

#include <vector>

// The records of a tile's layers. `Decode` replaces every field, reuses the room of the point list, and gives false
// for a record that is damaged or cut short. `encode` writes data type 2.

namespace cartavel {

/// A road as it is drawn. Layers hold them by descending `level`.
struct RoadShapeRecord {
    static constexpr int maxEncodedPoints = 255;

    int roadId = 0;
    /// The routing class, 1 toll to 8 truck restricted.
    int roadClass = 0;
    /// Importance, 0 to 3.
    int level = 0;
    int attribute = 0;
    /// A road has a label, or a shield (kind 0 to 7 and style 0 to 15, not both 0), or neither.
    int shieldKind = 0;
    int shieldStyle = 0;
    int shieldNumber = 0;
    QString label;
    std::vector<MapPoint> points;

    bool Decode(ByteReader& in, int dataType);
    void encode(ByteWriter& out) const;
};

struct AreaRecord {
    enum Kind { WaterLine, Water, Land, Lake, LandInLake };

    int kind = WaterLine;
    std::vector<MapPoint> points;

    bool Decode(ByteReader& in, int dataType);
    void encode(ByteWriter& out) const;
};

/// A bare line: the border layer is made of these.
struct WaterRecord {
    std::vector<MapPoint> points;

    bool Decode(ByteReader& in, int dataType);
    void encode(ByteWriter& out) const;
};

/// A named place. Layers hold them by descending `kind`.
struct CityRecord {
    /// The first byte: the rank, which decides at what scale the place appears.
    int kind = 0;
    /// The second byte: the size of its label.
    int sizeClass = 0;
    /// Its location id.
    int cityId = 0;
    MapPoint position;
    /// Decoded in mixed case; encoded from the packed alphabet.
    QString name;

    bool Decode(ByteReader& in, int dataType);
    void encode(ByteWriter& out) const;
};

/// A junction. Layers hold them by descending `kind`, their rank.
struct PointIdRecord {
    int kind = 0;
    int pointId = 0;
    MapPoint position;

    bool Decode(ByteReader& in, int dataType);
    void encode(ByteWriter& out) const;
};

} // namespace cartavel

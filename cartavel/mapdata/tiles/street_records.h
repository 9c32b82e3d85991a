#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QFile>
#include <QString>

#include <optional>
#include <vector>

// Records of the street folder. Their positions are stored relative to the corner of their cell, the `origin`.

namespace cartavel {

struct PointFeatureRecord {
    int kind = 0;
    int featureId = 0;
    MapPoint position;

    bool Decode(ByteReader& in, MapPoint origin);
};

struct StreetAreaRecord {
    int kind = 0;
    int areaClass = 0;
    /// Of kind 5 only.
    int extentA = 0;
    int extentB = 0;
    QString name;
    int attribute = 0;
    MapPoint labelPoint;
    std::vector<MapPoint> points;

    /// Only street mode 2 has areas: in any other this fails.
    bool Decode(ByteReader& in, MapPoint origin, int streetMode);
};

/// Blocks of bytes by key, from an index file and a data file: the point features of the street cells.
class CIndexedDataFile {
public:
    /// When the index cannot be read, the one before it stays.
    void Open(const QString& indexPath, const QString& dataPath);
    std::optional<QByteArray> ReadBlock(int key) const;

private:
    QByteArray index_;
    mutable QFile data_;
};

} // namespace cartavel

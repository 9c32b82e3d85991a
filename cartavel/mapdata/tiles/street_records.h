#pragma once

#include "cartavel/mapdata/codec/bytes.h"

#include <QFile>
#include <QString>

#include <optional>
#include <vector>

// Records of the street folder. Their positions are stored relative to the corner of their cell, the `origin`.

namespace cartavel {

/// A line is its first point, stored as the origin less the point, and the steps to the others.
MapPoint readOffsetPoint(ByteReader& in, MapPoint origin);
void writeOffsetPoint(ByteWriter& out, MapPoint origin, MapPoint point);
void readSteps(ByteReader& in, MapPoint first, qint64 pointCount, std::vector<MapPoint>& points);
void writeSteps(ByteWriter& out, Polyline points);

/// Nothing unless the open file holds all of it.
std::optional<QByteArray> readFilePart(QFile& file, qint64 position, qint64 length);

struct PointFeatureRecord {
    int kind = 0;
    int featureId = 0;
    MapPoint position;

    bool Decode(ByteReader& in, MapPoint origin);
    void encode(ByteWriter& out, MapPoint origin) const;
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
    void encode(ByteWriter& out, MapPoint origin) const;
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

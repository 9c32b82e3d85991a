#pragma once

#include "cartavel/mapdata/codec/bytes.h"
#include "cartavel/mapdata/places/location_record.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace cartavel {

/// A city, town or zip place. Its name has up to 30 characters of the packed alphabet.
struct PlaceRecord {
    QString name;
    int jurisdiction = 0;
    int zip = 0;
    int county = 0;
    MapPoint position;
};

/// What the two name indexes hold for a name: its squashed form, cut to their 21 characters.
QString placeIndexKey(QStringView normalizedName);

/// `dataw1.bin` of data type 2. Place k of the list, from 1, gets the location id k. `byName` and `byZip` are the ids
/// that the name indexes and the zip index hold; the encoder makes the keys and sorts, and among equal keys keeps the
/// order given.
QByteArray encodePlaceFile(std::span<const PlaceRecord> places, std::span<const int> byName,
                           std::span<const int> byZip);

/// County number k is name k, from 0, and 0 means "no county": leave the first name empty.
inline constexpr int maxCounties = 3120;
/// `dataw3.bin`. Names are cut to 15 characters.
QByteArray encodeCountyFile(const QStringList& names);
/// The names in mixed case.
QStringList decodeCountyFile(Bytes file);

/// The fields of a legacy place record, Canadian ones too, from its name to its distance from the road.
LocationRecord readLegacyPlaceHead(ByteReader& in);

/// The place file, `dataw1` or `dataw1.bin`: records numbered from 1, and sorted indexes that give record numbers.
class PlaceFile {
public:
    static constexpr int maxPlaces = 200'000;

    /// Nothing when the file is missing, of an unknown data type, or of another length than its counts say.
    static std::optional<PlaceFile> open(const QString& folder);

    int dataType() const { return dataType_; }
    int count() const { return count_; }

    /// Only a legacy record comes attached to its road.
    std::optional<LocationRecord> read(int record) const;
    MapPoint position(int record) const;
    /// Ids and record numbers differ only in data type 4. Both give 0 for none.
    int FindRecordById(int locationId) const;
    int RecordToLocationId(int record) const;

    /// The places whose name begins with the normalised text, in index order; jurisdiction 0 is any.
    std::vector<int> recordsNamed(const QString& beginning, int jurisdiction) const;
    /// The places of the zips `first` to `last`, in index order.
    std::vector<int> recordsWithZips(int first, int last) const;
    int zipEntryCount() const { return zipIndex_.count; }
    /// The place of an entry of the zip index, from 0.
    int recordOfZipEntry(int entry) const;

private:
    struct Table {
        qint64 offset = 0;
        int entryBytes = 0;
        int count = 0;

        qint64 end() const { return offset + qint64(entryBytes) * count; }
    };
    struct PlaceIndexEntry {
        QString name;
        int zip = 0;
        int jurisdiction = 0;
        int record = 0;
    };

    bool readLegacyHeader();
    bool readHeader();
    bool isLegacy() const;
    ByteReader entryOf(const Table& table, int entry) const;
    ByteReader placeFields(int record) const;
    int legacyFirstEntry(const Table& prefixTable, int prefix) const;
    int legacyEndEntry(const Table& prefixTable, int prefix, int entryCount) const;
    PlaceIndexEntry ReadJurisdictionNameEntry(int entry) const;
    PlaceIndexEntry ReadNameEntry(int entry) const;
    PlaceIndexEntry ReadZipEntry(int entry) const;

    QByteArray file_;
    int dataType_ = 0;
    int count_ = 0;
    Table records_;
    Table jurisdictionIndex_;
    Table nameIndex_;
    Table zipIndex_;
    /// Data type 0 only: where each jurisdiction, each first two symbols of a name and digits of a zip begin.
    Table jurisdictionStarts_;
    Table nameStarts_;
    Table zipStarts_;
};

} // namespace cartavel

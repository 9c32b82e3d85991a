/*
 * Writes and reads the place file and the list of county names. Opening picks the old or the newer
 * layout and turns its header into tables, each an offset, an entry size and a count; later reads
 * go through entryOf, which refuses an entry outside its table. Searches walk a sorted index to
 * record numbers, and read turns such a number into a place. The writer must therefore keep to the
 * field order and sort order that the readers expect.
 */
#include "cartavel/mapdata/places/place_file.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/packed_name.h"
#include "cartavel/mapdata/codec/sorted_table.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/place_text.h"

#include <algorithm>
#include <stdexcept>

namespace cartavel {
namespace {

constexpr int headerBytes = 4000;
// A place is 20 bytes of name, 1 of jurisdiction, 3 of zip, 2 of county and 8 of position, so the
// position begins at 20 + 1 + 3 + 2 = 26.
constexpr int placeBytes = 34;
constexpr int nameBytes = 20;
constexpr int positionOffset = 26;
constexpr int keyBytes = 14;
constexpr int nameEntryBytes = 18;
constexpr int zipEntryBytes = 8;
constexpr int countyBytes = 10;

/// The one data type whose records begin with their location id.
constexpr int dataTypeWithIds = 4;
constexpr int idBytes = 4;

constexpr int legacyTablesOffset = 20;
constexpr int legacyHeaderBytes = 7590;
constexpr int legacyPlaceBytes = 45;
constexpr int legacyPositionOffset = 34;
constexpr int legacyEntryBytes = 23;
constexpr int symbolCount = int(PackedNameAlphabet.size());
constexpr int zipPrefixCount = 100;
constexpr int zipsPerPrefix = 1000;

/// An entry of either legacy index ends in its record number.
int legacyRecordOf(ByteReader entry) {
    entry.skip(legacyEntryBytes - 3);
    return entry.u24();
}

/// The number of a name's first two symbols; -1 when it has no such two.
int namePrefix(const QString& name) {
    if (name.size() < 2 || packedSymbol(name[0]) < 0 || packedSymbol(name[1]) < 0)
        return -1;
    // The two symbols act as digits in base symbolCount: symbols numbered 2 and 5 give 2 *
    // symbolCount + 5, which is their entry in nameStarts_.
    return packedSymbol(name[0]) * symbolCount + packedSymbol(name[1]);
}

struct KeyedPlace {
    QString key;
    int jurisdiction = 0;
    int zip = 0;
    int id = 0;
};

std::vector<KeyedPlace> keyedPlaces(std::span<const PlaceRecord> places, std::span<const int> ids) {
    std::vector<KeyedPlace> keyed;
    for (const int id : ids) {
        if (id < 1 || id > std::ssize(places))
            throw std::out_of_range("an index names a place that does not exist");
        const PlaceRecord& place = places[id - 1];
        keyed.push_back({placeIndexKey(NormalizePlaceName(place.name)), place.jurisdiction, place.zip, id});
    }
    return keyed;
}

} // namespace

// The text is squashed before it is cut, so dropped characters make room for later ones. Writer
// and search share this function; if one changed alone, stored and wanted keys would no longer
// match.
QString placeIndexKey(QStringView normalizedName) {
    return SquashPlaceText(normalizedName).left(packedCapacity(keyBytes));
}

QByteArray encodePlaceFile(std::span<const PlaceRecord> places, std::span<const int> byName,
                           std::span<const int> byZip) {
    if (std::ssize(places) > PlaceFile::maxPlaces)
        throw std::out_of_range("too many places");
    ByteWriter out;
    out.i32(writtenDataType).i32(std::ssize(places));
    out.i32(std::ssize(byName)).i32(std::ssize(byName)).i32(std::ssize(byZip));
    out.zeros(headerBytes - out.size());
    for (const PlaceRecord& place : places) {
        out.bytes(encodePackedName(place.name, nameBytes));
        out.u8(place.jurisdiction).u24(place.zip).i16(place.county).point(place.position);
    }

    std::vector<KeyedPlace> named = keyedPlaces(places, byName);
    std::ranges::stable_sort(named, {}, &KeyedPlace::key);
    // The jurisdiction index starts as a copy of the list sorted by key, and the stable sort keeps
    // that key order within each jurisdiction. An unstable sort would lose it, and a search by
    // jurisdiction and name could miss places.
    std::vector<KeyedPlace> byJurisdiction = named;
    std::ranges::stable_sort(byJurisdiction, {}, &KeyedPlace::jurisdiction);
    std::vector<KeyedPlace> zipped = keyedPlaces(places, byZip);
    std::ranges::stable_sort(zipped, {}, &KeyedPlace::zip);

    for (const KeyedPlace& place : byJurisdiction)
        out.u8(place.jurisdiction).bytes(encodePackedName(place.key, keyBytes)).u24(place.id);
    for (const KeyedPlace& place : named)
        out.bytes(encodePackedName(place.key, keyBytes)).i32(place.id);
    for (const KeyedPlace& place : zipped)
        out.i32(place.zip).i32(place.id);
    return out.data();
}

QByteArray encodeCountyFile(const QStringList& names) {
    if (names.size() > maxCounties)
        throw std::out_of_range("too many county names");
    QByteArray file;
    for (const QString& name : names)
        file += encodePackedName(name, countyBytes);
    return file;
}

// A name that cannot be decoded becomes an empty one instead of being skipped, so later counties
// keep their numbers. A partial name at the end of the file is ignored.
QStringList decodeCountyFile(Bytes file) {
    QStringList names;
    for (ByteReader in(file); in.remaining() >= countyBytes && names.size() < maxCounties;)
        names += MixCase(DecodePackedName(in.bytes(countyBytes)).value_or("").trimmed());
    return names;
}

// Takes 14 + 1 + 3 + 4 + 2 + 4 + 2 + 2 = 32 bytes. Each node is followed by its own distance, and
// the reader is left behind the road distance, where the callers read on.
LocationRecord readLegacyPlaceHead(ByteReader& in) {
    LocationRecord place;
    place.name = readPackedName(in, keyBytes);
    place.jurisdiction = in.u8();
    place.zip = in.u24();
    place.attachment.firstNode = NodeKey::national(in.i32());
    place.attachment.distanceToFirstNode = in.i16();
    place.attachment.secondNode = NodeKey::national(in.i32());
    place.attachment.distanceToSecondNode = in.i16();
    place.attachment.distanceToRoad = in.u16();
    return place;
}

// A dataw1 that can be read decides: if its header is refused, the result is nothing and
// dataw1.bin is not tried.
std::optional<PlaceFile> PlaceFile::open(const QString& folder) {
    PlaceFile places;
    if (auto legacy = readDataFile(folder, "dataw1")) {
        places.file_ = *legacy;
        return places.readLegacyHeader() ? std::optional(places) : std::nullopt;
    }
    places.file_ = readDataFile(folder, "dataw1.bin").value_or(QByteArray());
    return places.readHeader() ? std::optional(places) : std::nullopt;
}

// Leaves dataType_ at its initial 0, by which isLegacy knows the old layout.
bool PlaceFile::readLegacyHeader() {
    count_ = ByteReader(file_).i32();
    if (count_ < 0 || count_ > maxPlaces)
        return false;
    jurisdictionStarts_ = {legacyTablesOffset, idBytes, jurisdictionCount + 1};
    zipStarts_ = {jurisdictionStarts_.end(), idBytes, zipPrefixCount + 1};
    nameStarts_ = {zipStarts_.end(), idBytes, symbolCount * symbolCount};
    records_ = {legacyHeaderBytes, legacyPlaceBytes, count_};
    // The records themselves are sorted by jurisdiction and name.
    jurisdictionIndex_ = records_;
    nameIndex_ = {records_.end(), legacyEntryBytes, count_};
    // The zip index takes its count from the bytes that remain after the name index; the division
    // drops a partial entry at the end.
    zipIndex_ = {nameIndex_.end(), legacyEntryBytes, int((file_.size() - nameIndex_.end()) / legacyEntryBytes)};
    return nameIndex_.end() <= file_.size();
}

bool PlaceFile::readHeader() {
    ByteReader in(file_);
    dataType_ = in.i32();
    count_ = in.i32();
    records_ = {headerBytes, dataType_ == dataTypeWithIds ? idBytes + placeBytes : placeBytes, count_};
    // The braces evaluate from left to right, so the three in.i32() calls take the counts of the
    // jurisdiction, name and zip index in turn. Each table also begins at the end of the one
    // before, so these assignments cannot change places.
    jurisdictionIndex_ = {records_.end(), nameEntryBytes, in.i32()};
    nameIndex_ = {jurisdictionIndex_.end(), nameEntryBytes, in.i32()};
    zipIndex_ = {nameIndex_.end(), zipEntryBytes, in.i32()};
    return dataType_ > legacyDataType && dataType_ <= lastDataType && count_ <= maxPlaces &&
           std::min({count_, jurisdictionIndex_.count, nameIndex_.count, zipIndex_.count}) >= 0 &&
           zipIndex_.end() == file_.size();
}

bool PlaceFile::isLegacy() const {
    return dataType_ == legacyDataType;
}

// The offset is computed in 64 bits. An entry outside the table gives a failed reader rather than
// neighbouring bytes, so callers can pass an entry on unchecked and test ok() once, after the last
// read.
ByteReader PlaceFile::entryOf(const Table& table, int entry) const {
    ByteReader in(file_, table.offset + qint64(entry) * table.entryBytes);
    if (entry < 0 || entry >= table.count)
        in.fail();
    return in;
}

ByteReader PlaceFile::placeFields(int record) const {
    // Records count from 1 and entries from 0. Raising a negative record to 0 first keeps the
    // subtraction from overflowing, and entry -1 is then refused.
    ByteReader in = entryOf(records_, std::max(record, 0) - 1);
    in.skip(dataType_ == dataTypeWithIds ? idBytes : 0);
    return in;
}

std::optional<LocationRecord> PlaceFile::read(int record) const {
    ByteReader in = placeFields(record);
    LocationRecord place;
    if (isLegacy()) {
        place = readLegacyPlaceHead(in);
    } else {
        place.name = readPackedName(in, nameBytes);
        place.jurisdiction = in.u8();
        place.zip = in.u24();
    }
    place.county = in.i16();
    place.position = in.point();
    if (isLegacy())
        place.attachment.road = RoadKey::national(in.u24());
    place.locationId = RecordToLocationId(record);
    return in.ok() ? std::optional(place) : std::nullopt;
}

MapPoint PlaceFile::position(int record) const {
    ByteReader in = placeFields(record);
    in.skip(isLegacy() ? legacyPositionOffset : positionOffset);
    return in.point();
}

int PlaceFile::FindRecordById(int locationId) const {
    if (locationId < 1 || locationId > count_)
        return 0;
    if (dataType_ != dataTypeWithIds)
        return locationId;
    const auto order = [&](int record) { return orderInRange(RecordToLocationId(record), locationId, locationId); };
    // The search needs the records of data type 4 sorted by id. If all ids are smaller it ends at
    // count_ + 1, where RecordToLocationId gives 0, so the check below finds no match.
    const int record = firstNotBefore(1, count_ + 1, order);
    return order(record) == 0 ? record : 0;
}

int PlaceFile::RecordToLocationId(int record) const {
    if (record < 1 || record > count_)
        return 0;
    return dataType_ == dataTypeWithIds ? entryOf(records_, record - 1).i32() : record;
}

PlaceFile::PlaceIndexEntry PlaceFile::ReadJurisdictionNameEntry(int entry) const {
    ByteReader in = entryOf(jurisdictionIndex_, entry);
    if (isLegacy())
        return {.name = readPackedName(in, keyBytes), .jurisdiction = in.u8(), .record = entry + 1};
    // The newer entry has the jurisdiction before the name, while the initialisers must follow the
    // order of the struct's fields, so the jurisdiction is first read into a variable.
    const int jurisdiction = in.u8();
    return {.name = readPackedName(in, keyBytes), .jurisdiction = jurisdiction, .record = in.u24()};
}

PlaceFile::PlaceIndexEntry PlaceFile::ReadNameEntry(int entry) const {
    ByteReader in = entryOf(nameIndex_, entry);
    PlaceIndexEntry read{.name = readPackedName(in, keyBytes)};
    // legacyRecordOf counts from the start of the entry, so it needs a fresh reader; this one
    // already stands behind the name.
    read.record = isLegacy() ? legacyRecordOf(entryOf(nameIndex_, entry)) : in.i32();
    return read;
}

PlaceFile::PlaceIndexEntry PlaceFile::ReadZipEntry(int entry) const {
    ByteReader in = entryOf(zipIndex_, entry);
    if (isLegacy())
        return {.zip = in.u24(), .record = legacyRecordOf(entryOf(zipIndex_, entry))};
    return {.zip = in.i32(), .record = in.i32()};
}

/// The entry, from 0, at which a prefix begins; -1 when it has none.
int PlaceFile::legacyFirstEntry(const Table& prefixTable, int prefix) const {
    return std::max(entryOf(prefixTable, prefix).i32(), 0) - 1;
}

// Prefixes without entries are passed over. With stored starts 1, 0, 0, 8, prefix 0 has entries 0
// to 6: the next start in use is 8, which means entry 7, the first one outside. The last prefix in
// use runs to the end of the index.
int PlaceFile::legacyEndEntry(const Table& prefixTable, int prefix, int entryCount) const {
    for (int next = prefix + 1; next < prefixTable.count; ++next)
        if (const int first = legacyFirstEntry(prefixTable, next); first >= 0)
            return std::min(first, entryCount);
    return entryCount;
}

std::vector<int> PlaceFile::recordsNamed(const QString& beginning, int jurisdiction) const {
    // The key is cut to 21 characters because the indexes hold no more; a longer text could not be
    // the beginning of an entry. Legacy names are compared without squashing.
    const QString key = isLegacy() ? beginning.left(packedCapacity(keyBytes)) : placeIndexKey(beginning);
    const auto entryAt = [&](int entry) {
        return jurisdiction ? ReadJurisdictionNameEntry(entry) : ReadNameEntry(entry);
    };
    const auto order = [&](int entry) {
        const PlaceIndexEntry read = entryAt(entry);
        return orderOfPlace(read.jurisdiction, read.name, jurisdiction, key);
    };

    const int entryCount = jurisdiction ? jurisdictionIndex_.count : nameIndex_.count;
    int first = 0;
    int end = entryCount;
    if (isLegacy()) {
        const Table& starts = jurisdiction ? jurisdictionStarts_ : nameStarts_;
        // A text that does not start with two packable symbols gives -1, which lies outside
        // nameStarts_.
        const int prefix = jurisdiction ? jurisdiction - 1 : namePrefix(key);
        first = legacyFirstEntry(starts, prefix);
        end = legacyEndEntry(starts, prefix, entryCount);
    }
    std::vector<int> records;
    if (first >= 0)
        forEachWanted(first, end, order, [&](int entry) { records.push_back(entryAt(entry).record); });
    return records;
}

std::vector<int> PlaceFile::recordsWithZips(int first, int last) const {
    // Zip 75201 has prefix 75, whose entries the legacy table bounds. The newer layout has no such
    // table, so its whole index is searched.
    const int prefix = first / zipsPerPrefix;
    const int firstEntry = isLegacy() ? legacyFirstEntry(zipStarts_, prefix) : 0;
    const int endEntry = isLegacy() ? legacyEndEntry(zipStarts_, prefix, zipIndex_.count) : zipIndex_.count;
    std::vector<int> records;
    if (firstEntry >= 0)
        forEachWanted(
            firstEntry, endEntry, [&](int entry) { return orderInRange(ReadZipEntry(entry).zip, first, last); },
            [&](int entry) { records.push_back(recordOfZipEntry(entry)); });
    return records;
}

int PlaceFile::recordOfZipEntry(int entry) const {
    return ReadZipEntry(entry).record;
}

} // namespace cartavel

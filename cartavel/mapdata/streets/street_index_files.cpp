/*
 * Finds the cells of a zip or a city, the keys of a city by its name, and its name by its id. Mode
 * 0 takes its tables out of two combined files, while the later modes read four separate ones into
 * the same members. Lookups by number in the indexes go through sorted pairs of key and value, the
 * search by name through the city records themselves. When opening fails the object is reset, so
 * the lookups work on empty tables.
 */
#include "cartavel/mapdata/streets/street_index_files.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/sorted_table.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/jurisdictions.h"

namespace cartavel {
namespace {

constexpr int indexEntryBytes = 8;
constexpr int stateCodeBytes = 2;
constexpr int cityRecordBytes = stateCodeBytes + cityNameBytes + 4;
/// The legacy city list is a count, the ids by record, the records by id, all of one word each, and then the records.
constexpr int wordBytes = 2;
constexpr int legacyCityRecordBytes = 32;

std::vector<int> valuesOf(const QByteArray& index, int key) {
    const auto entryAt = [&](int entry) { return ByteReader(index, qint64(entry) * indexEntryBytes); };
    std::vector<int> values;
    forEachWanted(
        0, int(index.size() / indexEntryBytes), [&](int entry) { return orderInRange(entryAt(entry).i32(), key, key); },
        [&](int entry) {
            ByteReader in = entryAt(entry);
            in.skip(sizeof(std::int32_t));
            if (std::ssize(values) < CStreetIndexFiles::maxCells)
                values.push_back(in.i32());
        });
    return values;
}

} // namespace

int cityKeyOf(int cityId, int jurisdiction, StreetMode mode) {
    // In mode 1, id 1234 of jurisdiction 5 becomes 501,234, provided that 5 lies outside the
    // excepted region.
    const bool idsRepeat = mode == plainStreets && JurisdictionRegion(jurisdiction) != canadaAndAlaskaRegion;
    return idsRepeat ? cityId + jurisdiction * cityIdsPerJurisdiction : cityId;
}

bool CStreetIndexFiles::Open(const QString& folder, StreetMode mode) {
    mode_ = mode;
    const auto read = [&](const QString& name, QByteArray& content) {
        const std::optional<QByteArray> file = readDataFile(folder, name);
        content = file.value_or(QByteArray());
        return file.has_value();
    };
    if (mode == legacyStreets) {
        open_ = openLegacyFiles(folder);
    } else {
        const StreetFileNames names(mode);
        open_ = read(names.zipIndex(), zipIndex_) && read(names.cityIndex(), cityIndex_) &&
                read(names.citySearchIndex(), citySearchIndex_) && read(names.cityNames(), cities_);
        cityCount_ = int(citySearchIndex_.size() / indexEntryBytes);
    }
    // Drops the tables read before the one that failed, and puts the mode back to its default.
    if (!open_)
        *this = {};
    return open_;
}

bool CStreetIndexFiles::openLegacyFiles(const QString& folder) {
    const QByteArray indexes = readDataFile(folder, "cityzipblock.bin").value_or(QByteArray());
    ByteReader header(indexes);
    const int cityIndexBytes = header.i32();
    if (!header.expect(cityIndexBytes, 1))
        return false;
    // After the four bytes of the length comes the city index, then the zip index up to the end of
    // the file: with a length of 800 the zip index starts at byte 804.
    cityIndex_ = indexes.mid(header.position(), cityIndexBytes);
    zipIndex_ = indexes.mid(header.position() + cityIndexBytes);

    cities_ = readDataFile(folder, "citylist.bin").value_or(QByteArray());
    ByteReader list(cities_);
    cityCount_ = list.u16();
    return list.ok();
}

std::vector<int> CStreetIndexFiles::GetCityCells(int cityKey) const {
    return cityKey > 0 ? valuesOf(cityIndex_, cityKey) : std::vector<int>();
}

std::vector<int> CStreetIndexFiles::GetZipCells(int zip) const {
    return valuesOf(zipIndex_, zip);
}

std::optional<CStreetIndexFiles::CityEntry> CStreetIndexFiles::cityAt(qint64 record) const {
    if (record < 0 || record >= cityCount_)
        return {};
    CityEntry city;
    ByteReader in;
    // With 3 cities the count and the two word lists take 14 bytes, so record 2 starts at 14 + 64
    // = 78, and its id is the word at byte 6.
    if (mode_ == legacyStreets) {
        in = ByteReader(cities_, wordBytes * (1 + 2 * cityCount_) + record * legacyCityRecordBytes);
        // Braces evaluate their members from left to right, which keeps these reads in file order;
        // the arguments of a function call would not promise that.
        city = {in.u8(), ToWideText(in.bytes(legacyCityRecordBytes - 1)),
                ByteReader(cities_, wordBytes * (1 + record)).u16()};
    } else {
        in = ByteReader(cities_, record * cityRecordBytes);
        city = {GetStateNo(ToWideText(in.bytes(stateCodeBytes))), ToWideText(in.bytes(cityNameBytes)).trimmed(),
                in.i32()};
    }
    return in.ok() ? std::optional(city) : std::nullopt;
}

std::vector<int> CStreetIndexFiles::FindCityKeys(const QString& state, const QString& city) const {
    const int jurisdiction = GetStateNo(state);
    const QString name = city.toUpper();
    if (jurisdiction == 0 || name.isEmpty())
        return {};
    const auto order = [&](int record) {
        // An unreadable record sorts behind the last jurisdiction, so it is not among those wanted
        // and the loop below may dereference cityAt.
        const CityEntry entry = cityAt(record).value_or(CityEntry{.jurisdiction = jurisdictionCount + 1});
        return orderOfPlace(entry.jurisdiction, entry.name, jurisdiction, name);
    };
    // A census county division of the name follows the city itself.
    std::vector<int> keys;
    forEachWanted(0, cityCount_, order, [&](int record) {
        CityEntry entry = *cityAt(record);
        // SALEM (CCD) counts as SALEM only once a plain SALEM has been found, hence the test of
        // `keys`. The comparison expects stored names in capitals, as the wanted one is.
        if (entry.name == name || (!keys.empty() && entry.name.remove("(CCD)").trimmed() == name))
            keys.push_back(entry.key);
    });
    return keys;
}

std::optional<int> CStreetIndexFiles::recordOfCity(int cityKey) const {
    if (mode_ != legacyStreets) {
        const std::vector<int> records = valuesOf(citySearchIndex_, cityKey);
        return records.empty() ? std::nullopt : std::optional(records.front());
    }
    ByteReader in(cities_, wordBytes * (qint64(1) + cityCount_ + cityKey));
    const int record = in.u16();
    return in.ok() && cityKey >= 1 && cityKey <= cityCount_ ? std::optional(record) : std::nullopt;
}

std::optional<CityName> CStreetIndexFiles::GetCityNameAndState(int cityId, int jurisdiction) const {
    if (mode_ != legacyStreets && !isJurisdiction(jurisdiction))
        return {};
    // Mode 0 ignores the jurisdiction. The state in the result comes from the city's record, not
    // from the argument.
    const auto record = recordOfCity(cityKeyOf(cityId, jurisdiction, mode_));
    const auto city = record ? cityAt(*record) : std::nullopt;
    return city ? std::optional(CityName{MixCase(city->name), GetStateAbbreviation(city->jurisdiction)}) : std::nullopt;
}

} // namespace cartavel

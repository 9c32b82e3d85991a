/*
 * Writes, opens and searches the Canadian places and their postal codes. Both are tables numbered
 * from 1; the searches gather numbers first and turn them into location ids last, by adding the
 * base of the kind. A postal code names its place by number, so GetPostalCode starts from the
 * place's record and replaces what the code stores itself. Open must succeed first, because the
 * counts it sets bound the lookups.
 */
#include "cartavel/mapdata/places/postal_code_file.h"

#include "cartavel/mapdata/codec/compact_integers.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/packed_name.h"
#include "cartavel/mapdata/codec/sorted_table.h"
#include "cartavel/mapdata/places/place_file.h"
#include "cartavel/mapdata/places/postal_code.h"

#include <QFile>

#include <algorithm>
#include <numeric>

namespace cartavel {
namespace {

constexpr int countsOffset = 8;
constexpr int headerBytes = 16;
constexpr int placeBytes = 29;
constexpr int nameBytes = 14;
/// An entry of the two order tables: the one by jurisdiction and name, and after it the one by name.
constexpr int orderEntryBytes = 2;
constexpr int bytesPerPlace = placeBytes + 2 * orderEntryBytes;
constexpr int codeBytes = 14;

constexpr int legacyPlacesOffset = 8002;
constexpr int legacyPlaceBytes = 50;
constexpr int legacyPlaceCount = 8387;
constexpr int legacyCodesOffset = legacyPlacesOffset + legacyPlaceCount * legacyPlaceBytes;
constexpr int legacyCodeBytes = 9;
constexpr int legacyCodeCount = 733'695;
constexpr int legacyAttachmentBytes = 14;

constexpr int shortestBeginning = 2;
constexpr int areaLength = 3;
constexpr QStringView lowestCode = u"A0A0A0";
constexpr QStringView highestCode = u"Z9Z9Z9";

struct CodeRange {
    int first = 0;
    int count = 0;
};

/// The codes that begin with the text; nothing when no code can.
std::optional<CodeRange> codesBeginningWith(const QString& text) {
    // "K1" is filled up to K1A0A0 and K1Z9Z9, which pack to 2,840,000 and 2,879,999, so its range
    // holds 40,000 codes.
    if (text.size() < shortestBeginning || text.size() > lowestCode.size())
        return {};
    const int first = PackPostalCode(text + lowestCode.sliced(text.size()).toString());
    const int last = PackPostalCode(text + highestCode.sliced(text.size()).toString());
    // Packing stops at a misfit without reporting it, so the number is unpacked again: "KA" packs
    // to 2,800,000, which is K0A0A0 and does not begin with "KA".
    if (!UnpackPostalCode(first).startsWith(text))
        return {};
    return CodeRange{first, last - first + 1};
}

std::vector<int> idsOf(std::vector<int> numbers, int idBase, int capacity) {
    numbers.resize(std::clamp<qint64>(capacity, 0, std::ssize(numbers)));
    for (int& number : numbers)
        number += idBase;
    return numbers;
}

// A partial record at the end is not counted, and a file that ends before the offset gives 0.
int wholeRecords(const QByteArray& file, int offset, int recordBytes, int most) {
    return int(std::clamp<qint64>((file.size() - offset) / recordBytes, 0, most));
}

} // namespace

// The caller must give the places and the codes each sorted by postal code: the range searches
// rely on it, and only the order tables are sorted here. Place numbers take two bytes, both in the
// order tables and in the codes.
QByteArray encodePostalCodeFile(std::span<const CanadianPlace> places, std::span<const CanadianPostalCode> codes) {
    ByteWriter out;
    out.i32(writtenDataType).i32(0).i32(std::ssize(places)).i32(std::ssize(codes));
    for (const CanadianPlace& place : places) {
        out.u8(place.jurisdiction).bytes(encodePackedName(place.name, nameBytes));
        out.i32(place.postalCode).i16(place.postalForm).point(place.position);
    }
    std::vector<int> byName(places.size());
    std::iota(byName.begin(), byName.end(), 1);
    std::ranges::stable_sort(byName, {}, [&](int number) -> const QString& { return places[number - 1].name; });
    // A stable sort of the name order keeps names in order within a jurisdiction. The two tables
    // must be written in this sequence, since SearchPlaces computes their offsets from it.
    std::vector<int> byJurisdiction = byName;
    std::ranges::stable_sort(byJurisdiction, {}, [&](int number) { return places[number - 1].jurisdiction; });
    for (const std::vector<int>* order : {&byJurisdiction, &byName})
        for (const int number : *order)
            out.u16(number);
    for (const CanadianPostalCode& code : codes)
        out.i32(code.code).u16(code.place).point(code.position);
    return out.data();
}

bool CPostalCodeFile::Open(const QString& folder, int dataType) {
    const QString fileName = "dataw9.bin";
    if (IsOpen())
        return true;
    // The old pair of files is tried only when dataw9.bin does not exist; one that exists but is
    // refused gives false.
    if (!QFile::exists(dataFilePath(folder, fileName)))
        return openLegacy(folder);

    const auto file = readTypedFile(folder, fileName, dataType);
    if (!file)
        return false;
    ByteReader in(*file, countsOffset);
    const int places = in.i32();
    const int codes = in.i32();
    in.skip(qint64(places) * bytesPerPlace);
    // Ids are a base plus a number, so too many places or codes would run into the ids of the next
    // kind.
    const bool idsSuffice =
        places <= postalCodeIdBase - canadianPlaceIdBase && codes < junctionIdBase - postalCodeIdBase;
    damaged_ = places < 0 || !in.expectRest(codes, codeBytes) || !idsSuffice;
    if (damaged_ || dataType == legacyDataType)
        return false;
    file_ = *file;
    placeCount_ = places;
    codeCount_ = codes;
    return true;
}

bool CPostalCodeFile::openLegacy(const QString& folder) {
    const auto file = readDataFile(folder, "dataw9");
    const auto attachments = readDataFile(folder, "dataw9.1");
    if (!file || file->isEmpty() || !attachments)
        return false;
    legacy_ = true;
    file_ = *file;
    legacyAttachments_ = *attachments;
    // The old layout's counts follow from the length of the file, up to a fixed most. The codes
    // begin at a fixed offset, however many places are counted.
    placeCount_ = wholeRecords(file_, legacyPlacesOffset, legacyPlaceBytes, legacyPlaceCount);
    codeCount_ = wholeRecords(file_, legacyCodesOffset, legacyCodeBytes, legacyCodeCount);
    return true;
}

std::optional<LocationRecord> CPostalCodeFile::GetPlace(int number) const {
    if (number < 1 || number > placeCount_)
        return {};
    ByteReader in(file_, legacy_ ? legacyPlacesOffset + (number - 1) * legacyPlaceBytes
                                 : headerBytes + (number - 1) * placeBytes);
    LocationRecord place;
    if (legacy_) {
        place = readLegacyPlaceHead(in);
    } else {
        place.jurisdiction = in.u8();
        place.name = readPackedName(in, nameBytes);
        place.zip = in.i32();
    }
    place.postalForm = in.i16();
    place.position = in.point();
    if (legacy_)
        place.attachment.road = RoadKey::national(in.u24());
    place.locationId = canadianPlaceIdBase + number;
    return in.ok() ? std::optional(place) : std::nullopt;
}

std::optional<CanadianPostalCode> CPostalCodeFile::readPostalCode(int number) const {
    if (number < 1 || number > codeCount_)
        return {};
    if (legacy_) {
        ByteReader in(file_, legacyCodesOffset + (number - 1) * legacyCodeBytes);
        // Initialisers in braces run from left to right, which keeps the three reads in file
        // order; as function arguments they could run in another order.
        return CanadianPostalCode{in.u24(), in.u16(), readLegacyPoint(in)};
    }
    ByteReader in(file_, headerBytes + placeCount_ * bytesPerPlace + (number - 1) * codeBytes);
    return CanadianPostalCode{in.i32(), in.u16(), in.point()};
}

std::optional<LocationRecord> CPostalCodeFile::GetPostalCode(int number) const {
    const auto code = readPostalCode(number);
    auto location = code ? GetPlace(code->place) : std::nullopt;
    if (!location)
        return {};
    location->zip = code->code;
    location->position = code->position;
    location->locationId = postalCodeIdBase + number;
    location->postalForm = legacy_ ? fullPostalForm : automaticPostalForm;
    if (!legacy_)
        return location;

    // Row n of the attachments belongs to postal code n and replaces the attachment that came with
    // the place. Here both nodes come before both distances, unlike in readLegacyPlaceHead.
    ByteReader in(legacyAttachments_, (number - 1) * legacyAttachmentBytes);
    RoadAttachment& attachment = location->attachment;
    attachment.firstNode = NodeKey::national(in.i32());
    attachment.secondNode = NodeKey::national(in.i32());
    attachment.distanceToFirstNode = in.i16();
    attachment.distanceToSecondNode = in.i16();
    attachment.distanceToRoad = in.u16();
    return in.ok() ? location : std::nullopt;
}

std::vector<int> CPostalCodeFile::SearchPlaces(const QString& name, int jurisdiction, int capacity) const {
    if (legacy_ || name.isEmpty())
        return {};
    // The table by jurisdiction comes first and the one by name follows it. With 10 places they
    // begin at 16 + 290 = 306 and at 16 + 310 = 326.
    const int table = headerBytes + placeCount_ * (placeBytes + (jurisdiction ? 0 : orderEntryBytes));
    const auto numberAt = [&](int entry) { return ByteReader(file_, table + entry * orderEntryBytes).u16(); };
    const auto order = [&](int entry) {
        const LocationRecord place = GetPlace(numberAt(entry)).value_or(LocationRecord());
        return orderOfPlace(place.jurisdiction, place.name, jurisdiction, name.left(packedCapacity(nameBytes)));
    };
    std::vector<int> numbers;
    forEachWanted(0, placeCount_, order, [&](int entry) { numbers.push_back(numberAt(entry)); });
    return idsOf(numbers, canadianPlaceIdBase, capacity);
}

std::vector<int> CPostalCodeFile::placesWithCodes(int first, int count, bool wholeAreasOnly) const {
    const auto codeOf = [&](int number) { return GetPlace(number).value_or(LocationRecord{.zip = -1}).zip; };
    const auto order = [&](int number) { return orderInRange(codeOf(number), first, first + count - 1); };
    std::vector<int> numbers;
    forEachWanted(1, placeCount_ + 1, order, [&](int number) {
        if (!wholeAreasOnly || codeOf(number) % codesPerSortationArea == 0)
            numbers.push_back(number);
    });
    return numbers;
}

std::vector<int> CPostalCodeFile::postalCodeNumbers(int first, int count) const {
    const int last = stepped(first, count - 1);
    // The search stays within the numbers 1 to codeCount_, for which readPostalCode has a value,
    // so its result is used without a test.
    const auto order = [&](int number) { return orderInRange(readPostalCode(number)->code, first, last); };
    std::vector<int> numbers;
    forEachWanted(1, codeCount_ + 1, order, [&](int number) { numbers.push_back(number); });
    return numbers;
}

CPostalCodeFile::Hits CPostalCodeFile::SearchPostalCodes(const QString& text, int capacity) const {
    QString beginning = NormalizePostalText(text).toUpper();
    // "K1A-###" has become "K1A###" by now. It is cut to "K1A" and finds only places whose code is
    // a multiple of 2000, the first code of an area.
    const bool wholeAreasOnly = beginning.size() > areaLength && beginning.at(areaLength) == u'#';
    if (wholeAreasOnly)
        beginning.truncate(areaLength);
    const auto range = codesBeginningWith(beginning);
    if (!range)
        return {};
    // Four or more characters search the codes themselves, two or three the places; the flag tells
    // the caller which kind of id it gets.
    if (beginning.size() > areaLength)
        return {idsOf(postalCodeNumbers(range->first, range->count), postalCodeIdBase, capacity), true};
    return {idsOf(placesWithCodes(range->first, range->count, wholeAreasOnly), canadianPlaceIdBase, capacity), false};
}

std::vector<int> CPostalCodeFile::GetPostalCodesOfFSA(int placeId, int maximum) const {
    if (placeId < canadianPlaceIdBase || placeId >= postalCodeIdBase)
        return {};
    const int placeNumber = placeId - canadianPlaceIdBase;
    const auto place = GetPlace(placeNumber);
    if (!place)
        return {};
    // For a place with code 2,840,000 these are the codes up to 2,841,999. Several places can
    // share such a range, so the codes of others are removed. That must happen before idsOf, which
    // cuts the list and turns numbers into ids.
    std::vector<int> numbers = postalCodeNumbers(place->zip, codesPerSortationArea);
    std::erase_if(numbers, [&](int number) { return readPostalCode(number)->place != placeNumber; });
    return idsOf(numbers, postalCodeIdBase, maximum);
}

} // namespace cartavel

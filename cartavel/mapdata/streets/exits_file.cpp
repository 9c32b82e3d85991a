/*
 * Reads a binary list of highway exits from the data folder, writes one in the same layout, and
 * finds an exit by road and number. The layout is a version, which must be 0, and a count, both of
 * 32 bits, then that many records of one fixed size, each scrambled with a key from its position.
 * Loading sorts the records by road, and the search needs that order for its binary search. A
 * search line is split into one or two roads and a number, and the second road is tried only when
 * the first has no match.
 */
#include "cartavel/mapdata/streets/exits_file.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/scramble.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/streets/street_words.h"

namespace cartavel {
namespace {

constexpr int roadBytes = ExitRecord::longestRoadName + 1;
constexpr int numberBytes = ExitRecord::longestNumber + 1;
// One byte for the jurisdiction, 20 and 10 for the texts and four each for latitude and longitude
// make 39. encodeExitsFile must write exactly these widths in this order.
constexpr int recordBytes = 1 + roadBytes + numberBytes + 8;

/// Scrambles a record, or unscrambles it.
QByteArray scrambled(QByteArray record, int position) {
    ScrambleRecord(record, recordKey(position));
    return record;
}

} // namespace

std::optional<PlanePoint> ExitRecord::position() const {
    constexpr double degreesPerUnit = 0.000001;
    return CAlbersProjection().Forward({latitude * degreesPerUnit, longitude * degreesPerUnit});
}

bool CExitsFile::Load(const QString& folder) {
    const QByteArray file = readDataFile(folder, fileName).value_or(QByteArray());
    ByteReader header(file);
    const int version = header.i32();
    const int count = header.i32();
    // Multiplied in 64 bits, as a damaged count could overflow 32. Two exits need 78 bytes after
    // the header.
    const bool fitsCount = header.remaining() == qint64(count) * recordBytes;
    // A file of another kind, or one that lists no exits, is not there; one that its count does not fit is damaged.
    damaged_ = !file.isEmpty() && (!header.ok() || (version == 0 && !fitsCount));
    // A file that is missing, empty, of another kind or damaged leaves the exits that were loaded before.
    if (version != 0 || count < 1 || !fitsCount)
        return false;
    std::vector<ExitRecord> records;
    for (int index = 0; index < count; ++index) {
        // The key depends on the place in the file, so each record is unscrambled by its index
        // before the sort moves it.
        const QByteArray record =
            scrambled(file.mid(header.position() + qint64(index) * recordBytes, recordBytes), index);
        ByteReader in(record);
        records.push_back(
            {in.u8(), ToWideText(in.bytes(roadBytes)), ToWideText(in.bytes(numberBytes)), in.i32(), in.i32()});
    }
    // Numbers sort as text, "10" before "9", so Match can't stop at the first higher exit and
    // looks through the whole road.
    std::ranges::stable_sort(
        records, {}, [](const ExitRecord& exit) { return std::tie(exit.road, exit.jurisdiction, exit.number); });
    records_ = std::move(records);
    return true;
}

ExitSearch CExitsFile::FindExit(const QString& text, int jurisdiction) const {
    const QString line = text.toUpper().trimmed();
    if (jurisdiction == 0 || !line.contains(keyword))
        return {};
    const QString roads = line.section(keyword, 0, 0);
    const QString number = line.section(keyword, 1).trimmed().left(ExitRecord::longestNumber);
    ExitSearch first = Match(roads.section(',', 0, 0).trimmed(), number, jurisdiction);
    if (first.match || !roads.contains(','))
        return first;
    const ExitSearch second = Match(roads.section(',', 1).trimmed(), number, jurisdiction);
    // A match on the second road wins. Without one, neighbours on the first road go before those
    // on the second.
    return second.match || !first.missing ? second : first;
}

ExitSearch CExitsFile::Match(const QString& road, const QString& number, int jurisdiction) const {
    const int wanted = leadingNumber(number);
    if (wanted == 0)
        return {};
    const ExitRecord* lower = nullptr;
    const ExitRecord* higher = nullptr;
    // For 56 among 52, 55, 57 and 60 the neighbours end as 55 and 57. A number beyond either end
    // of the road has only one neighbour, which gives an empty answer.
    for (const ExitRecord& exit : std::ranges::equal_range(records_, road, {}, &ExitRecord::road)) {
        if (exit.jurisdiction != jurisdiction)
            continue;
        const int own = leadingNumber(exit.number);
        if (own == wanted)
            return {.match = exit};
        if (own < wanted && (!lower || own > leadingNumber(lower->number)))
            lower = &exit;
        if (own > wanted && (!higher || own < leadingNumber(higher->number)))
            higher = &exit;
    }
    return lower && higher ? ExitSearch{.missing = MissingExit{number, *lower, *higher}} : ExitSearch();
}

QByteArray encodeExitsFile(std::span<const ExitRecord> exits) {
    ByteWriter file;
    file.i32(0).i32(std::ssize(exits));
    int position = 0;
    for (const ExitRecord& exit : exits) {
        ByteWriter record;
        record.u8(exit.jurisdiction)
            .bytes(toNarrowField(exit.road, roadBytes))
            .bytes(toNarrowField(exit.number, numberBytes))
            .i32(exit.latitude)
            .i32(exit.longitude);
        file.bytes(scrambled(record.data(), position++));
    }
    return file.data();
}

} // namespace cartavel

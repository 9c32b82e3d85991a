/*
 * Reads, writes and searches a file of fixed-length junction records. `Open` keeps the file's
 * bytes in memory, and `ReadJunction` decodes one record by its number whenever it is needed. The
 * lookup by location id and the text search both build on that. A search first turns the text into
 * a query, then walks the records in file order, so the ids it gives are ascending.
 */
#include "cartavel/mapdata/places/junction_table.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/packed_name.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/tiles/map_data.h"

#include <algorithm>

namespace cartavel {
namespace {

constexpr int headerBytes = 4;
// 1 byte of jurisdiction, 1 of kind, 4 of node id, 5 names of 6 bytes and a place of 14: 1 + 1 + 4
// + 30 + 14 = 50.
constexpr int junctionBytes = 50;
constexpr int roadNameBytes = 6;
constexpr int placeNameBytes = 14;
constexpr int codeLength = 2;
/// A longer name is cut to one character less than this.
constexpr int longestName = 35;

/// A crossing keeps its second jurisdiction where a junction has its first road name.
int roadNameCount(const JunctionEntry& junction) {
    // The flag counts as 1, so a crossing has 5 - 1 = 4 names.
    return int(junction.roadNames.size()) - junction.isCrossing;
}

// A field that cannot be decoded reads as empty, so the rest of its record is still usable.
QString readNameOrEmpty(ByteReader& in, int fieldBytes) {
    return DecodePackedName(in.bytes(fieldBytes)).value_or("").trimmed();
}

/// "I-35" and "I 35" are the same road.
QString bareRoadName(QString name) {
    return name.remove(u'-').remove(u' ');
}

// What a search text asks for. `matches` leaves the first jurisdiction to its caller.
struct JunctionQuery {
    int jurisdiction = 0;
    /// 0 unless a crossing is asked for.
    int secondJurisdiction = 0;
    // Bare names. An empty one is contained in every name and so asks for nothing.
    QStringList roads;

    // Each wanted road must be part of some name of the junction, in any order: "I35" also finds
    // "I-35E". Plain junctions have a second jurisdiction of 0, so a query for a crossing passes
    // them over.
    bool matches(const JunctionEntry& junction) const {
        const auto hasRoad = [&](const QString& road) {
            return std::ranges::any_of(junction.roadNames,
                                       [&](const QString& name) { return bareRoadName(name).contains(road); });
        };
        return (secondJurisdiction == 0 || secondJurisdiction == junction.secondJurisdiction) &&
               std::ranges::all_of(roads, hasRoad);
    }
};

/// "TX-OK" or "TX-OK I-35".
std::optional<JunctionQuery> parseCrossing(const QString& text) {
    // Five characters, as in "TX-OK". Any separator will do in the middle, but a letter or digit
    // there, as in "DALLAS", means an ordinary name. The order of the codes counts, because the
    // first is compared with the record's own jurisdiction.
    constexpr int codesLength = 2 * codeLength + 1;
    if (text.size() < codesLength || text[codeLength].isLetterOrNumber())
        return {};
    const JunctionQuery query{GetStateNo(text.left(codeLength)),
                              GetStateNo(text.mid(codeLength + 1, codeLength)),
                              {bareRoadName(text.mid(codesLength).trimmed())}};
    return query.jurisdiction && query.secondJurisdiction ? std::optional(query) : std::nullopt;
}

/// What follows "JCT": " I-35 & I-20 TX", or " TX-6 & I-20", where a state highway gives the jurisdiction.
std::optional<JunctionQuery> parseJunction(QString text) {
    // A code at the end goes before one at the start of a road, and is cut off so that it does not
    // become part of the second road's name.
    int jurisdiction = GetStateNo(text.right(codeLength));
    if (jurisdiction)
        text.chop(codeLength);
    // `mid(1)` drops the character after "JCT" whatever it is. " I-35 & I-20 TX" ends up as the
    // bare roads "I35" and "I20".
    const QString first = text.section(u'&', 0, 0).mid(1).trimmed();
    const QString second = text.section(u'&', 1, 1).trimmed();
    for (const QString& road : {first, second})
        if (!jurisdiction)
            jurisdiction = GetStateNo(road.left(codeLength));
    // Only the first road is required; without a second, "JCT I-35 TX" finds every Texas record
    // with that road.
    if (!jurisdiction || bareRoadName(first).isEmpty())
        return {};
    return JunctionQuery{jurisdiction, 0, {bareRoadName(first), bareRoadName(second)}};
}

} // namespace

// The fields must stay in the order in which `ReadJunction` takes them.
QByteArray encodeJunctionFile(std::span<const JunctionEntry> junctions) {
    ByteWriter out;
    out.i32(writtenDataType);
    for (const JunctionEntry& junction : junctions) {
        out.u8(junction.jurisdiction).u8(junction.isCrossing).i32(junction.nodeId);
        // One byte and five zeros fill exactly one name slot, which keeps the record at 50 bytes.
        if (junction.isCrossing)
            out.u8(junction.secondJurisdiction).zeros(roadNameBytes - 1);
        for (int i = 0; i < roadNameCount(junction); ++i)
            out.bytes(encodePackedName(junction.roadNames[i], roadNameBytes));
        out.bytes(encodePackedName(junction.placeName, placeNameBytes));
    }
    return out.data();
}

bool CJunctionTable::Open(const QString& folder, int dataType) {
    const QByteArray file = readTypedFile(folder, "dataw10.bin", dataType).value_or(QByteArray());
    // The file has no count: its length must be one of whole junctions.
    const bool whole = (file.size() - headerBytes) % junctionBytes == 0;
    // 104 bytes are two junctions; 110 bytes are refused and leave the table empty. An absent file
    // also fails the length test, since -4 is no multiple of 50, so the result asks for emptiness
    // first.
    file_ = whole ? file : QByteArray();
    return file.isEmpty() || whole;
}

int CJunctionTable::count() const {
    return IsOpen() ? int((file_.size() - headerBytes) / junctionBytes) : 0;
}

std::optional<JunctionEntry> CJunctionTable::ReadJunction(int number) const {
    if (number < 0 || number >= count())
        return {};
    ByteReader in(file_, headerBytes + qint64(number) * junctionBytes);
    // Initializers in braces run from left to right, so these reads follow the byte order of the
    // record.
    JunctionEntry junction{.jurisdiction = in.u8(), .isCrossing = in.u8() == 1, .nodeId = in.i32()};
    // All six bytes are taken, though only the first has a value, so that the names start at the
    // right place.
    if (junction.isCrossing)
        junction.secondJurisdiction = in.bytes(roadNameBytes).front();
    for (int i = 0; i < roadNameCount(junction); ++i)
        junction.roadNames[i] = readNameOrEmpty(in, roadNameBytes);
    junction.placeName = readNameOrEmpty(in, placeNameBytes);
    return junction;
}

std::optional<LocationRecord> CJunctionTable::GetJunctionLocation(int locationId, const CMapData& map) const {
    const auto junction = locationId >= junctionIdBase ? ReadJunction(locationId - junctionIdBase) : std::nullopt;
    if (!junction)
        return {};
    LocationRecord location{.position = map.GetNodeXY(junction->nodeId), .locationId = locationId};
    const auto& roads = junction->roadNames;
    if (junction->isCrossing) {
        location.name = QString("%1-%2 %3")
                            .arg(GetStateAbbreviation(junction->jurisdiction),
                                 GetStateAbbreviation(junction->secondJurisdiction), roads[0]);
    } else {
        location.name = QString("Jct %1 & %2").arg(roads[0], roads[1]);
        location.jurisdiction = junction->jurisdiction;
    }

    // "DALLAS TX" gives the jurisdiction of TX and the place "DALLAS". This code replaces a
    // junction's own jurisdiction, and it is the only one that a crossing's location can get.
    QString place = junction->placeName;
    if (const int jurisdiction = GetStateNo(place.right(codeLength))) {
        location.jurisdiction = jurisdiction;
        place = place.chopped(codeLength).trimmed();
    }
    if (!place.isEmpty())
        location.name += " by " + place;
    if (location.name.size() > longestName)
        location.name.truncate(longestName - 1);
    return location;
}

std::vector<int> CJunctionTable::SearchJunctionText(const QString& text, int capacity) const {
    const QString prefix = "JCT";
    const QString wanted = text.trimmed().toUpper();
    const auto query = wanted.startsWith(prefix) ? parseJunction(wanted.mid(prefix.size())) : parseCrossing(wanted);
    std::vector<int> ids;
    // Text that gave no query ends the loop before its first step.
    for (int number = 0; query && number < count() && std::ssize(ids) < capacity; ++number) {
        // The first byte of a record is its jurisdiction, so the names of records from elsewhere
        // are never decoded. `ReadJunction` has a value here because the number is below
        // `count()`.
        const int jurisdiction = bytesOf(file_)[headerBytes + qint64(number) * junctionBytes];
        if (jurisdiction == query->jurisdiction && query->matches(*ReadJunction(number)))
            ids.push_back(junctionIdBase + number);
    }
    return ids;
}

} // namespace cartavel

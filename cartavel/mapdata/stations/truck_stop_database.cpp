/*
 * Loads the truck stop file whole and keeps its bytes scrambled as on the disk, with a decoded
 * head for each record and a table from id to slot. Searches use the heads; texts are unscrambled
 * and decoded from the bytes whenever they are asked for. A save writes to the disk first and
 * changes memory only after that has worked, and it updates the road links through the link file.
 * Comments lie in a separate file at a place computed from the id. Open comes first, since the
 * paths and tables are set there.
 */
#include "cartavel/mapdata/stations/truck_stop_database.h"

#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/codec/scramble.h"
#include "cartavel/mapdata/codec/text.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/stations/station_link_file.h"

#include <QFile>

#include <algorithm>

namespace cartavel {
namespace {

constexpr int version = 2;
constexpr int layout = 1;
constexpr int layoutOffset = 6;
/// Where the highest id and the number of records follow each other.
constexpr int countsOffset = 284;
constexpr int headerBytes = 292;
constexpr quint32 headerKey = 0x54534442;
constexpr int commentBytes = 200;
constexpr int noSlot = -1;

qint64 offsetOf(int slot) {
    // Widened before the product, so that it is computed in 64 bits. Slot 2 begins at 292 + 2 *
    // 449 = 1190.
    return headerBytes + qint64(slot) * truckStopRecordBytes;
}

// Serves both directions: the same call with the same key scrambles plain bytes and restores
// scrambled ones. It works on a copy, so the caller's bytes stay as they are.
QByteArray scrambled(QByteArray bytes, quint32 key) {
    ScrambleRecord(bytes, key);
    return bytes;
}

QByteArray withCounts(const QByteArray& header, int maxTSID, qint64 count) {
    return ByteWriter().bytes(header.left(countsOffset)).i32(maxTSID).i32(count).data();
}

/// The ids, sorted by what `keyOf` makes of each.
std::vector<int> sortedBy(const std::vector<int>& ids, auto keyOf) {
    std::vector<std::pair<decltype(keyOf(0)), int>> entries;
    for (const int id : ids)
        entries.emplace_back(keyOf(id), id);
    std::sort(entries.begin(), entries.end());
    std::vector<int> sorted;
    for (const auto& entry : entries)
        sorted.push_back(entry.second);
    return sorted;
}

} // namespace

bool CTruckStopDatabase::Open(const QString& folder) {
    // Loading appends to the heads, so a second pass over an open database would put them out of
    // step with the slots.
    if (IsOpen())
        return true;
    const std::optional<QByteArray> read = readDataFile(folder, fileName);
    damaged_ = false;
    if (!read)
        return false;
    const QByteArray& file = *read;
    const QByteArray header = scrambled(file.left(headerBytes), headerKey);
    ByteReader counts(header, countsOffset);
    const int maxTSID = counts.i32();
    const int count = counts.i32();
    // The file may be longer than its records need, but not shorter: three records need 292 + 3 *
    // 449 = 1639 bytes. Nothing is stored before all checks have passed, so a refused file leaves
    // the database closed.
    damaged_ = !counts.ok() || ByteReader(header).i32() != version ||
               ByteReader(header, layoutOffset).i16() != layout || maxTSID < 0 || maxTSID > highestTSID || count < 0 ||
               offsetOf(count) > file.size();
    if (damaged_)
        return false;

    // Must be set before the loop, because plainRecord reads from it.
    file_ = file;
    slotOf_.assign(maxTSID + 1, noSlot);
    for (int slot = 0; slot < count; ++slot) {
        // Every record gets a head, even one whose id is out of range, so that the index of a head
        // is its slot. If two records share an id, the later one is found.
        const int tsid = heads_.emplace_back(decodeTruckStop(plainRecord(slot))).TSID;
        if (tsid >= 1 && tsid <= maxTSID)
            slotOf_[tsid] = slot;
    }

    path_ = dataFilePath(folder, fileName);
    commentsPath_ = dataFilePath(folder, "tscomments.txt");
    // NewOnly fails when the file exists, so comments already written are kept. Opening succeeds
    // whether or not this file could be made.
    if (QFile comments(commentsPath_); comments.open(QIODevice::NewOnly))
        comments.resize(qint64(maxTSID) * commentBytes);
    return true;
}

QByteArray CTruckStopDatabase::plainRecord(int slot) const {
    // The key is taken from the slot, so a record's scrambled bytes cannot simply be moved to
    // another slot.
    return scrambled(file_.mid(offsetOf(slot), truckStopRecordBytes), recordKey(slot));
}

const TruckStopHead* CTruckStopDatabase::ReadTruckStopHead(int tsid) const {
    // The cast turns a negative id into a huge number, so one comparison covers both ends. Id 0 is
    // within the table but never has a slot.
    return size_t(tsid) < slotOf_.size() && slotOf_[tsid] != noSlot ? &heads_[slotOf_[tsid]] : nullptr;
}

std::optional<TruckStopRecord> CTruckStopDatabase::ReadTruckStop(int tsid) const {
    return ReadTruckStopHead(tsid) ? std::optional(decodeTruckStop(plainRecord(slotOf_[tsid]))) : std::nullopt;
}

std::vector<int> CTruckStopDatabase::GetOrder(TruckStopOrder order) const {
    std::vector<int> ids;
    // Ids may have gaps. Only those with a record are collected, which is why the keys below can
    // use the results without checking them.
    for (int tsid = 1; tsid <= GetMaxTSID(); ++tsid) {
        if (ReadTruckStopHead(tsid))
            ids.push_back(tsid);
    }
    switch (order) {
    case TruckStopOrder::Jurisdiction:
        return sortedBy(ids, [&](int id) { return GetStateNo(ReadTruckStop(id)->State); });
    case TruckStopOrder::Name: return sortedBy(ids, [&](int id) { return ReadTruckStop(id)->Name.toLower(); });
    case TruckStopOrder::Chain: return sortedBy(ids, [&](int id) { return ReadTruckStopHead(id)->Chain; });
    case TruckStopOrder::Location: return sortedBy(ids, [&](int id) { return ReadTruckStopHead(id)->position; });
    }
    return {};
}

std::vector<TruckStopDistance> CTruckStopDatabase::FindTruckStopsInRadius(MapPoint centre, double metres) const {
    std::vector<TruckStopDistance> found;
    for (const int tsid : GetOrder(TruckStopOrder::Location)) {
        // The exact distance is compared and the rounded one reported: with a radius of 1500, a
        // stop 1499.6 metres away is found and given as 1500.
        if (const double distance = distanceBetween(centre, ReadTruckStopHead(tsid)->position); distance < metres)
            found.push_back({tsid, int(std::min<double>(distance + 0.5, INT32_MAX))});
    }
    return found;
}

bool CTruckStopDatabase::SaveTruckStop(const TruckStopRecord& record, CStationLinkFile& links) {
    if (!IsOpen() || record.TSID < 1 || record.TSID > highestTSID)
        return false;
    if (ReadTruckStopHead(record.TSID))
        return replace(record, links);
    return append(record) && links.AddStation(record.TSID, record.position);
}

bool CTruckStopDatabase::replace(const TruckStopRecord& record, CStationLinkFile& links) {
    const int slot = slotOf_[record.TSID];
    const MapPoint before = heads_[slot].position;
    // Does nothing when the position is unchanged, so that an edit of texts alone leaves the link
    // file untouched.
    const auto relink = [&](MapPoint from, MapPoint to) {
        return from == to || (links.RemoveStation(record.TSID, from) && links.AddStation(record.TSID, to));
    };
    // The links go first because they can be put back by the same step with the positions
    // exchanged. The old record is passed to the encoder so that bytes no field claims are carried
    // over.
    if (!relink(before, record.position) ||
        !write(offsetOf(slot), encodeTruckStop(record, plainRecord(slot)), recordKey(slot))) {
        relink(record.position, before);
        return false;
    }
    heads_[slot] = record;
    return true;
}

/// The header is written last, so that it never counts a record that is not there.
bool CTruckStopDatabase::append(const TruckStopRecord& record) {
    const int slot = int(heads_.size());
    const int maxTSID = std::max(GetMaxTSID(), record.TSID);
    // If the header cannot be written, the list of heads has not grown, and the next new record
    // takes this same slot.
    if (!write(offsetOf(slot), encodeTruckStop(record), recordKey(slot)) ||
        !write(0, withCounts(scrambled(file_.left(headerBytes), headerKey), maxTSID, slot + 1), headerKey))
        return false;
    heads_.push_back(record);
    // Ids skipped by the new highest one get no slot: going from 10 to 14 leaves 11 to 13 without
    // a record.
    slotOf_.resize(maxTSID + 1, noSlot);
    slotOf_[record.TSID] = slot;
    return true;
}

bool CTruckStopDatabase::write(qint64 offset, QByteArray plain, quint32 key) {
    const QByteArray bytes = scrambled(std::move(plain), key);
    if (!writeInPlace(path_, offset, bytes))
        return false;
    // Grows the copy in memory when a record is appended; for a replaced record or the header the
    // size stays the same.
    file_.resize(std::max<qint64>(file_.size(), offset + bytes.size()));
    file_.replace(offset, bytes.size(), bytes);
    return true;
}

bool CTruckStopDatabase::SetComments(int tsid, const QString& text) {
    const QString kept = text.left(commentBytes - 1);
    // The id need not have a record, only lie within the range. A text of 20 characters writes 21
    // bytes, and the rest of its 200 stay as they were.
    return tsid >= 1 && tsid <= GetMaxTSID() &&
           writeInPlace(commentsPath_, qint64(tsid) * commentBytes, toNarrowField(kept, int(kept.size()) + 1));
}

QString CTruckStopDatabase::GetComments(int tsid) const {
    QFile file(commentsPath_);
    if (tsid < 1 || tsid > GetMaxTSID() || !file.open(QIODevice::ReadOnly) || !file.seek(qint64(tsid) * commentBytes))
        return {};
    const QByteArray comment = file.read(commentBytes - 1);
    return ToWideText(bytesOf(comment));
}

QByteArray encodeTruckStopFile(std::span<const TruckStopRecord> records) {
    int maxTSID = 0;
    QByteArray body;
    for (int slot = 0; const TruckStopRecord& record : records) {
        maxTSID = std::max(maxTSID, record.TSID);
        body += scrambled(encodeTruckStop(record), recordKey(slot++));
    }
    // These fields and zeros make 4 + 2 + 2 + 284 = 292 bytes; withCounts keeps the first 284 and
    // puts the two counts behind them.
    const QByteArray header = ByteWriter().i32(version).i16(0).i16(layout).zeros(countsOffset).data();
    return scrambled(withCounts(header, maxTSID, std::ssize(records)), headerKey) + body;
}

} // namespace cartavel

/*
 * Keeps a table on the disk in which each road has a row of equally many station slots, so that a
 * road's stations are reached by one seek. The short header holds the slot count, and a count
 * above zero is also what marks the file as open. Adding and removing ask the map for the roads
 * near a position, then read, change and rewrite the row of each. Linking into lists chooses slots
 * in the same way but leaves the file alone. Open or Create must succeed before rows can be read
 * or written.
 */
#include "cartavel/mapdata/stations/station_link_file.h"

#include "cartavel/mapdata/map_data_set.h"
#include "cartavel/mapdata/tiles/nearby_roads.h"

#include <QFile>

namespace cartavel {
namespace {

constexpr int version = 1;
constexpr int headerBytes = 6;
// One i32 and three i16, as decodeSlots reads and WriteSlots writes them: 4 + 2 + 2 + 2.
constexpr qint64 slotBytes = 10;
constexpr int linkMetres = 10'000;
/// How far a neighbouring tile may begin for its roads to be looked at.
constexpr int truckStopTileReach = 8000;
constexpr int terminalTileReach = 5000;
constexpr auto readWrite = QIODevice::ReadWrite | QIODevice::Unbuffered;

int slotTenths(double tenths) {
    return int(std::min<double>(tenths + 0.5, INT16_MAX));
}

/// By road id, the slot that a station at that position gets.
std::map<int, StationSlot> slotsAround(const MapDataSet& data, int stationId, MapPoint position, int tileReach) {
    std::map<int, StationSlot> byRoad;
    for (const NearbyRoad& near : roadsNear(data.map, position, linkMetres, tileReach)) {
        const auto road = data.roads.ReadRoad(RoadKey::national(near.roadId));
        const auto known = byRoad.find(near.roadId);
        // A road can come up more than once; only its nearest hit is kept, and on a tie the first.
        // Roads without a record get no slot.
        if (!road || (known != byRoad.end() && known->second.offRoad <= near.hit.distance))
            continue;
        // The two distances add up to the road's length but for rounding: with a length of 120 and
        // 45.3 along, the slot holds 45 and 75.
        const double along = distanceFromLowNode(road->Length, near.shape, near.hit);
        byRoad[near.roadId] = {stationId, near.hit.distance, slotTenths(along), slotTenths(road->Length - along)};
    }
    return byRoad;
}

// Station id 0 marks a free slot and ends the list, so filled slots must stand together at the
// front of a row. A slot cut short by the end of the bytes is dropped.
RoadStations decodeSlots(const QByteArray& bytes) {
    RoadStations stations;
    for (ByteReader in(bytes);;) {
        const StationSlot station{in.i32(), in.i16(), in.i16(), in.i16()};
        if (!in.ok() || station.stationId == 0)
            return stations;
        stations.push_back(station);
    }
}

bool eraseStation(RoadStations& stations, int stationId) {
    return std::erase_if(stations, [&](const StationSlot& held) { return held.stationId == stationId; }) > 0;
}

} // namespace

// With room for two, held distances of 50 and 300 and a new one of 100, the 300 is replaced. A
// station as far off as those held, or farther, is left out of a full list.
void placeStation(RoadStations& stations, const StationSlot& station, int room) {
    const auto isFarther = [&](const StationSlot& held) { return held.offRoad > station.offRoad; };
    if (std::ssize(stations) < room)
        stations.push_back(station);
    else if (const auto farther = std::ranges::find_if(stations, isFarther); farther != stations.end())
        *farther = station;
}

CStationLinkFile::CStationLinkFile(const MapDataSet& data) : data_(data), file_(std::make_unique<QFile>()) {}

CStationLinkFile::~CStationLinkFile() = default;

bool CStationLinkFile::Open(const QString& path, int wantedSlotCount) {
    file_ = std::make_unique<QFile>(path);
    slotCount_ = 0;
    if (!file_->exists())
        return Create(wantedSlotCount);
    if (!file_->open(readWrite))
        return openForReading(path);
    // A header too short to read makes this fail and leaves the file as it was; one that reads
    // well but has no slots leads to a new file.
    return readHeader() && (IsOpen() || Create(wantedSlotCount));
}

bool CStationLinkFile::openForReading(const QString& path) {
    file_ = std::make_unique<QFile>(path);
    slotCount_ = 0;
    return file_->exists() && file_->open(QIODevice::ReadOnly | QIODevice::Unbuffered) && readHeader() && IsOpen();
}

bool CStationLinkFile::readHeader() {
    const QByteArray header = file_->read(headerBytes);
    // Reading starts behind the version. A negative count becomes 0, which means not open.
    ByteReader in(header, sizeof version);
    slotCount_ = std::max<int>(in.i16(), 0);
    return in.ok();
}

bool CStationLinkFile::Create(int slotCount) {
    // These checks come before the old file is touched. The name is empty until a path has been
    // opened, and a file open for reading only must not be replaced.
    if (slotCount < 1 || file_->fileName().isEmpty() || (file_->isOpen() && !file_->isWritable()))
        return false;
    // Made anew with the mode of the map's own files, whatever mode the old one had: other programs read the links
    // too. Where the old file cannot be removed, it is emptied in place.
    if (file_->isOpen())
        file_->remove();
    file_->close();
    const bool created = file_->open(readWrite | QIODevice::Truncate) &&
                         file_->write(ByteWriter().i32(version).i16(slotCount).data()) == headerBytes &&
                         file_->resize(headerBytes + slotBytes * slotCount * data_.roads.roadIdBound());
    slotCount_ = created ? slotCount : 0;
    return created;
}

bool CStationLinkFile::seekRoad(int roadId) const {
    return IsOpen() && roadId >= 0 && file_->seek(headerBytes + slotBytes * slotCount_ * roadId);
}

RoadStations CStationLinkFile::ReadSlots(int roadId) const {
    return seekRoad(roadId) ? decodeSlots(file_->read(slotBytes * slotCount_)) : RoadStations();
}

bool CStationLinkFile::WriteSlots(int roadId, const RoadStations& stations) {
    ByteWriter out;
    for (const StationSlot& station : stations)
        out.i32(station.stationId).i16(station.offRoad).i16(station.toLoNode).i16(station.toHiNode);
    // The row is always written at full width, so that stations dropped from the list do not
    // linger: two stations in 15 slots give 20 bytes and 130 zeros.
    const QByteArray row = out.data().leftJustified(slotBytes * slotCount_, '\0', true);
    return file_->isWritable() && seekRoad(roadId) && file_->write(row) == row.size();
}

std::vector<int> CStationLinkFile::FindRoadsOfStation(int stationId, int most) const {
    std::vector<int> roads;
    if (!seekRoad(0))
        return roads;
    // One seek is enough, since each read leaves the file at the next road's row. The whole file
    // is read unless `most` roads are found earlier.
    for (int roadId = 0; std::ssize(roads) < most; ++roadId) {
        const QByteArray row = file_->read(slotBytes * slotCount_);
        if (row.isEmpty())
            break;
        if (std::ranges::count(decodeSlots(row), stationId, &StationSlot::stationId) > 0)
            roads.push_back(roadId);
    }
    return roads;
}

bool CStationLinkFile::AddStation(int stationId, MapPoint position) {
    bool written = IsOpen();
    for (const auto& [roadId, station] : slotsAround(data_, stationId, position, truckStopTileReach)) {
        RoadStations stations = ReadSlots(roadId);
        // Taken out first, so that adding a station again refreshes its slot instead of filling a
        // second one.
        eraseStation(stations, stationId);
        placeStation(stations, station, slotCount_);
        written = written && WriteSlots(roadId, stations);
    }
    return written;
}

// The position must be the one the station was linked at, because only roads near it are looked
// at. Rows that do not hold the station are not rewritten.
bool CStationLinkFile::RemoveStation(int stationId, MapPoint position) {
    bool written = IsOpen();
    for (const NearbyRoad& near : roadsNear(data_.map, position, linkMetres, tileMetres)) {
        if (RoadStations stations = ReadSlots(near.roadId); eraseStation(stations, stationId))
            written = written && WriteSlots(near.roadId, stations);
    }
    return written;
}

// Does not look for the station in the lists, so each station should be passed once. The file must
// be open, as its slot count limits every list.
void CStationLinkFile::LinkStation(int stationId, MapPoint position, std::map<int, RoadStations>& lists) const {
    for (const auto& [roadId, station] : slotsAround(data_, stationId, position, terminalTileReach))
        placeStation(lists[roadId], station, slotCount_);
}

} // namespace cartavel

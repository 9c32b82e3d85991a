#pragma once

#include "cartavel/mapdata/map_point.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

class QFile;

namespace cartavel {

struct MapDataSet;

/// A station beside a road.
struct StationSlot {
    int stationId = 0;
    /// Metres from the road.
    int offRoad = 0;
    /// Tenths of a mile along the road to its ends.
    int toLoNode = 0;
    int toHiNode = 0;

    bool operator==(const StationSlot&) const = default;
};

/// The filled slots of one road.
using RoadStations = std::vector<StationSlot>;

/// Gives the station a free slot or, when all `room` are taken, that of the first station farther from the road.
void placeStation(RoadStations& stations, const StationSlot& station, int room);

/// The file `datawhts`, which has a fixed number of slots for each road. Unlike the map's files it stays on the disk.
class CStationLinkFile {
public:
    static constexpr char fileName[] = "datawhts";
    static constexpr int defaultSlotCount = 15;

    explicit CStationLinkFile(const MapDataSet& data);
    ~CStationLinkFile();

    /// A file that is missing, or has no slots, is made anew with `wantedSlotCount`.
    bool Open(const QString& path, int wantedSlotCount = defaultSlotCount);
    /// Never makes or changes a file.
    bool openForReading(const QString& path);
    /// Makes the file that was last opened anew and empty, readable by others as the map's files are.
    bool Create(int slotCount = defaultSlotCount);
    bool IsOpen() const { return slotCount_ > 0; }
    int slotCount() const { return slotCount_; }

    RoadStations ReadSlots(int roadId) const;
    bool WriteSlots(int roadId, const RoadStations& stations);
    /// Road ids, ascending.
    std::vector<int> FindRoadsOfStation(int stationId, int most) const;

    /// Links the station, once, to each road within 10 km. This and the next are false when the file was not written.
    bool AddStation(int stationId, MapPoint position);
    bool RemoveStation(int stationId, MapPoint position);
    /// As `AddStation`, but into lists by road id in place of the file.
    void LinkStation(int stationId, MapPoint position, std::map<int, RoadStations>& lists) const;

private:
    bool readHeader();
    bool seekRoad(int roadId) const;

    const MapDataSet& data_;
    std::unique_ptr<QFile> file_;
    int slotCount_ = 0;
};

} // namespace cartavel

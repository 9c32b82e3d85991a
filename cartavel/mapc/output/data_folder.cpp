#include "cartavel/mapc/output/data_folder.h"

#include "cartavel/mapc/output/graph_files.h"
#include "cartavel/mapc/output/junctions.h"
#include "cartavel/mapc/output/tiles.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/place_file.h"

#include <QFile>

#include <numeric>

namespace cartavel::mapc {

namespace {

/// The decoded copy of the road file and the links from roads to truck stops, which both hold the old road ids, and the
/// Canadian places, whose towns in the place file have their codes only when the table is given again.
const QStringList formerFiles{"dataw5.che", "datawhts", "dataw9.bin"};

void addPlaceFiles(const std::vector<Place>& places, Files& files) {
    // A place's county number is one more than the record of the name; 0 is none.
    QStringList counties;
    QHash<QString, int> countyNumbers{{QString(), 0}};
    std::vector<PlaceRecord> records;
    for (const Place& place : places) {
        if (!countyNumbers.contains(place.county)) {
            counties << place.county;
            countyNumbers.insert(place.county, int(counties.size()));
        }
        records.push_back({place.name, place.jurisdiction, place.zip, countyNumbers[place.county], place.position});
    }

    std::vector<int> byName(places.size());
    std::iota(byName.begin(), byName.end(), 1);
    std::ranges::stable_sort(byName, std::greater(),
                             [&](int id) { return std::pair(places[id - 1].principal, places[id - 1].population); });
    std::vector<int> byZip = byName;
    // A Canadian place's code is found through the Canadian file; as a number it would pass for a zip.
    std::erase_if(byZip,
                  [&](int id) { return places[id - 1].zip <= severalZips || isCanadian(places[id - 1].jurisdiction); });

    files["dataw1.bin"] = encodePlaceFile(records, byName, byZip);
    files["dataw3.bin"] = encodeCountyFile(counties);
}

void addNetworkFiles(const Network& network, Files& files) {
    std::vector<RoadRecord> roads;
    for (const Road& road : network.roads)
        roads.push_back(road.record);
    std::vector<MapPoint> positions;
    for (const NodeName& node : network.nodes)
        positions.push_back(node.position);

    files["dataw2.bin"] = encodeGraphFile(network);
    files["dataw5.bin"] = encodeRoadFile(roads);
    files["dataw6.bin"] = encodeNodeFile(positions);
    files["dataw8.bin"] = encodeNodeNameFile(network.nodes);
    files["dataw10.bin"] = encodeJunctionFile(listJunctions(network));
    files["dataw14.bin"] = encodeBorderFile(network);
    if (std::ranges::any_of(roads, &RoadRecord::HazmatCodes))
        files["dataw26.bin"] = encodeHazmatFile(roads);
}

Files encodeFiles(const MapContent& content) try {
    Files files;
    addPlaceFiles(content.places, files);
    addNetworkFiles(content.network, files);
    files["dataw4.bin"] = encodeTileFile(cutIntoTiles(content));
    return files;
} catch (const std::logic_error& error) {
    throw CompileError(QString("The map does not fit the data files: %1").arg(error.what()));
}

} // namespace

void writeDataFolder(const MapContent& content, const QString& folder, Files files) {
    files.merge(encodeFiles(content));
    if (QFile::exists(dataFilePath(folder, "dataw1")))
        throw CompileError(QString("%1 holds a map of data type 0, which would hide the new one.").arg(folder));

    installFiles(files, folder, formerFiles);
}

} // namespace cartavel::mapc

#include "cartavel/mapc/output/data_folder.h"

#include "cartavel/mapc/output/graph_files.h"
#include "cartavel/mapc/output/junctions.h"
#include "cartavel/mapc/output/tiles.h"
#include "cartavel/mapdata/codec/data_file.h"
#include "cartavel/mapdata/places/place_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <numeric>

namespace cartavel::mapc {

namespace {

/// The decoded copy of the road file, and the links from roads to truck stops. Both hold the old road ids.
constexpr std::array cachesOfTheRoads{"dataw5.che", "datawhts"};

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
    std::erase_if(byZip, [&](int id) { return places[id - 1].zip <= severalZips; });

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

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw CompileError(QString("Cannot write %1: %2").arg(path, file.errorString()));
}

void replaceFile(const QString& source, const QString& target) {
    std::error_code error;
    std::filesystem::rename(source.toStdU16String(), target.toStdU16String(), error);
    if (error)
        throw CompileError(QString("Cannot replace %1: %2").arg(target, QString::fromStdString(error.message())));
}

} // namespace

void writeDataFolder(const MapContent& content, const QString& folder, Files files) {
    files.merge(encodeFiles(content));
    if (QFile::exists(dataFilePath(folder, "dataw1")))
        throw CompileError(QString("%1 holds a map of data type 0, which would hide the new one.").arg(folder));

    // Inside the folder, so that the files move within one file system.
    const bool made = QDir().mkpath(folder);
    const QTemporaryDir staging(folder + "/.new-XXXXXX");
    if (!made || !staging.isValid())
        throw CompileError(QString("Cannot write into %1.").arg(folder));
    for (const auto& [name, bytes] : files)
        writeFile(staging.filePath(name), bytes);

    for (const char* cache : cachesOfTheRoads) {
        const QString path = dataFilePath(folder, cache);
        if (QFile::exists(path) && !QFile::remove(path))
            throw CompileError(QString("Cannot remove the stale %1.").arg(path));
    }
    for (const auto& [name, bytes] : files)
        replaceFile(staging.filePath(name), dataFilePath(folder, name));
}

} // namespace cartavel::mapc

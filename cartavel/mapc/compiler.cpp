/*
 * Runs the whole compilation: reads the sources, turns them into roads, places and scenery, writes
 * the data folder and gathers a report. Roads come either from a GeoJSON file or from the highway
 * table, whose stretches are placed with the gazetteer and then split at state lines; from there
 * both take the same path. The inputs are read before the folder is written, and the truck stops
 * are linked afterwards, since that works on the written folder.
 */
#include "cartavel/mapc/compiler.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/geojson_roads.h"
#include "cartavel/mapc/input/postal_codes.h"
#include "cartavel/mapc/network/node_names.h"
#include "cartavel/mapc/network/state_lines.h"
#include "cartavel/mapc/output/data_folder.h"
#include "cartavel/mapc/output/station_files.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <QDir>
#include <QFileInfo>

namespace cartavel::mapc {

namespace {

// Names a dropped piece by its first road and the point where that road starts, so that the place
// can be looked up on a map. Mileage is listed by jurisdiction, as a piece may cross a line.
QString describe(const DroppedPiece& piece) {
    QStringList miles;
    for (const auto& [jurisdiction, total] : piece.milesByJurisdiction)
        miles << QString("%1 miles in %2").arg(total, 0, 'f', 1).arg(GetStateAbbreviation(jurisdiction));
    const LatLon start = unprojected(piece.firstRoad.shape.front());
    // A road without names gets the fallback text, since value() returns its second argument for
    // an index outside the list.
    return QString("Dropped, cut off from the mainland: %1 (%2) joined to %3 at %4, %5.")
        .arg(piece.roadCount == 1 ? QString("1 road") : QString("%1 roads").arg(piece.roadCount), miles.join(", "),
             piece.firstRoad.names.value(0, "a nameless road"), QString::number(start.latitude, 'f', 4),
             QString::number(start.longitude, 'f', 4));
}

} // namespace

QStringList CompileReport::lines() const {
    QStringList lines = warnings;
    for (const DroppedPiece& piece : dropped)
        lines << describe(piece);
    // Counts of zero leave their line out, while the closing summary is always written.
    if (truckStopCount > 0)
        lines << QString("Linked %1 truck stops to the roads near them.").arg(truckStopCount);
    if (postalCodeCount > 0 || canadianPlacesWithCodes > 0)
        lines << QString("Gave %1 Canadian places their postal codes, and wrote %2 postal codes.")
                     .arg(canadianPlacesWithCodes)
                     .arg(postalCodeCount);
    return lines << QString("Compiled %1 roads of %2 miles between %3 nodes, and %4 places. Pieces dropped: %5.")
                        .arg(roadCount)
                        .arg(miles, 0, 'f', 1)
                        .arg(nodeCount)
                        .arg(placeCount)
                        .arg(dropped.size());
}

CompileReport compileMap(const QString& sourcesFolder, const std::optional<QString>& roadsFile,
                         const QString& outFolder, const std::optional<QString>& stationsFile,
                         const std::optional<QString>& postalCodesFile) {
    CompileReport report;
    // Stays empty without a station list. The postal code file may join it below, and both reach
    // the folder through writeDataFolder.
    Files files = stationsFile ? encodeStationFiles(readStationList(*stationsFile)) : Files();
    const std::optional<PostalCodeTable> postalCodes =
        postalCodesFile ? std::optional(readPostalCodes(*postalCodesFile)) : std::nullopt;
    std::vector<SourceRoad> roads;
    if (roadsFile)
        roads = readGeoJsonRoads(*roadsFile);
    const Gazetteer gazetteer(readCityRows(sourcesFolder + "/cities.pbf"), readZipRows(sourcesFolder + "/US.txt"));
    const Geography geography = readGeography(sourcesFolder);
    if (roadsFile) {
        // Roads from a file state their own jurisdiction, so they are compared with the outlines
        // for warnings and are not split.
        report.warnings = strayFeatures(roads, geography.outlines);
    } else {
        const std::vector<Stretch> stretches = readHighwayTable(sourcesFolder + "/starter", gazetteer);
        roads = splitAtStateLines(stretches, geography.outlines);
        report.warnings = strayStretches(stretches, geography.outlines);
    }

    // Takes the cut-off roads out of the list itself, so it has to run before the network is built
    // from that list.
    report.dropped = dropCutOffRoads(roads);
    MapContent content{buildNetwork(roads), gazetteer.places(), geography.scenery};
    if (postalCodes) {
        report.canadianPlacesWithCodes = givePostalCodes(content.places, *postalCodes);
        report.postalCodeCount = int(postalCodes->codes.size());
        files["dataw9.bin"] = encodePostalCodeFile(postalCodes->places, postalCodes->codes);
    }
    nameNodes(content.network, content.places);
    // Must be looked up before writeDataFolder runs: the warning below reports the file as
    // removed, and afterwards there would be nothing left to find.
    const bool dropsPostalCodes = !postalCodes && QFileInfo::exists(QDir(outFolder).filePath("dataw9.bin"));
    writeDataFolder(content, outFolder, files);
    report.truckStopCount = linkTruckStops(outFolder);
    if (dropsPostalCodes)
        report.warnings << "Removed dataw9.bin, the Canadian postal codes of an earlier run: give the table with "
                           "--postal-codes to keep them.";
    // Road ids change with the input; these files name roads by their ids, so they no longer fit.
    for (const char* stale : {"datawcrt.bin", "dataw26.bin"}) {
        if (QFileInfo::exists(QDir(outFolder).filePath(stale)))
            report.warnings
                << QString("%1 names the roads of the former network by their ids: make it again.").arg(stale);
    }

    report.nodeCount = int(content.network.nodes.size());
    report.roadCount = int(content.network.roads.size());
    report.placeCount = int(content.places.size());
    // Record lengths are in tenths of a mile: a Length of 125 adds 12.5 miles.
    for (const Road& road : content.network.roads)
        report.miles += road.record.Length / 10.0;
    return report;
}

} // namespace cartavel::mapc

/*
 * Reads each GeoJSON feature into one road, geometry first and properties second. That order
 * matters for the length: the geometry supplies a measured one, which a given "miles" then
 * replaces.
 */
#include "cartavel/mapc/input/geojson_roads.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/geojson.h"

namespace cartavel::mapc {

namespace {

void readGeometry(const QJsonValue& geometry, SourceRoad& road) {
    require(geometry["type"] == "LineString", "the geometry is not a LineString");
    const std::vector<LatLon> line = readLine(geometry["coordinates"]);
    road.shape = projected(line);
    // Measured on the unrounded positions, not on the projected shape.
    for (std::size_t i = 1; i < line.size(); ++i)
        road.miles += geodesicMiles(line[i - 1], line[i]);
}

void readProperties(const QJsonValue& properties, SourceRoad& road) {
    road.names = readNames(properties);
    // Text, a fraction or a missing value reads as 0 and fails the range check.
    road.routingClass = properties["class"].toInt();
    require(road.routingClass >= TollClass && road.routingClass <= TruckRestrictedClass, "\"class\" is not 1 to 8");
    road.jurisdiction = readJurisdiction(properties);

    // A value that is not a number becomes -1, which the check below rejects.
    if (const QJsonValue miles = properties["miles"]; isGiven(miles))
        road.miles = miles.toDouble(-1);
    require(road.miles >= 0 && road.miles <= SourceRoad::maxMiles, "the length is not a number of 0 to 3000 miles");

    const QJsonValue staa = properties["staa"];
    require(!isGiven(staa) || staa.isBool() || staa == 0 || staa == 1, "\"staa\" is neither true nor false");
    // toBool gives false for a number, so 1 needs its own comparison.
    road.staa = staa.toBool() || staa == 1;
}

} // namespace

std::vector<SourceRoad> readGeoJsonRoads(const QString& path) {
    std::vector<SourceRoad> roads;
    forEachFeature(path, "roads", [&](const QJsonValue& geometry, const QJsonValue& properties) {
        readGeometry(geometry, roads.emplace_back());
        readProperties(properties, roads.back());
    });
    return roads;
}

} // namespace cartavel::mapc

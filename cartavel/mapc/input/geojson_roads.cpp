#include "cartavel/mapc/input/geojson_roads.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <QJsonArray>

namespace cartavel::mapc {

namespace {

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw CompileError(otherwise);
}

/// Programs that export GeoJSON write a null for an empty cell.
bool isGiven(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

void readGeometry(const QJsonValue& geometry, SourceRoad& road) {
    require(geometry["type"] == "LineString", "the geometry is not a LineString");
    LatLon previous;
    for (const QJsonValue pair : geometry["coordinates"].toArray()) {
        const LatLon position{pair[1].toDouble(), pair[0].toDouble()};
        require(isInMapHemisphere(position), "a point is not a longitude west and a latitude north, in that order");
        if (!road.shape.empty())
            road.miles += geodesicMiles(previous, position);
        road.shape.push_back(projected(position));
        previous = position;
    }
    require(road.shape.size() >= 2, "the line has fewer than two points");
}

void readProperties(const QJsonValue& properties, SourceRoad& road) {
    const QJsonValue names = properties["names"];
    require(names.isArray() || !isGiven(names), "\"names\" is not a list of texts");
    for (const QJsonValue name : names.toArray()) {
        require(name.isString(), "\"names\" is not a list of texts");
        road.names << transliterated(name.toString());
    }

    road.routingClass = properties["class"].toInt();
    require(road.routingClass >= TollClass && road.routingClass <= TruckRestrictedClass, "\"class\" is not 1 to 8");
    road.jurisdiction = GetStateNo(properties["jurisdiction"].toString());
    require(road.jurisdiction != 0, "\"jurisdiction\" is not one of the map's two-letter codes");

    if (const QJsonValue miles = properties["miles"]; isGiven(miles))
        road.miles = miles.toDouble(-1);
    require(road.miles >= 0 && road.miles <= SourceRoad::maxMiles, "the length is not a number of 0 to 3000 miles");

    const QJsonValue staa = properties["staa"];
    require(!isGiven(staa) || staa.isBool() || staa == 0 || staa == 1, "\"staa\" is neither true nor false");
    road.staa = staa.toBool() || staa == 1;
}

} // namespace

std::vector<SourceRoad> readGeoJsonRoads(const QString& path) {
    const QJsonArray features = readJsonSource(path).value("features").toArray();
    if (features.isEmpty())
        throw CompileError(QString("%1 is not a FeatureCollection with roads in it.").arg(path));

    std::vector<SourceRoad> roads;
    for (const QJsonValue feature : features) {
        SourceRoad& road = roads.emplace_back();
        try {
            readGeometry(feature["geometry"], road);
            readProperties(feature["properties"], road);
        } catch (const CompileError& error) {
            throw CompileError(
                QString("%1, feature %2: %3.").arg(path, QString::number(roads.size()), QString(error.what())));
        }
    }
    return roads;
}

} // namespace cartavel::mapc

/*
 * Shared checks and readers for GeoJSON input. forEachFeature walks the file and hands each
 * feature to a callback, which calls the small readers; these throw a bare reason, and
 * forEachFeature adds where it happened. The first bad feature ends the reading.
 */
#include "cartavel/mapc/input/geojson.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapc/map_content.h"
#include "cartavel/mapdata/jurisdictions.h"

#include <QJsonArray>

namespace cartavel::mapc {

void require(bool holds, const char* otherwise) {
    if (!holds)
        throw CompileError(otherwise);
}

bool isGiven(const QJsonValue& value) {
    return !value.isUndefined() && !value.isNull();
}

std::vector<LatLon> readLine(const QJsonValue& coordinates) {
    std::vector<LatLon> line;
    for (const QJsonValue pair : coordinates.toArray()) {
        // GeoJSON puts longitude first: [-94.6, 39.1] is latitude 39.1, longitude -94.6. A swapped
        // pair fails the next check, as does a missing number, which reads as 0.
        line.push_back({pair[1].toDouble(), pair[0].toDouble()});
        require(isInMapHemisphere(line.back()), "a point is not a longitude west and a latitude north, in that order");
    }
    // Also catches coordinates that are not an array, since toArray then gives an empty one.
    require(line.size() >= 2, "the line has fewer than two points");
    return line;
}

QStringList readNames(const QJsonValue& properties) {
    QStringList texts;
    const QJsonValue names = properties["names"];
    // A missing or null list is allowed and gives no names.
    require(names.isArray() || !isGiven(names), "\"names\" is not a list of texts");
    for (const QJsonValue name : names.toArray()) {
        require(name.isString(), "\"names\" is not a list of texts");
        texts << transliterated(name.toString());
    }
    return texts;
}

int readJurisdiction(const QJsonValue& properties) {
    const int jurisdiction = GetStateNo(properties["jurisdiction"].toString());
    require(jurisdiction != 0, "\"jurisdiction\" is not one of the map's two-letter codes");
    return jurisdiction;
}

void forEachFeature(const QString& path, const QString& things,
                    const std::function<void(const QJsonValue& geometry, const QJsonValue& properties)>& read) {
    const QJsonArray features = readJsonSource(path).value("features").toArray();
    if (features.isEmpty())
        throw CompileError(QString("%1 is not a FeatureCollection with %2 in it.").arg(path, things));

    int number = 0;
    for (const QJsonValue feature : features) {
        ++number;
        try {
            read(feature["geometry"], feature["properties"]);
        } catch (const CompileError& error) {
            // The reasons are written without a capital or a full stop to fit this sentence, as in
            // "roads.json, feature 3: the geometry is not a LineString."
            throw CompileError(
                QString("%1, feature %2: %3.").arg(path, QString::number(number), QString(error.what())));
        }
    }
}

} // namespace cartavel::mapc

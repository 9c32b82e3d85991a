/*
 * Reads the two sources into records: streets and water from GeoJSON, exits from a CSV list.
 * Values are checked with `require` while they are read, and one bad value stops the whole file
 * rather than dropping a single record. The GeoJSON reader sorts each feature it is handed into
 * lakes, streams or streets; the exit reader goes line by line and adds the path and line number
 * to an error.
 */
#include "cartavel/mapc/streets/street_sources.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/geojson.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapdata/jurisdictions.h"
#include "cartavel/mapdata/places/postal_code.h"

#include <QJsonArray>

namespace cartavel::mapc {

namespace {

/// A number or a text of digits; 0 when none is given.
int readWholeNumber(const QJsonValue& value, int largest, const char* otherwise) {
    // `toInt` gives 0 when it fails, so a missing or empty value needs no branch of its own. A
    // fraction such as 12.5 and a negative number are refused.
    bool isNumber = false;
    const int number = value.toVariant().toString().toInt(&isNumber);
    require(!isGiven(value) || value == "" || (isNumber && number >= 0 && number <= largest), otherwise);
    return number;
}

int readZip(const QJsonValue& value, int jurisdiction) {
    constexpr int largestZip = 99'999;
    if (!isCanadian(jurisdiction) || !isGiven(value))
        return readWholeNumber(value, largestZip, "\"zip\" is not five digits");
    // Unpacking must give back the normalized text, so a text that the packed form cannot hold is
    // refused instead of being stored as another code.
    const int code = PackPostalCode(value.toString());
    require(UnpackPostalCode(code) == NormalizePostalText(value.toString()).toUpper(), "\"zip\" is no postal code");
    // A negative code that gets this far becomes 0, which the encoder leaves out of its zip index.
    return std::max(code, 0);
}

QStringList readStreetNames(const QJsonValue& properties) {
    QStringList names = readNames(properties);
    // `toString` answers an empty text for a number, so without this check a name given as the
    // number 5 would vanish unnoticed.
    require(properties["name"].isString() || !isGiven(properties["name"]), "\"name\" is not a text");
    // The main name goes first because the encoder takes the link's directions and street type
    // from the first one. When it is empty, the next name moves up into its place.
    names.prepend(transliterated(properties["name"].toString()));
    names.removeAll(QString());
    return names;
}

SourceStreet readStreet(Line shape, const QJsonValue& properties) {
    constexpr int largestHouseNumber = 9'999'999;
    SourceStreet street{readStreetNames(properties), transliterated(properties["city"].toString())};
    RoadLinkRecord& link = street.link;
    link.points = std::move(shape);
    link.jurisdiction = readJurisdiction(properties);
    link.roadClass = isGiven(properties["class"]) ? properties["class"].toInt() : LocalClass;
    require(link.roadClass >= TollClass && link.roadClass <= LocalClass, "\"class\" is not 1 to 6");
    // The jurisdiction must be set by now, since it decides which form of code is valid.
    link.zip = readZip(properties["zip"], link.jurisdiction);
    link.addressFrom = readWholeNumber(properties["from"], largestHouseNumber, "\"from\" is no house number");
    link.addressTo = readWholeNumber(properties["to"], largestHouseNumber, "\"to\" is no house number");
    // One number alone is refused: 0 to 98 passes only when the 0 is written out.
    require((link.addressFrom == 0) == (link.addressTo == 0) ||
                (isGiven(properties["from"]) && isGiven(properties["to"])),
            "\"from\" and \"to\" go together");
    return street;
}

ExitRecord readExit(const QStringList& cells) {
    enum Column { road, jurisdiction, number, longitude, latitude, columnCount };
    // Positions are stored in whole millionths of a degree: latitude 41.5 becomes 41500000.
    constexpr double unitsPerDegree = 1e6;
    require(cells.size() == columnCount, "there are not five columns");
    const LatLon position{cells[latitude].toDouble(), cells[longitude].toDouble()};
    require(isInMapHemisphere(position), "the position is not a longitude west and a latitude north");
    ExitRecord exit{GetStateNo(cells[jurisdiction]), cells[road], cells[number],
                    qRound(position.latitude * unitsPerDegree), qRound(position.longitude * unitsPerDegree)};
    require(exit.jurisdiction != 0, "the jurisdiction is not one of the map's two-letter codes");
    require(!exit.road.isEmpty() && exit.road.size() <= ExitRecord::longestRoadName,
            "the road's name is not of 1 to 19 characters");
    require(!exit.number.isEmpty() && exit.number.size() <= ExitRecord::longestNumber,
            "the exit's number is not of 1 to 9 characters");
    return exit;
}

} // namespace

StreetContent readGeoJsonStreets(const QString& path) {
    StreetContent content;
    forEachFeature(path, "streets", [&](const QJsonValue& geometry, const QJsonValue& properties) {
        const bool isWater = properties["water"].toBool();
        if (isWater && geometry["type"] == "Polygon") {
            // Outer rings and islands go into one list without a mark; the encoder tells them
            // apart by how they nest.
            for (const QJsonValue ring : geometry["coordinates"].toArray())
                content.lakes.push_back(projected(readLine(ring)));
            return;
        }
        require(geometry["type"] == "LineString", "the geometry is not a LineString");
        Line shape = projected(readLine(geometry["coordinates"]));
        if (isWater)
            content.streams.push_back(std::move(shape));
        else
            content.streets.push_back(readStreet(std::move(shape), properties));
    });
    return content;
}

std::vector<ExitRecord> readExitList(const QString& path) {
    const QStringList header{"ROAD", "JURISDICTION", "EXIT", "LONGITUDE", "LATITUDE"};
    // Capitals let the header match in whatever case it is written, and roads and exit numbers are
    // stored that way too.
    const QStringList lines = QString::fromUtf8(readSource(path)).toUpper().split('\n');
    std::vector<ExitRecord> exits;
    for (int index = 0; index < lines.size(); ++index) {
        try {
            // Trimming also takes off the carriage return of a Windows line end.
            const QStringList cells = splitFields(lines[index].trimmed());
            if (index == 0)
                require(cells == header, "the columns are not road, jurisdiction, exit, longitude, latitude");
            else if (cells != QStringList{""})
                exits.push_back(readExit(cells));
        } catch (const CompileError& error) {
            throw CompileError(
                QString("%1, line %2: %3.").arg(path, QString::number(index + 1), QString(error.what())));
        }
    }
    // A file with nothing below its header ends here; an empty file has already failed the header
    // check.
    if (exits.empty())
        throw CompileError(QString("%1 lists no exits.").arg(path));
    return exits;
}

} // namespace cartavel::mapc

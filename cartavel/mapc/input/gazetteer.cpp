/*
 * Merges the city list and the zip list into towns, and turns these into the places of the map.
 * Both lists meet in one table under a key of jurisdiction and simplified name, so a town may have
 * a city row, zips or both. The constructor takes cities first and then adds the zips to them; the
 * const methods afterwards answer from the finished tables.
 */
#include "cartavel/mapc/input/gazetteer.h"

#include "cartavel/mapc/earth.h"
#include "cartavel/mapc/input/source_file.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/places/location_record.h"
#include "cartavel/mapdata/places/place_text.h"

#include <QHash>
#include <QRegularExpression>

namespace cartavel::mapc {

namespace {

/// The list has districts, and a few errors, as large as cities. What gives them away is that they have no post office.
constexpr int largestTownWithoutZip = 20'000;

QString countyName(const QString& listed) {
    static const QRegularExpression title(" (COUNTY|PARISH|CITY AND BOROUGH|BOROUGH|CENSUS AREA|MUNICIPALITY|CA)$");
    return transliterated(listed).remove(title);
}

} // namespace

QString placeName(const QString& listed) {
    static const QRegularExpression remark(R"(\s*[,(\[].*)");
    static const QHash<QString, QString> postalNames{{"NEW YORK CITY", "NEW YORK"}, {"THE BRONX", "BRONX"}};
    // Everything from the first comma or opening bracket goes, so "Springfield (historical)" is
    // treated as "Springfield".
    QString name = NormalizePlaceName(transliterated(QString(listed).remove(remark)));
    // Joins the prefix to the rest: "MC ALLEN" becomes "MCALLEN".
    if (name.startsWith("MC "))
        name.remove(2, 1);
    return postalNames.value(name, name);
}

TownKey townKey(const QString& name, int jurisdiction) {
    // Spaces and apostrophes are dropped from the key alone, so that "O'FALLON" and "O FALLON"
    // meet while the town keeps its readable name.
    return {jurisdiction, placeName(name).remove(' ').remove('\'')};
}

const Place* nearestPlace(const std::vector<Place>& places, MapPoint point) {
    const Place* nearest = nullptr;
    // Squared distances need 64 bits: 50,000 metres squared is already 2,500,000,000, more than a
    // 32-bit int holds.
    qint64 least = std::numeric_limits<qint64>::max();
    for (const Place& place : places) {
        const qint64 dx = place.position.x - point.x;
        const qint64 dy = place.position.y - point.y;
        if (dx * dx + dy * dy < least) {
            least = dx * dx + dy * dy;
            nearest = &place;
        }
    }
    return nearest;
}

MapPoint Gazetteer::Town::position() const {
    if (city)
        return projected(city->position);
    PlanePoint sum;
    for (const Place& zip : zips)
        sum = {sum.x + zip.position.x, sum.y + zip.position.y};
    // There is no division by zero here: a town enters the table through a city row or a zip, so
    // one without a city has at least one zip.
    return PlanePoint{sum.x / double(zips.size()), sum.y / double(zips.size())}.truncated();
}

Gazetteer::Gazetteer(const std::vector<CityRow>& cities, const std::vector<ZipRow>& zips) {
    for (const CityRow& city : cities) {
        Town& town = towns_[townKey(city.name, city.jurisdiction)];
        // Replaces the whole town, which loses no zips because none have been added yet. On equal
        // populations the earlier row stays.
        if (!town.city || city.population > town.city->population)
            town = {placeName(city.name), city};
    }
    for (const ZipRow& row : zips) {
        Town& town = towns_[townKey(row.town, row.jurisdiction)];
        if (town.name.isEmpty())
            town.name = placeName(row.town);
        const Place zip{town.name, row.jurisdiction, projected(row.position), row.zip, countyName(row.county), 0,
                        false};
        // Keeps the town's zips in ascending order; upper_bound puts equal ones in the order of
        // the list.
        town.zips.insert(std::ranges::upper_bound(town.zips, zip.zip, {}, &Place::zip), zip);
        zipsByJurisdiction_[row.jurisdiction].push_back(zip);
    }
    std::erase_if(towns_, [](const auto& entry) { return entry.second.name.isEmpty(); });
}

std::optional<LatLon> Gazetteer::positionOf(const TownKey& key) const {
    const auto town = towns_.find(key);
    if (town == towns_.end())
        return std::nullopt;
    return unprojected(town->second.position());
}

std::vector<Place> Gazetteer::places() const {
    std::vector<Place> places;
    for (const auto& [key, town] : towns_) {
        Place principal{town.name, key.first, town.position()};
        // A subordinate city keeps the default population, so that its people are not shown as a
        // town's own.
        if (town.city && !town.city->subordinate)
            principal.population = town.city->population;
        const Place* ownZip = nearestPlace(town.zips, principal.position);
        // A city takes a zip and county from its nearest zip when that lies within 30 km. A town
        // without a city row is placed by its zips, so distance does not matter.
        if (ownZip && (!town.city || distanceBetween(ownZip->position, principal.position) < townRadiusMetres)) {
            principal.zip = town.zips.size() == 1 ? ownZip->zip : severalZips;
            principal.county = ownZip->county;
        } else {
            principal.county = countyNear(principal.position, principal.jurisdiction);
            // The cap applies where the jurisdiction has zips at all, since elsewhere lacking one
            // says nothing: a listed 50,000 becomes 20,000.
            if (zipsByJurisdiction_.contains(principal.jurisdiction))
                principal.population = std::min(principal.population, largestTownWithoutZip);
        }
        places.push_back(principal);
        // A town with three zips nearby gives four places, the principal and one for each zip; a
        // town whose single zip is nearby gives one. If that zip is too far off, it becomes a
        // place of its own.
        if (principal.zip <= severalZips)
            places.insert(places.end(), town.zips.begin(), town.zips.end());
    }
    return places;
}

QString Gazetteer::countyNear(MapPoint point, int jurisdiction) const {
    const auto zips = zipsByJurisdiction_.find(jurisdiction);
    // nearestPlace cannot return null here, because a jurisdiction enters this table together with
    // its first zip.
    return zips == zipsByJurisdiction_.end() ? QString() : nearestPlace(zips->second, point)->county;
}

} // namespace cartavel::mapc

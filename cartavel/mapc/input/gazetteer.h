#pragma once

#include "cartavel/mapc/input/place_lists.h"
#include "cartavel/mapc/map_content.h"

#include <map>

namespace cartavel::mapc {

/// Farther from a town than this, a zip or a postal area of its name is another place.
constexpr int townRadiusMetres = 30'000;

/// The name as an address has it, without the remarks that lists add.
QString placeName(const QString& listed);

/// A jurisdiction and a name, such that "St. Louis", "Saint Louis" and "ST LOUIS" are one.
using TownKey = std::pair<int, QString>;
TownKey townKey(const QString& name, int jurisdiction);

/// The towns of both lists, one for each name in a jurisdiction. A town lies at its most populous city row, or else at
/// the mean of its zips.
class Gazetteer {
public:
    Gazetteer(const std::vector<CityRow>& cities, const std::vector<ZipRow>& zips);

    std::optional<LatLon> positionOf(const TownKey& town) const;
    /// A principal place for every town and, unless that can carry the town's only zip, a place for each zip.
    std::vector<Place> places() const;

private:
    struct Town {
        QString name;
        std::optional<CityRow> city;
        std::vector<Place> zips;

        MapPoint position() const;
    };

    QString countyNear(MapPoint point, int jurisdiction) const;

    std::map<TownKey, Town> towns_;
    std::map<int, std::vector<Place>> zipsByJurisdiction_;
};

/// The first of the nearest; null when there are no places.
const Place* nearestPlace(const std::vector<Place>& places, MapPoint point);

} // namespace cartavel::mapc

#pragma once

#include "cartavel/mapdata/streets/address_text.h"
#include "cartavel/mapdata/streets/exits_file.h"
#include "cartavel/mapdata/streets/geocode_result.h"

namespace cartavel {

inline constexpr auto multipleMatches = "Multiple Matches";

struct GeocodeAnswer {
    std::vector<GeocodeResult> results;
    /// Empty when there is exactly one result; else why there is none, or that there are several.
    QString message;
    /// What was asked for, with city, state and zip as the street data has them where it found the street.
    PostalAddress place;
    /// With "Multiple Exits". The results are then the exits on either side.
    std::optional<MissingExit> missingExit;
};

/// Finds "1200 N MAIN ST", "MAIN ST & OAK AVE" or "I-80 EXIT 57" within a zip, or else a city and state.
GeocodeAnswer GeocodeAddress(const MapDataSet& data, const PostalAddress& asked);

/// Of results with one text that lie within 30 m, such as the four pairs of links at a crossing, the first stays.
void mergeNearDuplicates(std::vector<GeocodeResult>& results);

struct StreetAddress {
    PostalAddress place;
    int metres = 0;
};

/// The address on the nearest street of the point's cell, and how far away that is.
std::optional<StreetAddress> nearestStreetAddress(const MapDataSet& data, MapPoint point);

/// The nearest point of a street in the point's cell and the eight around it.
std::optional<MapPoint> nearestBlockFace(const MapDataSet& data, MapPoint point);

} // namespace cartavel

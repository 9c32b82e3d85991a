/*
 * Turns addresses into positions and back, and finds the road, block face or exit near a position.
 * GeoCodeAddress stores its results in the map data, where GeocodeResultsAR and NextGeocodeResult
 * read them later, so those two answer for the last address that was looked up. Incoming positions
 * are projected to the map plane before a search, and points found there return through
 * writePoint.
 */
#include "cartavel/control/control_state.h"
#include "cartavel/control/positions.h"
#include "cartavel/mapdata/geometry/plane.h"
#include "cartavel/mapdata/streets/geocoder.h"
#include "cartavel/mapdata/tiles/nearby_roads.h"
#include "cartavel/routing/queries/exit_guess.h"

#include <cmath>

namespace cartavel {
namespace {

// False when there is no point or it can't be written as a position; an absent point leaves both
// outputs as they were.
bool writePoint(std::optional<MapPoint> point, Out<int> latitude, Out<int> longitude) {
    return point && writePosition(CAlbersProjection().Inverse(*point), latitude, longitude);
}

/// To the nearest metre, so that a position that these members gave leads back to its point.
std::optional<MapPoint> nearestPlanePoint(int latitude, int longitude) {
    // Rounding comes before truncated() because projecting out and back can land just under a
    // whole metre: 1499.9998 would be cut to 1499, but is rounded to 1500 first.
    const auto point = planePointOf(latitude, longitude);
    return point ? std::optional(PlanePoint{std::round(point->x), std::round(point->y)}.truncated()) : std::nullopt;
}

// Looks the address up, and once more without the ZIP code if nothing was found although city,
// state and ZIP were all present. The second try starts from the place the first answer holds, not
// from what the caller asked.
GeocodeAnswer geocode(CMapEngine& engine, const PostalAddress& asked) {
    engine.takeStreetEvents();
    GeocodeAnswer answer = GeocodeAddress(engine.data(), asked);
    if (const PostalAddress tried = answer.place;
        answer.results.empty() && !tried.city.isEmpty() && !tried.state.isEmpty() && !tried.zip.isEmpty())
        answer = GeocodeAddress(engine.data(), {tried.address, tried.city, tried.state});

    // The guess goes in second, so the first result stays in front. The message is set even when
    // no guess could be made, which makes GeoCodeAddress report it rather than a single position.
    if (const auto& exit = answer.missingExit) {
        if (const auto guess = guessExit(engine, answer.place.state, *exit))
            answer.results.insert(answer.results.begin() + 1,
                                  {QString("(Guess) %1 Exit %2").arg(exit->lower.road, exit->number), *guess});
        answer.message = multipleMatches;
    } else {
        // Runs only without a missing exit, so a guess is never merged with a result close to it.
        mergeNearDuplicates(answer.results);
    }
    return answer;
}

short GeoCodeAddress(CMapEngine& engine, const QString& address, Out<QString> city, Out<QString> state,
                     Out<QString> zip, Out<int> latitude, Out<int> longitude, Out<QString> errorMessage) {
    // Returns before the stored results are touched, so those of the previous lookup remain
    // readable.
    if (address.isEmpty()) {
        errorMessage = "No Address";
        return 0;
    }
    GeocodeAnswer answer = geocode(engine, {address, city.value(), state.value(), zip.value()});
    // The count goes back as a short, so 40000 results are cut to 32767. Cutting before the list
    // is stored keeps the returned count equal to what the other members can read.
    answer.results.resize(std::min<std::size_t>(answer.results.size(), INT16_MAX));
    engine.data().map.geocodeResults = answer.results;
    latitude = 0;
    longitude = 0;
    // front() relies on a lookup without results carrying a message. With a message, the position
    // stays 0, 0 and the caller's city, state and ZIP code are left alone.
    if (answer.message.isEmpty()) {
        writePoint(answer.results.front().position, latitude, longitude);
        city = answer.place.city;
        state = answer.place.state;
        zip = answer.place.zip;
    } else {
        errorMessage = answer.message;
    }
    return short(answer.results.size());
}

// The three arrays run parallel: emplace_back adds a zero to each coordinate list before
// writePoint fills it, so every text has its pair. With no stored results the caller's arrays are
// not assigned.
short GeocodeResultsAR(DataSet& data, OutArray<QString> locations, OutArray<int> latitudes, OutArray<int> longitudes) {
    std::vector<QString> texts;
    std::vector<int> north, east;
    for (const GeocodeResult& result : data.map.geocodeResults) {
        texts.push_back(result.text);
        writePoint(result.position, north.emplace_back(), east.emplace_back());
    }
    if (!texts.empty()) {
        locations = texts;
        latitudes = north;
        longitudes = east;
    }
    return short(texts.size());
}

// Steps through the stored results by zero-based index and returns the index to ask for next. With
// three results, 0 gives 1, 1 gives 2 and 2 gives -1, having still delivered the last one; an
// index outside the list gives -2 and writes nothing.
int NextGeocodeResult(DataSet& data, int index, Out<QString> location, Out<int> latitude, Out<int> longitude) {
    constexpr int wasTheLast = -1;
    constexpr int noSuchResult = -2;
    constexpr double halfUnit = 0.0000005;
    const std::vector<GeocodeResult>& results = data.map.geocodeResults;
    if (index < 0 || index >= std::ssize(results))
        return noSuchResult;
    // A point that can't be projected back falls to a default LatLon, so the caller's walk through
    // the list is not broken off.
    const LatLon position = CAlbersProjection().Inverse(results[index].position).value_or(LatLon());
    writePosition(LatLon{position.latitude + halfUnit, position.longitude + halfUnit}, latitude, longitude);
    location = results[index].text;
    return index + 1 < std::ssize(results) ? index + 1 : wasTheLast;
}

short ExitGuessLoc(CMapEngine& engine, const QString& state, const QString& /*road*/, const QString& number,
                   int lowLatitude, int lowLongitude, const QString& lowNumber, int highLatitude, int highLongitude,
                   const QString& highNumber, Out<int> latitude, Out<int> longitude) {
    // Two exits with the same leading number leave no span to place a third in, so the lower
    // exit's position is the answer. The return value is 0 even though the position was written.
    if (leadingNumber(lowNumber) == leadingNumber(highNumber)) {
        latitude = lowLatitude;
        longitude = lowLongitude;
        return 0;
    }
    const MissingExit exit{number,
                           {.number = lowNumber, .latitude = lowLatitude, .longitude = lowLongitude},
                           {.number = highNumber, .latitude = highLatitude, .longitude = highLongitude}};
    return writePoint(guessExit(engine, state, exit), latitude, longitude);
}

// Returns 1 on success. The distance and road ID are written only after the position was, so a
// result of 0 leaves both untouched.
short GetLLOfClosestRd(DataSet& data, int latitude, int longitude, Out<int> roadLatitude, Out<int> roadLongitude,
                       Out<int> distance, Out<int> roadId) {
    const auto point = planePointOf(latitude, longitude);
    const auto road = point ? closestRoad(data.map, point->truncated()) : std::nullopt;
    if (!road || !writePoint(road->hit.nearest, roadLatitude, roadLongitude))
        return 0;
    distance = road->hit.distance;
    roadId = road->roadId;
    return 1;
}

// Returns the metres held by the match, or -1 both for a position that has no place on the plane
// and for one where nothing is found; the texts are then unchanged.
int ReverseGeoCode(CMapEngine& engine, int latitude, int longitude, Out<QString> address, Out<QString> city,
                   Out<QString> state, Out<QString> zip) {
    const auto point = nearestPlanePoint(latitude, longitude);
    const auto found = point ? engine.ReverseGeoCode(*point) : std::nullopt;
    if (!found)
        return -1;
    address = found->address;
    city = found->city;
    state = found->state;
    zip = found->zip;
    return found->metres;
}

short GetBlockFaceLatLonFromLatLon(DataSet& data, Out<int> faceLatitude, Out<int> faceLongitude, int latitude,
                                   int longitude) {
    const auto point = nearestPlanePoint(latitude, longitude);
    // Cleared up front, so that a failed search yields 0, 0 instead of what the caller passed in.
    faceLatitude = 0;
    faceLongitude = 0;
    return point && writePoint(nearestBlockFace(data, *point), faceLatitude, faceLongitude) ? automationTrue : 0;
}

// The names in a declaration follow the order of the function's parameters, without the leading
// engine or data set, which the caller doesn't pass.
constexpr Member rows[] = {
    {"GeoCodeAddress(address, city, State, ZipCode, Latitude, Longitude, ErrorMessage)", 227, method<GeoCodeAddress>},
    {"GeocodeResultsAR(Locations, Latitudes, Longitudes)", 164, method<GeocodeResultsAR>},
    {"NextGeocodeResult(ndx, Location, Latitude, Longitude)", 268, method<NextGeocodeResult>},
    {"ExitGuessLoc(State, Road, ExitNo, LoLat, LoLon, LoExitNo, HiLat, HiLon, HiExitNo, Latitude, Longitude)", 247,
     method<ExitGuessLoc>, Member::hidden},
    {"GetLLOfClosestRd(Lat, Lon, RoadLat, RoadLon, Distance, RoadID)", 249, method<GetLLOfClosestRd>, Member::hidden},
    {"ReverseGeoCode(Lat, Lon, address, city, State, zip)", 261, method<ReverseGeoCode>},
    {"GetBlockFaceLatLonFromLatLon(FaceLat, FaceLon, inLat, inLon)", 325, method<GetBlockFaceLatLonFromLatLon>},
};

} // namespace

MemberFamily addressMembers() {
    return {"Addresses, intersections and exits", rows};
}

} // namespace cartavel

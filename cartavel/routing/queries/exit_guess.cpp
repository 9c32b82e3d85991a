/*
 * Estimates where a missing exit lies by routing between its two known neighbours on a temporary
 * trip and going the same share of the way as its number lies between theirs.
 */
#include "cartavel/routing/queries/exit_guess.h"

#include "cartavel/mapdata/streets/street_words.h"
#include "cartavel/routing/map_engine.h"
#include "cartavel/routing/queries/along_route.h"

namespace cartavel {

std::optional<MapPoint> guessExit(CMapEngine& engine, const QString& state, const MissingExit& exit) {
    const auto numberOf = [](const ExitRecord& known) { return double(leadingNumber(known.number)); };
    const auto [start, end] = std::ranges::minmax(exit.lower, exit.higher, {}, numberOf);
    // Exit 15 between 10 and 30 gives 0.25, so on a trip of 200 tenths of a mile the point lies 50
    // from the start. The floor of 1.0 avoids a division by zero for equal numbers, which the next
    // test turns away.
    const double part = (leadingNumber(exit.number) - numberOf(start)) / std::max(numberOf(end) - numberOf(start), 1.0);
    if (numberOf(start) == numberOf(end) || part < 0 || part > 1)
        return std::nullopt;

    CTrip trip(engine.data());
    const auto setStop = [&](int number, const ExitRecord& known, const char* name) {
        return engine.SetTripLocLatLon(number, {known.latitude, known.longitude, name, "NoCity", state, "00000"},
                                       anyRegion, &trip);
    };
    if (!setStop(1, start, "LoExit") || !setStop(2, end, "HiExit") || !trip.Calculate())
        return std::nullopt;
    return pointOnLeg(trip.legs().front(), engine.data().map, trip.GetMiles() * part);
}

} // namespace cartavel

/*
 * Compares two road networks by routing between the same cities on both and setting the miles by
 * jurisdiction side by side. One helper drives an engine over a map folder and returns the trips
 * in a fixed order, so that equal indexes mean the same pair of cities. The test then takes
 * percentiles of the errors, and is skipped where the surveyed network is absent.
 */
#include "tests/cartavel/routing/routing_fixture.h"
#include "tests/cartavel/support/surveyed_map.h"

namespace cartavel {
namespace {

/// The downtowns of large cities in every part of the contiguous states.
const QStringList zips = QString("10007 90012 60602 77002 85003 19107 78205 92101 75201 78701 32202 43215 28202 46204 "
                                 "94102 98104 80202 20001 37219 73102 79901 02108 97204 89101 48226 38103 40202 21202 "
                                 "53202 87102 85701 93721 95814 64106 30303 68102 27601 33130 55401 74103 67202 70112 "
                                 "44113 33602 63101 15222 45202 32801 14202 84111 83702 35203 72201 50309 23219 99201")
                             .split(' ');

using MilesByState = std::array<int, jurisdictionCount>;

/// Of the trip between every two of the cities.
std::vector<MilesByState> tripsOn(const QString& folder) {
    RecordingListener listener;
    CMapEngine engine(listener, std::make_shared<DataSet>());
    engine.SetDataPath(folder);
    EXPECT_FALSE(engine.Initialize());
    // Set once, so it has to outlast the Clear() in the loop below.
    engine.GetTrip()->SetHubMode(true);

    std::vector<MilesByState> trips;
    // Each round drops one more city from the front and measures from the first one left, so a
    // pair is met once: 56 cities make 56 * 55 / 2 = 1,540 trips.
    for (int first = 0; first + 1 < zips.size(); ++first) {
        engine.GetTrip()->Clear();
        for (int stop = 1; const QString& zip : zips.mid(first))
            EXPECT_TRUE(engine.SetTripLocZipCode(stop++, zip)) << zip.toStdString();
        EXPECT_NE(engine.GenerateTrip(), 0) << zips[first].toStdString();
        for (const CLeg& leg : engine.GetTrip()->legs())
            std::ranges::transform(leg.tollMiles, leg.nonTollMiles, trips.emplace_back().begin(), std::plus());
    }
    return trips;
}

// Sorts its own copy, so the caller's order stays. The values must not be empty and the percentage
// must be below 100; of 1,540 values, 95 picks index 1,463.
double percentile(std::vector<double> values, int percent) {
    std::ranges::sort(values);
    return values[values.size() * percent / 100];
}

TEST(StarterMap, MeasuresTripsBetweenLargeCitiesNearlyAsTheSurveyedNetworkDoes) {
    const SurveyedMap surveyed;
    if (!surveyed.exists())
        GTEST_SKIP() << "The surveyed network is not on this machine.";
    const auto starterTrips = tripsOn(locations::built("map"));
    const auto surveyedTrips = tripsOn(surveyed.folder());
    ASSERT_EQ(starterTrips.size(), surveyedTrips.size());

    std::vector<double> errors, sharedParts;
    for (size_t i = 0; i < starterTrips.size(); ++i) {
        double starter = 0, truth = 0, shared = 0;
        for (int column = 0; column < jurisdictionCount; ++column) {
            starter += starterTrips[i][column];
            truth += surveyedTrips[i][column];
            // Only miles that both networks place in the same jurisdiction count. With 60 and 40
            // against 50 and 55, 50 + 40 = 90 are shared, or 0.9 of the starter's 100.
            shared += std::min(starterTrips[i][column], surveyedTrips[i][column]);
        }
        errors.push_back(std::abs(starter / truth - 1));
        sharedParts.push_back(shared / starter);
    }
    EXPECT_LE(percentile(errors, 50), 0.03);
    EXPECT_LE(percentile(errors, 95), 0.10);
    EXPECT_GE(percentile(sharedParts, 50), 0.90);
    std::printf("Off by %.1f %% at the median and %.1f %% at the 95th percentile; %.1f %% in the same jurisdictions.\n",
                100 * percentile(errors, 50), 100 * percentile(errors, 95), 100 * percentile(sharedParts, 50));
}

} // namespace
} // namespace cartavel

#pragma once

#include "cartavel/routing/data_set.h"
#include "cartavel/routing/trip/stop.h"
#include "tests/cartavel/support/surveyed_map.h"

#include <cstdio>
#include <random>

namespace bench {

/// Loads the surveyed network, ready to route on; false, with a message, when it is not on this machine.
inline bool loadSurveyedMap(cartavel::DataSet& data) {
    const cartavel::SurveyedMap map;
    if (map.exists() && data.load(map.folder()) && data.router.Initialize(map.folder()))
        return true;
    std::fputs("skipped: the surveyed network is not on this machine\n", stderr);
    return false;
}

/// Places all over the contiguous states, always the same ones, that can be reached without crossing a border.
inline std::vector<cartavel::Stop> scatteredStops(cartavel::DataSet& data, size_t count) {
    using namespace cartavel;
    data.router.setBordersOpen(false);
    data.search.SearchText("Kansas City, MO");
    const HubSearch heartland = data.router.SearchFromStop(data.search.NextSearchResult().value(), {}).value();

    std::mt19937 random;
    std::vector<Stop> stops;
    while (stops.size() < count) {
        const auto place = data.locations.GetLocation(1 + int(random() % data.locations.placeCount()), Attach::Yes);
        if (JurisdictionRegion(place->jurisdiction) == contiguousStatesRegion &&
            heartland.GetDistanceToStop(*place) > 0)
            stops.push_back({*place});
    }
    return stops;
}

} // namespace bench

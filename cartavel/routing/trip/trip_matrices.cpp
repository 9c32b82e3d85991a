// What a trip works out over all its stops at once.

#include "cartavel/routing/data_set.h"
#include "cartavel/routing/trip/trip.h"

namespace cartavel {
namespace {

/// A junction stop has no jurisdiction, so only the graph can tell on which side it lies.
bool areAcrossABorder(const Stop& a, const Stop& b) {
    const int aRegion = JurisdictionRegion(a.jurisdiction);
    const int bRegion = JurisdictionRegion(b.jurisdiction);
    // An unknown region on either side does not count as a border; the search then decides.
    return aRegion != bRegion && aRegion != noRegion && bRegion != noRegion;
}

} // namespace

// Each search fills the pairs with the later stops: 4 stops take 3 searches for 3 + 2 + 1 pairs.
// Legs built here are left in place, not routed.
std::optional<TripMatrices> CTrip::computeMatrices(bool withTimes) {
    const auto fail = [&](const QString& text) {
        end(false, text);
        return std::nullopt;
    };
    if (legs_.empty())
        report(Matrix, 0, -1, "Generating Legs");
    if (BuildLegs() == 0)
        return fail("Failed To Create Legs");

    // BuildLegs has closed the gaps, so slots 0 to size - 1 all hold a stop, in hub mode too.
    const int size = legCount() + 1;
    const QString calculating =
        withTimes ? "Calculating Hub Graph with time %1 of %2" : "Calculating Hub Graph %1 of %2";
    const QString failed = withTimes ? "Failed To Calculate Hub Graph with time" : "Failed To Calculate Hub Graph";
    TripMatrices matrices{StopMatrix(size), StopMatrix(withTimes ? size : 0)};
    data_.router.setBordersOpen(routeOptions.OpenBorder);
    for (int from = 0; from + 1 < size; ++from) {
        // When the handler has dropped the legs, a slot may be empty by now, so the search must
        // not be reached.
        const auto hub = report(Matrix, from + 1, size - 1, calculating.arg(from + 1).arg(size))
                             ? data_.router.SearchFromStop(*stops_[from], routeOptions)
                             : std::nullopt;
        if (!hub)
            return fail(failed);
        for (int to = from + 1; to < size; ++to) {
            const bool barred = !routeOptions.OpenBorder && areAcrossABorder(*stops_[from], *stops_[to]);
            matrices.distances.setPair(from, to, barred ? HubSearch::unreached : hub->GetDistanceToStop(*stops_[to]));
            if (withTimes)
                matrices.times.setPair(from, to, barred ? HubSearch::unreached : hub->GetTimeToStop(*stops_[to]));
        }
    }
    // A change during this last event voids the matrices, since they describe the earlier stops.
    return end(true, "Done Calculating Square Matrix") ? std::optional(std::move(matrices)) : std::nullopt;
}

bool CTrip::OptimizeStopOrder(bool destinationFixed) {
    constexpr int mostStops = 512;
    ClearLegs();
    report(Ordering, 0, -1, "Generating Legs");
    // 512 stops make 511 legs, the most that passes.
    if (BuildLegs() == 0 || legCount() >= mostStops)
        return false;
    const auto matrices = ComputeSquareMatrix();
    if (!matrices)
        return false;
    const auto order =
        report(Ordering, 1, 2, "Optimizing") ? shortStopOrder(matrices->distances, destinationFixed) : std::nullopt;
    ClearLegs();
    if (order) {
        // The order holds slot numbers: {0, 2, 1} swaps the last two of three stops. The new list
        // keeps the old length, and a stop that the order left out would be lost with the old one.
        std::vector<std::unique_ptr<Stop>> ordered(stops_.size());
        for (size_t slot = 0; const int index : *order)
            ordered[slot++] = std::move(stops_[index]);
        stops_ = std::move(ordered);
    }
    // A handler of this event may well generate the trip, which is no failure of the ordering.
    end(true, "Done Optimizing");
    return order.has_value();
}

} // namespace cartavel

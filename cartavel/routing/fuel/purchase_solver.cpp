#include "cartavel/routing/fuel/purchase_solver.h"

#include "cartavel/routing/fuel/cheapest_purchases.h"

#include <algorithm>
#include <cmath>

namespace cartavel {
namespace {

constexpr int none = -1;

/// The stations at which something is bought.
std::vector<int> stopsOf(const Purchases& purchases) {
    std::vector<int> stops;
    for (int station = 0; station < std::ssize(purchases); ++station) {
        if (purchases[station] > 0)
            stops.push_back(station);
    }
    return stops;
}

/// Fills the tank at the cheapest station in reach again and again, then moves gallons to where they cost less.
class Solver : PurchaseProblem {
public:
    explicit Solver(const PurchaseProblem& problem) : PurchaseProblem(problem) {}

    /// For a trip on which the start fuel lasts, but may not leave what is wanted at the end.
    Purchases singlePurchase() const {
        Purchases plan(stations.size());
        const double need = endFuel - fuelAtEnd(plan);
        const int station = cheapest([&](int at) { return fuelAt(plan, at) + need <= maxFuel + slack; });
        if (need > slack && station != none)
            plan[station] = need;
        return plan;
    }

    Purchases solve() const {
        // Nothing proves that the improvements ever come to rest.
        constexpr int mostPasses = 1000;
        Purchases plan = completed(Purchases(stations.size()), 0, startFuel);
        for (int pass = 0; pass < mostPasses; ++pass) {
            const int changed = ImprovePairs(plan);
            if (changed == none)
                break;
            Purchases other = plan;
            std::fill(other.begin() + changed + 1, other.end(), 0);
            other = completed(other, stations[changed].mile, fuelAt(plan, changed) + plan[changed]);
            // A plan that leaves the truck short is always the cheaper one.
            if (cost(other) < cost(plan) - slack && fuelAtEnd(other) >= std::min(endFuel, fuelAtEnd(plan)) - slack)
                plan = std::move(other);
        }
        return plan;
    }

private:
    double price(int station) const { return stations[station].price; }

    /// The first of the cheapest stations that have a price, lie on the trip and are wanted.
    template <class Wanted>
    int cheapest(const Wanted& wanted) const {
        int best = none;
        for (int station = 0; station < stationCount(); ++station) {
            const int mile = stations[station].mile;
            if (price(station) > 0 && (best == none || price(station) < price(best)) && mile >= 0 && mile <= miles &&
                wanted(station))
                best = station;
        }
        return best;
    }

    Purchases completed(Purchases plan, int mile, double fuel) const {
        GreedyFill(plan, mile, fuel);
        TrimLastPurchase(plan);
        ShiftPurchases(plan);
        return plan;
    }

    void GreedyFill(Purchases& plan, int mile, double fuel) const {
        const auto arrival = [&](int station) { return fuel - (stations[station].mile - mile) / mpg; };
        const auto room = [&](int station) { return maxFuel - arrival(station); };
        const auto inReach = [&](int at) { return stations[at].mile > mile && arrival(at) >= minFuel - slack; };
        while (true) {
            int station =
                cheapest([&](int at) { return inReach(at) && room(at) >= std::max(minPurchase - slack, 0.0); });
            if (station == none) {
                const double wanted = std::max((miles - mile) / mpg - endFuel, 0.0);
                station = cheapest([&](int at) { return inReach(at) && room(at) > wanted; });
            }
            if (station == none && mile == 0)
                station = cheapest([&](int at) { return stations[at].mile == 0 && room(at) > slack; });
            if (station == none)
                return;
            plan[station] += room(station);
            mile = stations[station].mile;
            fuel = maxFuel;
            if (maxFuel - (miles - mile) / mpg > endFuel)
                return;
        }
    }

    void TrimLastPurchase(Purchases& plan) const {
        const std::vector<int> stops = stopsOf(plan);
        if (stops.empty())
            return;
        double& last = plan[stops.back()];
        last -= std::max(fuelAtEnd(plan) - endFuel, 0.0);
        if (last < slack)
            last = 0;
    }

    /// Takes the changed plan unless the tank cannot hold it or would fall below its minimum.
    bool adopt(Purchases& plan, Purchases changed) const {
        const bool fits = fitsTank(changed, minFuel);
        if (fits)
            plan = std::move(changed);
        return fits;
    }

    static Purchases moved(Purchases plan, int from, int to, double gallons) {
        plan[from] -= gallons;
        plan[to] += gallons;
        return plan;
    }

    /// Between neighbouring purchases: first forward to a cheaper one, then back to a cheaper one.
    void ShiftPurchases(Purchases& plan) const {
        std::vector<int> stops = stopsOf(plan);
        for (size_t i = 1; i < stops.size(); ++i) {
            const int early = stops[i - 1], late = stops[i];
            if (price(late) < price(early) && plan[early] > minPurchase) {
                const double spare = std::min(plan[early] - minPurchase, fuelAt(plan, late) - minFuel);
                adopt(plan, moved(plan, early, late, spare));
            }
        }

        stops = stopsOf(plan);
        for (int i = int(stops.size()) - 2; i >= 0; --i) {
            const int early = stops[i], late = stops[i + 1];
            const double bought = fuelAt(plan, early) + plan[early] + burntAt(early) - startFuel;
            const double room = std::trunc(burntAt(early)) + maxFuel - std::round(bought) - startFuel;
            if (price(early) < price(late) && room > 0)
                adopt(plan, moved(plan, late, early, room > plan[late] ? plan[late] : plan[late] - minPurchase));
            if (plan[late] == 0)
                stops.erase(stops.begin() + i + 1);
        }
    }

    /// Tries a further purchase between each two, and answers the first station that got one.
    int ImprovePairs(Purchases& plan) const {
        int first = none;
        const std::vector<int> stops = stopsOf(plan);
        for (size_t i = 1; i < stops.size(); ++i) {
            const int early = stops[i - 1], late = stops[i];
            if (plan[early] + plan[late] - 2 * minPurchase <= minPurchase)
                continue;
            const int middle = cheapest([&](int at) { return at > early && at < late; });
            const auto changed = middle != none ? withPurchaseBetween(plan, early, middle, late) : std::nullopt;
            if (changed && adopt(plan, *changed) && first == none)
                first = middle;
        }
        return first;
    }

    std::optional<Purchases> withPurchaseBetween(const Purchases& plan, int early, int middle, int late) const {
        // What the truck would have at the middle station had it bought nothing at the early one.
        const double coasting = fuelAt(plan, middle) - plan[early];
        if (price(middle) < price(early) && price(middle) < price(late)) {
            const double gallons =
                std::min(maxFuel - (coasting + minPurchase), plan[early] + plan[late] - 2 * minPurchase);
            if (gallons > minPurchase)
                return moved(moved(plan, early, late, plan[early] - minPurchase), late, middle, gallons);
        } else if (price(late) < price(middle) && price(middle) < price(early)) {
            const double gallons = plan[early] - std::max(minPurchase, -coasting);
            if (gallons > minPurchase)
                return moved(plan, early, middle, gallons);
        } else if (price(early) < price(middle) && price(middle) < price(late)) {
            const double gallons = std::max(minPurchase, -fuelAt(plan, late));
            if (plan[late] - gallons > minPurchase && gallons > 0)
                return moved(plan, late, middle, gallons);
        }
        return std::nullopt;
    }
};

/// To the nearest gallon, unless that is too much for the tank or too little to get to the next purchase.
Purchases rounded(const PurchaseProblem& problem, Purchases plan) {
    const std::vector<int> stops = stopsOf(plan);
    double owed = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        const int station = stops[i];
        const double fuel = problem.fuelAt(plan, station);
        const int nextMile = i + 1 < stops.size() ? problem.stations[stops[i + 1]].mile : problem.miles;
        const double least =
            std::ceil((nextMile - problem.stations[station].mile) / problem.mpg - fuel - problem.slack);
        const double wanted = std::max(std::round(plan[station]) + owed, least);
        plan[station] = std::max(std::min(wanted, std::floor(problem.maxFuel - fuel + problem.slack)), 0.0);
        owed = wanted - plan[station];
    }
    return plan;
}

} // namespace

Purchases choosePurchases(const PurchaseProblem& problem) {
    const Solver solver(problem);
    const bool startFuelLasts = problem.miles < (problem.startFuel - problem.minFuel) * problem.mpg;
    return startFuelLasts ? solver.singlePurchase() : solver.solve();
}

Purchases unlessBroken(const PurchaseProblem& problem, Purchases heuristic) {
    if (problem.isSolvedBy(heuristic))
        return heuristic;
    std::optional<Purchases> cheapest = cheapestPurchases(problem);
    return cheapest ? std::move(*cheapest) : heuristic;
}

WholeGallons OptimizePurchases(const PurchaseProblem& problem) {
    // A negative length is no trip to drive.
    if (problem.miles < 0 || !std::ranges::is_sorted(problem.stations, {}, &PricedStation::mile))
        return {std::vector<int>(problem.stations.size())};
    const Purchases plan = unlessBroken(problem, rounded(problem, choosePurchases(problem)));
    WholeGallons result{.solved = problem.isSolvedBy(plan)};
    for (const double gallons : plan)
        result.gallons.push_back(int(std::min<double>(gallons, INT32_MAX)));
    return result;
}

} // namespace cartavel

/*
 * Checks a truck's fuel along a line of stations, given the gallons bought at each one. Every
 * level comes from one sum: start fuel plus purchases so far, less the miles from the origin
 * divided by mpg. A purchase list therefore needs one entry per station, and mpg must not be 0.
 * Settings are to pass unsoundSetting() before obstacle() is asked, and isSolvedBy() judges a
 * finished plan.
 */
#include "cartavel/routing/fuel/purchase_problem.h"

#include <cmath>
#include <numeric>

namespace cartavel {

// Leaves out what is bought at the station itself. With 50 gallons at the start, 40 bought earlier
// and 300 miles at 6 mpg, 50 + 40 - 50 = 40 remain.
double PurchaseProblem::fuelAt(const Purchases& purchases, int station) const {
    return std::accumulate(purchases.begin(), purchases.begin() + station, startFuel) - burntAt(station);
}

double PurchaseProblem::fuelAtEnd(const Purchases& purchases) const {
    return std::accumulate(purchases.begin(), purchases.end(), startFuel) - miles / mpg;
}

double PurchaseProblem::cost(const Purchases& purchases) const {
    double sum = 0;
    for (int station = 0; station < stationCount(); ++station)
        sum += purchases[station] * stations[station].price;
    return sum;
}

bool PurchaseProblem::fitsTank(const Purchases& purchases, double reserve) const {
    double taken = startFuel;
    for (int station = 0; station < stationCount(); ++station) {
        const double gallons = purchases[station];
        const double left = taken - burntAt(station);
        // Only stations with a purchase are tested, so the level may dip below the reserve at one
        // that is passed by.
        if (gallons != 0 && (gallons < 0 || left < reserve - slack || left + gallons > maxFuel + slack))
            return false;
        taken += gallons;
    }
    return true;
}

bool PurchaseProblem::isSolvedBy(const Purchases& purchases) const {
    double taken = startFuel;
    for (int station = 0; station < stationCount(); ++station) {
        const double gallons = purchases[station];
        const PricedStation& at = stations[station];
        // Stations off the trip must have no purchase, and are left out of the fuel checks.
        if (at.mile < 0 || at.mile > miles) {
            if (gallons != 0)
                return false;
            continue;
        }
        const double left = taken - burntAt(station);
        // Unlike in fitsTank(), the minimum holds here even where nothing is bought.
        if (left < minFuel - slack)
            return false;
        if (gallons != 0 &&
            (gallons < 0 || gallons < minPurchase - slack || !(at.price > 0) || left + gallons > maxFuel + slack))
            return false;
        taken += gallons;
    }
    return fuelAtEnd(purchases) >= endFuel - slack;
}

std::optional<QString> PurchaseProblem::unsoundSetting() const {
    if (!(mpg > 0))
        return QString("MPG = %1").arg(int(mpg));
    if (maxFuel <= 0)
        return "Maximum Fuel must be above 0";
    if (startFuel < 0)
        return "Start Fuel cannot be below 0";
    if (endFuel < 0)
        return "End Fuel cannot be below 0";
    if (minFuel < 0)
        return "Minimum Fuel cannot be below 0";
    if (minFuel >= maxFuel)
        return "Minimum Fuel must be below Maximum Fuel";
    if (startFuel > maxFuel)
        return "Start Fuel cannot be above Maximum Fuel";
    if (minPurchase > maxFuel)
        return "Minimum Fuel Purchase cannot be above Maximum Fuel";
    return std::nullopt;
}

std::optional<QString> PurchaseProblem::obstacle() const {
    // In miles: 50 gallons less a minimum of 10 at 6 mpg reach 240. Without the slack, a product a
    // hair under 240 would be cut to 239.
    const double firstReach = (startFuel - minFuel) * mpg + slack;
    if (std::trunc(firstReach) < stations.front().mile)
        return "Insufficient Start Fuel to reach the first fuel station";
    // The start fuel may last the trip yet leave less than the end fuel: then there is something to buy.
    if (firstReach > miles + 2 * slack && fuelAtEnd(Purchases(stations.size())) >= endFuel - slack)
        return "No Fuel Purchases Necessary";
    // Even a tank filled at the last station must cover the rest: 600 miles at 6 mpg with 20
    // gallons wanted at the end need a tank of 120.
    if (maxFuel < std::trunc((miles - stations.back().mile) / mpg) + endFuel)
        return "Last fuel station is too far from destination for end trip fuel";
    // The most a full tank covers before it falls to the minimum: (100 - 10) * 6 = 540 miles, so a
    // gap of 540 passes and 541 does not.
    const double range = std::trunc((maxFuel - minFuel) * mpg + slack);
    for (int station = 1; station < stationCount(); ++station) {
        if (range < stations[station].mile - stations[station - 1].mile)
            return "Insuficient fuel station coverage for the vehicle range.  Increase Maximum fuel or reduce Minimum "
                   "fuel or MPG.";
    }
    return std::nullopt;
}

} // namespace cartavel

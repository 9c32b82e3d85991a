#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace cartavel {

inline constexpr char fuelNotInitialized[] = "Fuel optimization not initialized";
inline constexpr char unableToOptimize[] =
    "Unable to optimize trip.  Constraints too tight or insufficient fuel stops.";

struct PricedStation {
    /// From the origin.
    int mile = 0;
    /// On any scale. Nothing is bought where it is not above 0.
    double price = 0;
};

/// Gallons, for each station of a problem.
using Purchases = std::vector<double>;

/// A truck, a trip and the stations on it, without a map. Amounts of fuel are gallons.
struct PurchaseProblem {
    /// What the arithmetic may be off by.
    static constexpr double slack = 1e-6;

    int miles = 0;
    double mpg = 0;
    double startFuel = 0;
    double endFuel = 0;
    double minFuel = 0;
    double maxFuel = 0;
    double minPurchase = 0;
    /// In the order of travel.
    std::vector<PricedStation> stations;

    int stationCount() const { return int(stations.size()); }
    double burntAt(int station) const { return stations[station].mile / mpg; }
    /// In the tank on arriving there.
    double fuelAt(const Purchases& purchases, int station) const;
    double fuelAtEnd(const Purchases& purchases) const;
    double cost(const Purchases& purchases) const;
    /// Which setting no truck can have, and why, if one is: one that cannot move, a tank that holds nothing or cannot
    /// take what is asked of it, or fuel below none. Everything else here takes sound settings.
    std::optional<QString> unsoundSetting() const;

    /// Drives the trip: no purchase overfills the tank, and each is reached with at least `reserve`.
    bool fitsTank(const Purchases& purchases, double reserve) const;
    /// The truck reaches every station on the trip with `minFuel` and the destination with `endFuel`, never
    /// overfills, and buys at least `minPurchase` each time, only on the trip and where there is a price.
    bool isSolvedBy(const Purchases& purchases) const;
    /// Why the stations, of which there must be one, need not even be tried, with sound settings.
    std::optional<QString> obstacle() const;
};

} // namespace cartavel

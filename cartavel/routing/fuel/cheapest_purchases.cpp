#include "cartavel/routing/fuel/cheapest_purchases.h"

#include <cmath>
#include <limits>

namespace cartavel {
namespace {

constexpr double unreached = std::numeric_limits<double>::infinity();
/// Stations times the gallons between reserve and full; a few hundred of each take a few milliseconds.
constexpr double mostStates = 1 << 22;

/// The whole gallons that can have been bought in all on leaving a station: from what keeps the reserve on arrival to
/// what fills the tank.
struct Window {
    int first = 0;
    int last = 0;

    int size() const { return last - first + 1; }
};

/// The gallons bought since the origin decide the fuel in the tank at every mile, so they are the search's state.
class Search {
public:
    explicit Search(const PurchaseProblem& problem) : problem_(problem) {
        for (int station = 0; station < problem.stationCount(); ++station) {
            const int mile = problem.stations[station].mile;
            if (mile >= 0 && mile <= problem.miles)
                onTrip_.push_back(station);
        }
    }

    std::optional<Purchases> cheapest() {
        const double range = problem_.maxFuel - problem_.minFuel + 2;
        if (double(onTrip_.size()) * range > mostStates)
            return std::nullopt;

        // Before the first station nothing has been bought.
        Window left;
        std::vector<double> leaving{0};
        for (const int station : onTrip_) {
            const int mile = problem_.stations[station].mile;
            const Window here{std::max(0, int(std::ceil(bought(mile, problem_.minFuel) - slack))),
                              int(std::floor(bought(mile, problem_.maxFuel) + slack))};
            if (here.size() < 1)
                return std::nullopt;
            std::vector<double> arriving(here.size(), unreached);
            for (int total = std::max(here.first, left.first); total <= std::min(here.last, left.last); ++total)
                arriving[total - here.first] = leaving[total - left.first];
            leaving = arriving;
            buyAt(station, here, arriving, leaving);
            windows_.push_back(here);
            left = here;
        }

        const int needed = std::max(0, int(std::ceil(bought(problem_.miles, problem_.endFuel) - slack)));
        int best = -1;
        for (int total = std::max(needed, left.first); total <= left.last; ++total) {
            if (leaving[total - left.first] < (best < 0 ? unreached : leaving[best - left.first]))
                best = total;
        }
        return best < 0 ? std::nullopt : std::optional(purchasesEndingWith(best));
    }

private:
    static constexpr double slack = PurchaseProblem::slack;

    double bought(int mile, double fuel) const { return mile / problem_.mpg + fuel - problem_.startFuel; }

    /// Lowers what leaving with each total costs by a purchase here, and notes the purchase.
    void buyAt(int station, Window here, const std::vector<double>& arriving, std::vector<double>& leaving) {
        std::vector<int>& gallons = gallons_.emplace_back(here.size(), 0);
        const double price = problem_.stations[station].price;
        if (!(price > 0))
            return;
        const int smallest = std::max(1, int(std::ceil(problem_.minPurchase - slack)));
        // The cheapest arrival that leaves room for at least the smallest purchase, less the price of what it bought.
        double cheapestArrival = unreached;
        int arrivedWith = 0;
        for (int total = here.first + smallest; total <= here.last; ++total) {
            const int before = total - smallest;
            if (const double cost = arriving[before - here.first] - before * price; cost < cheapestArrival) {
                cheapestArrival = cost;
                arrivedWith = before;
            }
            if (const double cost = cheapestArrival + total * price; cost < leaving[total - here.first]) {
                leaving[total - here.first] = cost;
                gallons[total - here.first] = total - arrivedWith;
            }
        }
    }

    Purchases purchasesEndingWith(int total) const {
        Purchases purchases(problem_.stations.size());
        for (size_t index = onTrip_.size(); index-- > 0;) {
            const int gallons = gallons_[index][total - windows_[index].first];
            purchases[onTrip_[index]] = gallons;
            total -= gallons;
        }
        return purchases;
    }

    const PurchaseProblem& problem_;
    std::vector<int> onTrip_;
    /// For each station on the trip.
    std::vector<Window> windows_;
    std::vector<std::vector<int>> gallons_;
};

} // namespace

std::optional<Purchases> cheapestPurchases(const PurchaseProblem& problem) {
    return Search(problem).cheapest();
}

} // namespace cartavel

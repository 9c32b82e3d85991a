#include "cartavel/routing/trip/stop_order.h"

#include "cartavel/routing/subtractive_random.h"
#include "cartavel/routing/trip/exact_tour.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

namespace cartavel {
namespace {

using Order = std::vector<int>;

constexpr int exactStopLimit = 8;

int64_t moveCost(const StopMatrix& distances, int from, int to) {
    const int distance = distances.at(from, to);
    return distance < 0 ? forbiddenMove : distance;
}

int64_t orderCost(const StopMatrix& distances, const Order& order) {
    int64_t cost = 0;
    for (size_t i = 1; i < order.size(); ++i)
        cost += moveCost(distances, order[i - 1], order[i]);
    return cost;
}

/// An extra node 0 closes the way to a tour: it leads only to the first stop, and follows any stop that may be last.
Order shortestOrder(const StopMatrix& distances, bool lastFixed) {
    const int count = distances.size;
    MoveCosts costs(count + 1, std::vector(count + 1, forbiddenMove));
    costs[0][1] = 1;
    for (int from = 0; from < count; ++from) {
        if (lastFixed ? from == count - 1 : from > 0)
            costs[from + 1][0] = 1;
        for (int to = 0; to < count; ++to)
            costs[from + 1][to + 1] = moveCost(distances, from, to);
    }
    Order order;
    for (const int node : ExactStopOrder(std::move(costs))) {
        if (node != 0)
            order.push_back(node - 1);
    }
    return order;
}

/// One step of the shift register of x^18 + x^5 + x^2 + x + 1.
bool RandomBit(uint32_t& bits) {
    constexpr uint32_t taps = 1 << 17 | 1 << 4 | 1 << 1 | 1;
    bits = bits << 1 | (std::popcount(bits & taps) & 1);
    return bits & 1;
}

/// Simulated annealing on an open path. A move reverses a run of stops or carries it elsewhere; since distances are
/// symmetric, only the joints of the run change the cost.
class Annealing {
public:
    Annealing(const StopMatrix& distances, const Order& order, bool lastFixed)
        : distances_(distances), size_(int(order.size())), lastMovable_(size_ - (lastFixed ? 2 : 1)), order_(order),
          best_(order), cost_(orderCost(distances, order)), bestCost_(cost_) {}

    Order run() {
        constexpr double cooling = 0.9;
        constexpr double frozen = 0.001;
        for (const double start : {0.95, 0.9, 0.85, 0.8}) {
            temperature_ = start;
            while (temperature_ > frozen && tryMoves())
                temperature_ *= cooling;
        }
        return best_;
    }

private:
    /// One step of the cooling; false when no move was accepted.
    bool tryMoves() {
        constexpr int triesPerStop = 100;
        constexpr int acceptedPerStop = 10;
        int accepted = 0;
        for (int tries = 0; tries < triesPerStop * size_ && accepted < acceptedPerStop * size_; ++tries) {
            const auto [first, last] = std::minmax({position(), position()});
            if (RandomBit(bits_) ? tryReversal(first, last) : tryTransport(first, last, position())) {
                ++accepted;
                keepIfBest();
            }
        }
        return accepted > 0;
    }

    bool tryReversal(int first, int last) {
        if (first == last ||
            !accept(joint(first - 1, last) + joint(first, last + 1) - joint(first - 1, first) - joint(last, last + 1)))
            return false;
        std::reverse(order_.begin() + first, order_.begin() + last + 1);
        return true;
    }

    /// Swaps two neighbouring runs, which carries one of them past the other.
    bool tryTransport(int a, int b, int c) {
        const int first = std::min(a, c);
        const int middle = std::clamp(c, a, b);
        const int last = std::max(b, c);
        if (first == middle || !accept(joint(first - 1, middle) + joint(last, first) + joint(middle - 1, last + 1) -
                                       joint(first - 1, first) - joint(middle - 1, middle) - joint(last, last + 1)))
            return false;
        std::rotate(order_.begin() + first, order_.begin() + middle, order_.begin() + last + 1);
        return true;
    }

    bool accept(int64_t change) {
        if (change > 0 && random_.next() >= std::exp(-double(change) / temperature_))
            return false;
        cost_ += change;
        return true;
    }

    void keepIfBest() {
        if (cost_ < bestCost_) {
            bestCost_ = cost_;
            best_ = order_;
        }
    }

    int position() { return 1 + random_.below(lastMovable_); }
    /// The cost of driving between the stops at two positions; nothing follows the last stop.
    int64_t joint(int from, int to) const { return to < size_ ? moveCost(distances_, order_[from], order_[to]) : 0; }

    const StopMatrix& distances_;
    int size_;
    int lastMovable_;
    Order order_;
    Order best_;
    int64_t cost_;
    int64_t bestCost_;
    double temperature_ = 0;
    /// Always seeded alike, so that the same stops give the same order.
    SubtractiveRandom random_;
    uint32_t bits_ = 111;
};

Order AnnealStopOrder(const StopMatrix& distances, const Order& order, bool lastFixed) {
    const Order withEndsKept = Annealing(distances, order, true).run();
    return lastFixed ? withEndsKept : Annealing(distances, withEndsKept, false).run();
}

} // namespace

std::optional<std::vector<int>> shortStopOrder(const StopMatrix& distances, bool lastFixed) {
    Order order(distances.size);
    std::iota(order.begin(), order.end(), 0);
    if (distances.size > exactStopLimit)
        order = AnnealStopOrder(distances, order, lastFixed);
    else if (distances.size > 2)
        order = shortestOrder(distances, lastFixed);
    if (order.empty() || orderCost(distances, order) >= forbiddenMove)
        return std::nullopt;
    return order;
}

} // namespace cartavel

#include "cartavel/routing/trip/stop_order.h"

#include "cartavel/routing/subtractive_random.h"
#include "cartavel/routing/trip/exact_tour.h"

#include <algorithm>
#include <bit>
#include <chrono>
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

/// Simulated annealing on an open path, in positions counted from 1. Position 1 and, with the last fixed, position
/// n stay; the movable positions 2..nn form a ring, over which a run of stops may wrap.
class Annealing {
public:
    Annealing(const StopMatrix& distances, const Order& order, bool lastFixed, const BitSeeds& reseed)
        : distances_(distances), n_(int(order.size())), nn_(lastFixed ? n_ - 1 : n_), lastFixed_(lastFixed),
          reseed_(reseed) {
        order_.push_back(-1);
        order_.insert(order_.end(), order.begin(), order.end());
        best_ = order_;
        cost_ = bestCost_ = orderCost(distances, order);
    }

    AnnealedOrder run() {
        constexpr double cooling = 0.9;
        constexpr double frozen = 0.001;
        for (const double start : {0.95, 0.9, 0.85, 0.8}) {
            temperature_ = start;
            bool moved = false;
            do {
                moved = tryMoves();
                temperature_ *= cooling;
            } while (moved && temperature_ > frozen);
            bits_ = reseed_();
        }
        return {Order(best_.begin() + 1, best_.end()), bestCost_};
    }

private:
    /// Positions first..last of the order before a move, which it lays out from `last` when reversed.
    struct Run {
        int first, last;
        bool reversed = false;
    };

    /// One step of the cooling; false when no move was accepted.
    bool tryMoves() {
        constexpr int triesPerStop = 100;
        constexpr int acceptedPerStop = 10;
        int accepted = 0;
        for (int tries = 0; tries < triesPerStop * n_ && accepted < acceptedPerStop * n_; ++tries) {
            // A draw that leaves too few stops outside the run costs a try, or three stops would never end.
            const int a = int(random_.next() * (nn_ - 1)) + 2;
            int b = int(random_.next() * (nn_ - 2)) + 2;
            b += b >= a ? 1 : 0;
            const int w = (a + n_ - b - 1) % n_;
            if ((lastFixed_ ? w : w + 1) < 3)
                continue;
            const bool reversal = RandomBit(bits_);
            if (!reversal) {
                const int c = (b + int(random_.next() * std::abs(w - (lastFixed_ ? 2 : 1)))) % nn_ + 1;
                transportRuns(a, b, c);
            } else {
                reversalRuns(a, b);
            }
            const int64_t change = costChange();
            if (change >= 0 && random_.next() >= std::exp(-double(change) / temperature_))
                continue;
            reversal ? reverse(a, b) : transport();
            cost_ += change;
            ++accepted;
            if (cost_ < bestCost_) {
                bestCost_ = cost_;
                best_ = order_;
            }
        }
        return accepted > 0;
    }

    int next(int position) const { return position == nn_ ? 2 : position + 1; }
    int previous(int position) const { return position == 2 ? nn_ : position - 1; }
    int swapsOf(int a, int b) const { return std::max(1, (b - a + nn_) % nn_ / 2); }

    void reverse(int a, int b) {
        for (int swaps = swapsOf(a, b); swaps > 0; --swaps, a = next(a), b = previous(b))
            std::swap(order_[a], order_[b]);
    }

    void transport() {
        trial_.assign(1, -1);
        for (const Run& run : runs_)
            trial_.insert(trial_.end(), order_.begin() + run.first, order_.begin() + run.last + 1);
        std::swap(order_, trial_);
    }

    void add(int first, int last, bool reversed = false) {
        if (first <= last)
            runs_.push_back({first, last, reversed});
    }

    /// The runs of the old order that `reverse` lays out, as the swaps leave them.
    void reversalRuns(int a, int b) {
        runs_.clear();
        add(1, 1);
        if (a < b) {
            add(2, a - 1);
            const int swaps = swapsOf(a, b);
            if (2 * swaps >= b - a) {
                add(a, b, true);
            } else { // The two in the middle of an even run keep their order.
                add(a + swaps + 2, b, true);
                add(a + swaps, a + swaps + 1);
                add(a, a + swaps - 1, true);
            }
            add(b + 1, nn_);
        } else {
            // The reversed ring run fills a..nn first and then 2..b.
            const int tail = nn_ - a + 1, head = b - 1;
            if (tail <= head) {
                add(2, b - tail, true);
                add(a, nn_, true);
                add(b + 1, a - 1);
                add(b - tail + 1, b, true);
            } else {
                add(a, a + head - 1, true);
                add(b + 1, a - 1);
                add(2, b, true);
                add(a + head, nn_, true);
            }
        }
        add(nn_ + 1, n_);
    }

    /// The run a..b carried behind position c, which lies outside it; c = 1 puts it at the front of the ring.
    void transportRuns(int a, int b, int c) {
        runs_.clear();
        add(1, 1);
        if (a > b) {
            add(b + 1, c);
            add(a, nn_);
            add(2, b);
            add(c + 1, a - 1);
        } else if (c == 1) {
            add(a, b);
            add(2, a - 1);
            add(b + 1, nn_);
        } else if (c > b) {
            add(2, a - 1);
            add(b + 1, c);
            add(a, b);
            add(c + 1, nn_);
        } else {
            add(2, c);
            add(a, b);
            add(c + 1, a - 1);
            add(b + 1, nn_);
        }
        add(nn_ + 1, n_);
    }

    /// What the runs' new joints cost more than the old joints that they break. Distances are the same both ways,
    /// so a run costs alike in either direction.
    int64_t costChange() const {
        int64_t change = 0;
        for (size_t i = 0; i < runs_.size(); ++i) {
            const Run& run = runs_[i];
            if (run.last < n_)
                change -= cost(run.last, run.last + 1);
            if (i + 1 < runs_.size()) {
                const Run& following = runs_[i + 1];
                change += moveCost(distances_, order_[run.reversed ? run.first : run.last],
                                   order_[following.reversed ? following.last : following.first]);
            }
        }
        return change;
    }

    int64_t cost(int from, int to) const { return moveCost(distances_, order_[from], order_[to]); }

    const StopMatrix& distances_;
    int n_;
    int nn_;
    bool lastFixed_;
    const BitSeeds& reseed_;
    Order order_;
    Order best_;
    Order trial_;
    std::vector<Run> runs_;
    int64_t cost_ = 0;
    int64_t bestCost_ = 0;
    double temperature_ = 0;
    /// Fresh for every ordering; the moves and the acceptance share it.
    SubtractiveRandom random_;
    uint32_t bits_ = 111;
};

} // namespace

uint32_t counterBits() {
    return uint32_t(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

AnnealedOrder AnnealStopOrder(const StopMatrix& distances, const std::vector<int>& order, bool lastFixed,
                              const BitSeeds& reseed) {
    if (order.size() < 3)
        return {order, orderCost(distances, order)};
    return Annealing(distances, order, lastFixed, reseed).run();
}

std::optional<std::vector<int>> shortStopOrder(const StopMatrix& distances, bool lastFixed) {
    Order order(distances.size);
    std::iota(order.begin(), order.end(), 0);
    if (distances.size > exactStopLimit) {
        // With the last stop kept in place first; then, when it may move, from there once more.
        order = AnnealStopOrder(distances, order, true).order;
        if (!lastFixed)
            order = AnnealStopOrder(distances, order, false).order;
    } else if (distances.size > 2) {
        order = shortestOrder(distances, lastFixed);
    }
    if (order.empty() || orderCost(distances, order) >= forbiddenMove)
        return std::nullopt;
    return order;
}

} // namespace cartavel

#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace cartavel {

/// A value for each pair of stops, the same in both directions; -1 where no road joins them.
struct StopMatrix {
    int size = 0;
    /// Row after row.
    std::vector<int32_t> values;

    explicit StopMatrix(int size = 0) : size(size), values(size_t(size) * size) {}
    int at(int from, int to) const { return values[size_t(from) * size + to]; }
    void setPair(int a, int b, int value) { values[size_t(a) * size + b] = values[size_t(b) * size + a] = value; }
};

using BitSeeds = std::function<uint32_t()>;
/// The low bits of a fast clock, so that orders found for many stops vary from run to run.
uint32_t counterBits();

struct AnnealedOrder {
    std::vector<int> order;
    int64_t cost = 0;
};

/// Simulated annealing of the order given: the first stays first and, with `lastFixed`, the last stays last. Its
/// random bits start again from `reseed` after each of its rounds.
AnnealedOrder AnnealStopOrder(const StopMatrix& distances, const std::vector<int>& order, bool lastFixed,
                              const BitSeeds& reseed = counterBits);

/// The stops' indexes in the order of a short way through them all. The first stays first and, with `lastFixed`, the
/// last stays last. The way is the shortest there is for up to eight stops, and never longer than the order given;
/// for more, it may differ from run to run.
/// Nothing when no way was found that has a road for every move.
std::optional<std::vector<int>> shortStopOrder(const StopMatrix& distances, bool lastFixed);

} // namespace cartavel

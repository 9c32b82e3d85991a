#pragma once

#include <cstdint>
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

/// The stops' indexes in the order of a short way through them all. The first stays first and, with `lastFixed`, the
/// last stays last. The way is the shortest there is for up to eight stops, and never longer than the order given.
/// Nothing when no way was found that has a road for every move.
std::optional<std::vector<int>> shortStopOrder(const StopMatrix& distances, bool lastFixed);

} // namespace cartavel

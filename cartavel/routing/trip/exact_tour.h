#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

namespace cartavel {

/// The cost of a move that cannot be made: more than any tour without one.
inline constexpr int64_t forbiddenMove = int64_t(1) << 44;

/// `[from][to]`, which need not be symmetric. The diagonal is not used.
using MoveCosts = std::vector<std::vector<int64_t>>;

using SearchClock = std::function<std::chrono::steady_clock::time_point()>;

/// The search gives up after this long and keeps the best tour it has found by then.
inline constexpr std::chrono::seconds exactSearchTime{59};

/// The nodes of the cheapest closed tour through all of two or more, from node 0; empty when there is none, or when
/// the time ran out before the first tour was complete. The time grows steeply with their number.
std::vector<int> ExactStopOrder(MoveCosts costs, const SearchClock& clock = std::chrono::steady_clock::now);

} // namespace cartavel

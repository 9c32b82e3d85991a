#pragma once

#include <cstdint>
#include <vector>

namespace cartavel {

/// The cost of a move that cannot be made: more than any tour without one.
inline constexpr int64_t forbiddenMove = int64_t(1) << 44;

/// `[from][to]`, which need not be symmetric. The diagonal is not used.
using MoveCosts = std::vector<std::vector<int64_t>>;

/// The nodes of the cheapest closed tour through all of two or more, from node 0; empty when there is none. The time
/// grows steeply with their number.
std::vector<int> ExactStopOrder(MoveCosts costs);

} // namespace cartavel

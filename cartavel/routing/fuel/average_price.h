#pragma once

#include <optional>
#include <span>

namespace cartavel {

/// The mean price over a stretch, on which the price runs straight from each distance to the next. Prices at one
/// distance are averaged first, and a price of 0 is left out unless it is the first. Nothing when the lists differ in
/// length or the stretch has none.
std::optional<double> averagePrice(std::span<const int> distances, std::span<const int> prices);

} // namespace cartavel

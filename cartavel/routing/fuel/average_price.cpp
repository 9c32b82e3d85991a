/*
 * Averages prices by distance: entries are gathered into groups, then the area under the line
 * through the groups is divided by its length.
 */
#include "cartavel/routing/fuel/average_price.h"

#include <vector>

namespace cartavel {

std::optional<double> averagePrice(std::span<const int> distances, std::span<const int> prices) {
    struct Group {
        double distance = 0;
        double sum = 0;
        int count = 0;
    };
    if (distances.empty() || distances.size() != prices.size())
        return std::nullopt;

    std::vector<Group> groups;
    for (size_t i = 0; i < prices.size(); ++i) {
        if (i > 0 && prices[i] == 0)
            continue;
        // Only the last group is compared, so equal distances must be adjacent to be averaged
        // together.
        if (groups.empty() || groups.back().distance != distances[i])
            groups.push_back({double(distances[i])});
        groups.back().sum += prices[i];
        ++groups.back().count;
    }

    double area = 0;
    for (size_t i = 1; i < groups.size(); ++i) {
        const Group &from = groups[i - 1], &to = groups[i];
        // Prices 300, 320 and 280 at 0, 10 and 30 give 3100 + 6000 = 9100, over 30 about 303.3.
        area += (to.distance - from.distance) * (from.sum / from.count + to.sum / to.count) / 2;
    }
    const double length = groups.back().distance - groups.front().distance;
    return length != 0 ? std::optional(area / length) : std::nullopt;
}

} // namespace cartavel

#pragma once

#include <vector>

namespace cartavel {

struct TollTable;

/// The vehicle as toll facilities see it. Each class is a column of a facility's price list.
struct TollOptions {
    int AxleClass = 0;
    int WeightClass = 0;
    int ConfigClass = 0;
    bool Tandem = false;
    /// For each auto-pay programme of the toll table, whether the vehicle takes part in it.
    std::vector<bool> autoPayFlags;
};

/// Cents for driving from one toll plaza to another, each named by its node; 0 when the table has no such price.
int tollCost(const TollTable& table, int entryNode, int exitNode, const TollOptions& vehicle);

} // namespace cartavel

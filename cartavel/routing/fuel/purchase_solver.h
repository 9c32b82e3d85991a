#pragma once

#include "cartavel/routing/fuel/purchase_problem.h"

namespace cartavel {

/// Cheap purchases, though not always the cheapest, and some may be below the minimum. They may also fall short: ask
/// `isSolvedBy`. The problem's `mpg` must be above 0.
Purchases choosePurchases(const PurchaseProblem& problem);

struct WholeGallons {
    /// For each station.
    std::vector<int> gallons;
    bool solved = false;
};

/// The same for a container's own stations, which must be in order. Rounding never overfills the tank, nor empties it.
WholeGallons OptimizePurchases(const PurchaseProblem& problem);

} // namespace cartavel

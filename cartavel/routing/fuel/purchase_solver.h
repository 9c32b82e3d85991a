#pragma once

#include "cartavel/routing/fuel/purchase_problem.h"

namespace cartavel {

/// Cheap purchases, though not always the cheapest, and some may be below the minimum. They may also fall short: ask
/// `isSolvedBy`. The problem's `mpg` must be above 0.
Purchases choosePurchases(const PurchaseProblem& problem);

/// `heuristic` when it solves the problem; else the cheapest plan that a search of every plan finds, if there is one.
Purchases unlessShort(const PurchaseProblem& problem, Purchases heuristic);

struct WholeGallons {
    /// For each station.
    std::vector<int> gallons;
    bool solved = false;
};

/// The same for a container's own stations, which must be in order, searched for in full where the heuristic ends
/// short. Rounding never overfills the tank, nor empties it.
WholeGallons OptimizePurchases(const PurchaseProblem& problem);

} // namespace cartavel

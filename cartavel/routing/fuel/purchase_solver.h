#pragma once

#include "cartavel/routing/fuel/purchase_problem.h"

namespace cartavel {

/// Cheap purchases, though not always the cheapest. Some may be below the minimum, or the plan may fall short: ask
/// `isSolvedBy`. The problem's `mpg` must be above 0.
Purchases choosePurchases(const PurchaseProblem& problem);

/// `heuristic` when it solves the problem; else the cheapest plan that a search of every plan finds, if there is one.
Purchases unlessBroken(const PurchaseProblem& problem, Purchases heuristic);

struct WholeGallons {
    /// For each station.
    std::vector<int> gallons;
    bool solved = false;
};

/// The same for a container's own stations, which must be in order, in whole gallons, searched for in full where the
/// heuristic's plan breaks a rule once rounded.
WholeGallons OptimizePurchases(const PurchaseProblem& problem);

} // namespace cartavel
